// sBackCheck: the history validation module. The workbench has saved its setup to ~Temp.ksx and
// passes the issue its list shows; the window validates the draws before that issue.
#include <QApplication>
#include <QIcon>

#include "common/host.h"
#include "common/program_folder.h"
#include "common/short_string.h"
#include "database/database_path.h"
#include "ui/message_box_prompter.h"
#include "validation/sBackCheck/checkout_form.h"

extern "C" __attribute__((visibility("default"))) void GetCheckOutFrm(
    kelto::HostApplication* host, const kelto::ShortString* issue) {
  if (!QApplication::instance()) return;
  try {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    QWidget* owner = host ? host->main_window : nullptr;
    kelto::ui::MessageBoxPrompter prompter(owner);
    kelto::validation::TfCheckout form(kelto::ProgramFolder(), kelto::DataBasePath(),
                                       issue ? issue->ToUtf8() : std::string(), prompter, owner);
    form.exec();
  } catch (...) {
    // No exception leaves the module.
  }
}
