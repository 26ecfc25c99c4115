// sCharts: the trend chart, the history statistics and the bet-list comparison, from the local
// draws.
#include <string>
#include <vector>

#include "charts/compare_form.h"
#include "charts/kept_draws_counter.h"
#include "charts/statistics_form.h"
#include "charts/trend_chart_form.h"
#include "common/module_entries.h"
#include "common/module_manifest.h"
#include "ui/modal_form.h"

// "图表统计"
KELTO_MODULE_ENTRY void GetChartFrmClass(kelto::HostApplication* host) {
  kelto::ui::RunFormModally<kelto::charts::TTrendChartForm>(kelto::manifest::kTrendCharts.module,
                                                            host);
}

// "历史数据统计"
KELTO_MODULE_ENTRY void GetStatFrmClass(kelto::HostApplication* host) {
  kelto::ui::RunFormModally<kelto::charts::TStatisticsForm>(
      kelto::manifest::kHistoryStatistics.module, host);
}

// "数据对比": the workbench hands over its bet list (UTF-8 numbers, owned by the workbench) and has
// saved its setup as ~Temp.ksx, which the count of kept draws validates.
KELTO_MODULE_ENTRY void GetCompareFrmClass(kelto::HostApplication* host,
                                           const std::vector<std::string>* bets) {
  kelto::ui::RunFormModally<kelto::charts::TCompareForm>(
      kelto::manifest::kBetComparison.module, host, bets ? *bets : std::vector<std::string>{},
      kelto::charts::ProgramKeptDrawsCounter());
}
