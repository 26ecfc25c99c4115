/*
 * Tests GuardEntry, which runs a module entry and turns any exception into a zero result. The
 * failure is written to stderr and passed to the installed failure reporter. It also tests
 * EntryFailuresTo, which turns such reports into error prompts. The fixture swaps in a recording
 * reporter for each test and restores the previous one afterwards.
 */
#include "common/module_contract.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kelto {
namespace {

class EntryGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetEntryFailureReporter returns the reporter it replaces. It is kept so TearDown can put it
    // back, and later tests see the usual reporter.
    previous_ = SetEntryFailureReporter([this](std::string_view module, std::string_view what) {
      reports_.emplace_back(module, what);
    });
  }
  void TearDown() override { SetEntryFailureReporter(std::move(previous_)); }

  std::vector<std::pair<std::string, std::string>> reports_;
  EntryFailureReporter previous_;
};

TEST_F(EntryGuardTest, AnErrorStopsAtTheEntryIsReportedAndReadsAsNoResult) {
  ::testing::internal::CaptureStderr();
  const std::int32_t failed =
      GuardEntry("sLinkage", []() -> std::int32_t { throw std::runtime_error("坏了"); });
  // A thrown value that is not a std::exception is reported with empty text.
  GuardEntry("sTotals", [] { throw 42; });
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(failed, 0);
  EXPECT_EQ(reports_, (std::vector<std::pair<std::string, std::string>>{{"sLinkage", "坏了"},
                                                                        {"sTotals", ""}}));
  EXPECT_NE(log.find("sLinkage"), std::string::npos);
  EXPECT_NE(log.find("坏了"), std::string::npos);
  EXPECT_NE(log.find("sTotals"), std::string::npos);

  // A successful entry passes its result through and adds no report.
  EXPECT_EQ(GuardEntry("sLinkage", []() -> std::int32_t { return 1; }), 1);
  EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(EntryGuardTest, AReporterThatThrowsDoesNotEscapeEither) {
  // This replaces the recording reporter. TearDown still restores the reporter saved in SetUp.
  SetEntryFailureReporter([](std::string_view, std::string_view) { throw std::logic_error("x"); });
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(GuardEntry("sTotals", [] { throw std::runtime_error("first"); }));
  // The error still reaches stderr even when the reporter itself throws.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("first"), std::string::npos);
}

TEST(EntryFailuresTo, ShowsTheErrorUnderTheModulesName) {
  ScriptedPrompter prompter;
  EntryFailureReporter report = EntryFailuresTo(prompter);
  report("sTotals", "坏了");
  // An empty reason is shown with a fixed replacement text, still titled with the module's name.
  report("sLinkage", "");
  EXPECT_EQ(
      prompter.prompts(),
      (std::vector<Prompt>{{"坏了", "sTotals", PromptIcon::kError, PromptButtons::kOk},
                           {"未知错误", "sLinkage", PromptIcon::kError, PromptButtons::kOk}}));
}

}  // namespace
}  // namespace kelto
