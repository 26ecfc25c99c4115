// sStakeCalc: the stake calculator ("倍投计算器").
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "tools/sStakeCalc/stake_calc_form.h"
#include "ui/modal_form.h"

KELTO_MODULE_ENTRY void GetMCalcFrmClass(kelto::HostApplication* host) {
  kelto::ui::RunFormModally<kelto::tools::TStakeCalcForm>(kelto::manifest::kStakeCalculator.module,
                                                          host);
}
