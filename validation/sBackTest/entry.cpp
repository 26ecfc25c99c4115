// sBackTest: the 收益回测 module. The workbench (or the validation window) has saved its setup to
// ~Temp.ksx and passes the issue its list shows; the window plays the setup on the draws before it.
#include <QApplication>
#include <QIcon>

#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "common/program_folder.h"
#include "database/database_path.h"
#include "ui/message_box_prompter.h"
#include "ui/qt_file_dialogs.h"
#include "ui/screen_fit.h"
#include "validation/sBackTest/backtest_form.h"

KELTO_MODULE_ENTRY void GetBackTestFrm(kelto::HostApplication* host,
                                       const kelto::ShortString* issue) {
  if (!QApplication::instance()) return;
  kelto::GuardEntry(kelto::manifest::kBacktest.module, [&] {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    QWidget* owner = host ? host->main_window : nullptr;
    kelto::ui::MessageBoxPrompter prompter(owner);
    kelto::ui::QtFileDialogs files(owner);
    kelto::backtest::BacktestForm form(kelto::WritableFolder(), kelto::DataBasePath(),
                                       issue ? issue->ToUtf8() : std::string(), prompter, files,
                                       owner);
    kelto::ui::FitToScreen(&form);
    form.exec();
  });
}
