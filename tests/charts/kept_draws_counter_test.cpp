// The comparison's count of kept draws, made by the history validation over the saved setup: the
// figures it gives for a few draws, the history it lets each draw see, and what it says when the
// setup or the draws are missing.
#include "charts/kept_draws_counter.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "charts/compare_form.h"
#include "common/module_contract.h"
#include "common/text_file.h"
#include "validation/core/filter_section.h"
#include "validation/core/validation_run.h"

namespace kelto::charts {
namespace {

namespace fs = std::filesystem;

// Draws with consecutive issues, newest first, the newest being 2024100.
DrawHistory Drawn(const std::vector<const char*>& newest_first) {
  std::vector<DrawRecord> draws;
  std::int64_t issue = 2024100;
  for (const char* r : newest_first) draws.push_back({issue--, r, "", "", "", ""});
  return DrawHistory(std::move(draws));
}

class KeptDrawsCounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kelto-kept-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path settings() const { return dir_ / kTempSettingsName; }
  fs::path database() const { return dir_ / "Data" / "3dkt.db"; }
  void WriteSetup(const std::string& filter_line) {
    ASSERT_TRUE(text::WriteTextFile(
        settings(), {"[投注信息]", "投注期号=2024101", "[过滤]", filter_line, "[容错设置]"}));
  }
  fs::path dir_;
};

// The draws a validation run over the newest `window` draws finds without a wrong item, counted
// from the verdicts it reports draw by draw.
int AllRightByVerdicts(const std::string& filter_line, const DrawHistory& history, int window) {
  validation::ValidationPlan plan({filter_line});
  int all_right = 0;
  validation::RunValidation(
      plan, history, history[0].issue + 1, window,
      [&](const validation::DrawOutcome& o) { all_right += o.wrong_total == 0; });
  return all_right;
}

TEST_F(KeptDrawsCounterTest, CountsTheDrawsTheValidationFindsAllRight) {
  // 和数值 10-20 keeps 073 (10), 473 (14), 555 (15) and 118 (10), not 999 (27) nor 000 (0).
  const DrawHistory sums = Drawn({"073", "999", "473", "555", "000", "118"});
  // When the draw before has the sum 5 the hundreds digit must be 0: 073 after 500 keeps it, 123
  // after 410 does not; 500 (after 123) and 410 (after 999) have no premise to meet.
  const DrawHistory relation = Drawn({"073", "500", "123", "410", "999"});
  const struct {
    const char* line;
    const DrawHistory* history;
    std::size_t window;
    int kept, checked;
  } cases[] = {
      {"常规过滤=和数值:10-20", &sums, 6, 4, 6},
      {"常规过滤=和数值:10-20", &sums, 2, 1, 2},
      {"常规过滤=和数值:10-20;和数值:0-14", &sums, 6, 3, 6},  // every item of the setup must hold
      // 123 is the oldest draw of the window, but its previous draw is still seen.
      {"关联过滤=I|F|和值=5T|K:百位=0", &relation, 3, 2, 3},
      {"关联过滤=I|F|和值=5T|K:百位=0", &relation, 4, 3, 4},
      {"AC过滤=E|0-1", &sums, 6, 6, 6},  // nothing to validate keeps every draw
  };
  for (const auto& c : cases) {
    WriteSetup(c.line);
    const stats::KeptDraws kept =
        ValidationKeptDrawsCounter(settings(), database())(*c.history, c.window);
    EXPECT_EQ(kept.unavailable, "") << c.line;
    EXPECT_EQ(kept.kept, c.kept) << c.line << " window " << c.window;
    EXPECT_EQ(kept.checked, c.checked) << c.line << " window " << c.window;
    EXPECT_EQ(kept.kept, AllRightByVerdicts(c.line, *c.history, static_cast<int>(c.window)))
        << c.line << " window " << c.window;
  }

  // The window shows it, and each count reads the setup as it is then.
  WriteSetup("常规过滤=和数值:10-20");
  TCompareForm form(nullptr, {"123"}, sums, ValidationKeptDrawsCounter(settings(), database()));
  EXPECT_EQ(form.kept()->text(), "按当前过滤设置，这6期中有4期的开奖号会被保留（全对）。");
}

TEST_F(KeptDrawsCounterTest, AMissingSetupOrDatabaseIsToldInPlaceOfTheCount) {
  const DrawHistory draws = Drawn({"073", "999"});
  const stats::KeptDrawsCounter counter = ValidationKeptDrawsCounter(settings(), database());

  const stats::KeptDraws no_setup = counter(draws, 2);
  EXPECT_TRUE(no_setup.unavailable.starts_with("无法读取当前过滤设置 " + settings().string()))
      << no_setup.unavailable;
  EXPECT_EQ(no_setup.kept, 0);
  EXPECT_EQ(no_setup.checked, 0);

  WriteSetup("常规过滤=和数值:10-20");
  EXPECT_EQ(counter({}, 0).unavailable, "找不到开奖数据库 " + database().string() + "。");
  fs::create_directories(database().parent_path());
  std::ofstream(database()) << "not a database";
  EXPECT_EQ(counter({}, 0).unavailable,
            "开奖数据库 " + database().string() + " 中没有可读的开奖号码。");

  fs::remove(settings());
  TCompareForm form(nullptr, {"123"}, draws, counter);
  EXPECT_TRUE(form.kept()->text().startsWith("全对期数：无法读取当前过滤设置 "))
      << form.kept()->text().toStdString();
}

}  // namespace
}  // namespace kelto::charts
