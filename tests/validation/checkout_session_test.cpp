// The validation window's model: the files it reads, writes, copies and removes.
#include "validation/core/checkout_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/text_file.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto::validation {
namespace {

namespace fs = std::filesystem;
using kelto::testing::TempDrawDatabase;

// Reads the whole file in binary mode, so a copy can be compared byte for byte.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The settings file is written only through WriteSettings, so a test can run without it.
class CheckoutSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.AddDraws({{2024001, "473"}, {2024002, "999"}, {2024003, "073"}}));
  }
  void WriteSettings() {
    ASSERT_TRUE(
        text::WriteTextFile(db_.dir() / kTempSettingsName,
                            {"[投注信息]", "[过滤]", "和值过滤=K|和值为:10", "[容错设置]"}));
  }
  TempDrawDatabase db_;
};

TEST_F(CheckoutSessionTest, ARunWritesTheReportASaveCopiesItAndClosingRemovesIt) {
  WriteSettings();
  CheckoutSession session(db_.dir(), db_.file(), "2024004");
  int totals = 0;
  // The progress dialog deletes itself in Finish, which hands its lifetime to the session's call
  // of Finish. SetTotal captures the number of draws to be validated.
  struct Wait : WaitDialog {
    int* total;
    explicit Wait(int* t) : total(t) {}
    void SetTotal(int n) override { *total = n; }
    void StepBy(int) override {}
    void Finish() override { delete this; }
  };
  const CheckoutRun run = session.Run(60, [&] { return new Wait(&totals); });
  ASSERT_TRUE(run.ok) << run.message;
  EXPECT_EQ(totals, 3);
  EXPECT_EQ(run.summary.draw_count, 3);  // the 60 asked for are cut to the 3 drawn
  EXPECT_EQ(run.index.draws.size(), 3u);
  // The index records the report's full size, which must match the file on disk.
  EXPECT_EQ(fs::file_size(session.report_path()), run.index.size);

  std::string message;
  const fs::path copy = db_.dir() / "我的结果.html";
  ASSERT_TRUE(session.Save(copy, message)) << message;
  EXPECT_EQ(Read(copy), Read(session.report_path()));
  // Saving into a folder that does not exist fails, and the message names that folder.
  EXPECT_FALSE(session.Save(db_.dir() / "no-such-folder" / "x.html", message));
  EXPECT_NE(message.find("no-such-folder"), std::string::npos);

  // Closing removes the working report but leaves the saved copy in place.
  session.Close();
  EXPECT_FALSE(fs::exists(session.report_path()));
  EXPECT_TRUE(fs::exists(copy));
}

// Without settings the run fails and names the settings file before any progress dialog is asked
// for. The "old" report is left unchanged.
TEST_F(CheckoutSessionTest, MissingInputsGiveAMessageAndLeaveTheOldReport) {
  CheckoutSession session(db_.dir(), db_.file(), "2024004");
  std::ofstream(session.report_path()) << "old";
  bool asked = false;
  CheckoutRun run = session.Run(60, [&] {
    asked = true;
    return nullptr;
  });
  EXPECT_FALSE(run.ok);
  EXPECT_NE(run.message.find("~Temp.ksx"), std::string::npos);
  EXPECT_FALSE(asked);  // no progress dialog for a run that cannot start

  WriteSettings();
  // A database path that does not exist gives a message naming it, and running must not create the
  // file.
  CheckoutSession no_db(db_.dir(), db_.dir() / "none.db", "2024004");
  run = no_db.Run(60);
  EXPECT_FALSE(run.ok);
  EXPECT_NE(run.message.find("none.db"), std::string::npos);
  EXPECT_FALSE(fs::exists(db_.dir() / "none.db"));
  EXPECT_EQ(Read(session.report_path()), "old");
}

// An issue that does not parse as a number still gives a successful run, but no draw is validated.
TEST_F(CheckoutSessionTest, AnIssueThatIsNoNumberValidatesNothing) {
  WriteSettings();
  CheckoutSession session(db_.dir(), db_.file(), "第一期");
  const CheckoutRun run = session.Run(60);
  ASSERT_TRUE(run.ok) << run.message;
  EXPECT_EQ(run.summary.validated, 0);
  EXPECT_TRUE(run.index.draws.empty());
}

}  // namespace
}  // namespace kelto::validation
