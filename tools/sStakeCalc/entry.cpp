// sStakeCalc: the stake calculator ("倍投计算器").
#include <type_traits>

#include "common/module_contract.h"
#include "tools/sStakeCalc/stake_calc_form.h"
#include "ui/modal_form.h"

KELTO_MODULE_ENTRY void GetMCalcFrmClass(kelto::HostApplication* host) {
  kelto::ui::RunFormModally<kelto::tools::TStakeCalcForm>("sStakeCalc", host);
}
static_assert(std::is_same_v<decltype(GetMCalcFrmClass), kelto::ApplicationEntry>);
