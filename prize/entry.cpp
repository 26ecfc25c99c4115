// sWinLookup: the prize query module.
#include <QApplication>
#include <QIcon>
#include <string>
#include <vector>

#include "common/host.h"
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "prize/tfprize.h"
#include "ui/screen_fit.h"

// The bet list stays the caller's: the window reads it while it is open and neither copies nor
// frees it.
KELTO_MODULE_ENTRY void GetPrizeFormClass(kelto::HostApplication* host,
                                          const std::vector<std::string>* bets) {
  kelto::GuardEntry(kelto::manifest::kPrizeLookup.module, [host, bets] {
    if (!QApplication::instance()) return;
    if (host && host->icon) QApplication::setWindowIcon(*host->icon);
    kelto::prize::Tfprize form(bets, host ? host->main_window : nullptr);
    kelto::ui::FitToScreen(&form);
    form.exec();
  });
}
