// sStakeCalc: the stake calculator ("倍投计算器").
#include <cstddef>

#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "tools/sStakeCalc/stake_calc_form.h"
#include "ui/modal_form.h"

KELTO_MODULE_ENTRY void GetMCalcFrmClass(kelto::HostApplication* host) {
  // A null host, or a host without a bet list, counts as zero listed bets, so the form starts from
  // its default bets per issue.
  const std::size_t listed = host && host->bets ? host->bets->size() : 0;
  kelto::ui::RunFormModally<kelto::tools::TStakeCalcForm>(kelto::manifest::kStakeCalculator.module,
                                                          host, nullptr, nullptr, listed);
}
