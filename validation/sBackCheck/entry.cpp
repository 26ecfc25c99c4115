// sBackCheck: the history validation module. The workbench has saved its setup to ~Temp.ksx and
// passes the issue its list shows; the window validates the draws before that issue.
#include <QApplication>
#include <QIcon>

#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "common/program_folder.h"
#include "database/database_path.h"
#include "ui/message_box_prompter.h"
#include "ui/qt_file_dialogs.h"
#include "ui/screen_fit.h"
#include "validation/sBackCheck/checkout_form.h"

KELTO_MODULE_ENTRY void GetCheckOutFrm(kelto::HostApplication* host,
                                       const kelto::ShortString* issue) {
  if (!QApplication::instance()) return;
  kelto::GuardEntry(kelto::manifest::kHistoryCheck.module, [&] {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    QWidget* owner = host ? host->main_window : nullptr;
    kelto::ui::MessageBoxPrompter prompter(owner);
    kelto::ui::QtFileDialogs files(owner);
    kelto::validation::TfCheckout form(kelto::WritableFolder(), kelto::DataBasePath(),
                                       issue ? issue->ToUtf8() : std::string(), prompter, files,
                                       owner);
    kelto::ui::FitToScreen(&form);
    form.exec();
  });
}
