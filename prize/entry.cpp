// sWinLookup: the prize query module.
#include <QApplication>
#include <QIcon>
#include <string>
#include <vector>

#include "common/host.h"
#include "prize/tfprize.h"

// The bet list stays the caller's: the window reads it while it is open and neither copies nor
// frees it. No exception leaves the module.
extern "C" __attribute__((visibility("default"))) void GetPrizeFormClass(
    kelto::HostApplication* host, const std::vector<std::string>* bets) {
  if (!QApplication::instance()) return;
  try {
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    kelto::prize::Tfprize form(bets, host ? host->main_window : nullptr);
    form.exec();
  } catch (...) {
  }
}
