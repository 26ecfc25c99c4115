// The draw history shipped in the program folder fills an empty draw database, and only that.
#include "workbench/update/shipped_draws.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/program_folder.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;

class ShippedDrawsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramFolderForTesting(db_.dir()); }
  void TearDown() override { SetProgramFolderForTesting({}); }
  void Ship(const fs::path& from) {
    fs::create_directories(db_.dir() / "Data");
    fs::copy_file(from, ShippedDrawHistoryPath(), fs::copy_options::overwrite_existing);
  }
  void Ship(const std::string& text) {
    fs::create_directories(db_.dir() / "Data");
    std::ofstream(ShippedDrawHistoryPath(), std::ios::binary) << text;
  }
  V Issues() { return db_.Column("SELECT Issue FROM Issue_3D ORDER BY Issue", "Issue"); }

  testing::TempDrawDatabase db_;
};

TEST_F(ShippedDrawsTest, FillsOnlyADatabaseWithoutDraws) {
  // Nothing shipped: nothing done, no database made.
  EXPECT_TRUE(ImportShippedDrawsIfEmpty(nullptr).ok);
  EXPECT_FALSE(fs::exists(db_.file()));

  Ship(std::string("issue,result,date\n2024001,123,2024-01-01\n2024002,456,2024-01-02\n"));
  ImportSummary summary = ImportShippedDrawsIfEmpty(nullptr);
  ASSERT_TRUE(summary.ok) << summary.error;
  EXPECT_EQ(summary.imported, 2);
  EXPECT_EQ(Issues(), (V{"2024001", "2024002", "2024003"}));

  Ship(std::string("2024001,999,2024-01-01\n"));
  summary = ImportShippedDrawsIfEmpty(nullptr);
  EXPECT_TRUE(summary.ok);
  EXPECT_EQ(summary.imported + summary.updated, 0);
  EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D WHERE Issue = 2024001", "Result"), V{"123"});
}

TEST_F(ShippedDrawsTest, AMalformedHistoryIsReportedAndStoresNothing) {
  Ship(std::string("2024001,123,2024-01-01\n2024002,45,2024-01-02\n"));
  const ImportSummary summary = ImportShippedDrawsIfEmpty(nullptr);
  EXPECT_FALSE(summary.ok);
  EXPECT_NE(summary.error.find("line 2"), std::string::npos) << summary.error;
  EXPECT_FALSE(fs::exists(db_.file()));
}

TEST_F(ShippedDrawsTest, TheShippedHistoryOpensOnItsNewestDraw) {
  Ship(fs::path(KELTO_SOURCE_DIR) / "data" / "pl3_history.csv");
  const ImportSummary summary = ImportShippedDrawsIfEmpty(nullptr);
  ASSERT_TRUE(summary.ok) << summary.error;
  EXPECT_EQ(summary.imported, 7699);
  EXPECT_EQ(summary.filled, 7699);
  EXPECT_EQ(db_.Column("SELECT Issue || ' ' || ifnull(Result, '') AS R FROM Issue_3D "
                       "ORDER BY Issue DESC LIMIT 3",
                       "R"),
            (V{"2026225 ", "2026224 912", "2026223 223"}));
}

}  // namespace
}  // namespace kelto
