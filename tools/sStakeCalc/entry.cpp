// sStakeCalc: the stake calculator ("倍投计算器").
#include <cstddef>
#include <type_traits>

#include "common/module_contract.h"
#include "tools/sStakeCalc/stake_calc_form.h"
#include "ui/modal_form.h"

KELTO_MODULE_ENTRY void GetMCalcFrmClass(kelto::HostApplication* host) {
  const std::size_t listed = host && host->bets ? host->bets->size() : 0;
  kelto::ui::RunFormModally<kelto::tools::TStakeCalcForm>("sStakeCalc", host, nullptr, nullptr,
                                                          listed);
}
static_assert(std::is_same_v<decltype(GetMCalcFrmClass), kelto::ApplicationEntry>);
