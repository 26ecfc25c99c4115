// sBackTest: the 收益回测 module. The workbench (or the validation window) has saved its setup to
// ~Temp.ksx and passes the issue its list shows; the window plays the setup on the draws before it.
#include <QApplication>
#include <QIcon>
#include <type_traits>

#include "common/module_contract.h"
#include "common/program_folder.h"
#include "database/database_path.h"
#include "ui/message_box_prompter.h"
#include "ui/qt_file_dialogs.h"
#include "validation/sBackTest/backtest_form.h"

KELTO_MODULE_ENTRY void GetBackTestFrm(kelto::HostApplication* host,
                                       const kelto::ShortString* issue) {
  static_assert(std::is_same_v<decltype(GetBackTestFrm), kelto::ApplicationTextEntry>);
  if (!QApplication::instance()) return;
  kelto::GuardEntry("sBackTest", [&] {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    QWidget* owner = host ? host->main_window : nullptr;
    kelto::ui::MessageBoxPrompter prompter(owner);
    kelto::ui::QtFileDialogs files(owner);
    kelto::backtest::BacktestForm form(kelto::ProgramFolder(), kelto::DataBasePath(),
                                       issue ? issue->ToUtf8() : std::string(), prompter, files,
                                       owner);
    form.exec();
  });
}
