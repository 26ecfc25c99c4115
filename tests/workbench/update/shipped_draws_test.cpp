// The draw histories shipped in the program folder fill an empty draw database, only that, and each
// game's database only from that game's history.
#include "workbench/update/shipped_draws.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/game.h"
#include "common/program_folder.h"
#include "database/database_path.h"
#include "tests/support/draw_database_fixture.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;
using V = std::vector<std::string>;

// Points the program folder at the temporary directory and creates its Data folder, where each
// game's shipped history and, without a chosen file, its database are looked for.
class ShippedDrawsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolderForTesting(db_.dir());
    fs::create_directories(db_.dir() / "Data");
  }
  // Resets the program folder so later tests do not resolve paths into this test's removed
  // directory.
  void TearDown() override { SetProgramFolderForTesting({}); }
  // Overwrites any history already shipped, so a test can ship again with different content.
  void Ship(const fs::path& from, GameId game = GameId::kPl3) {
    fs::copy_file(from, ShippedDrawHistoryPath(GameOf(game)), fs::copy_options::overwrite_existing);
  }
  void Ship(const std::string& text, GameId game = GameId::kPl3) {
    // Binary mode keeps the given line endings unchanged.
    std::ofstream(ShippedDrawHistoryPath(GameOf(game)), std::ios::binary) << text;
  }
  V Issues() { return db_.Column("SELECT Issue FROM Issue_3D ORDER BY Issue", "Issue"); }

  testing::TempDrawDatabase db_;
};

TEST_F(ShippedDrawsTest, FillsOnlyADatabaseWithoutDraws) {
  // The header line gives no draw: only two issues are counted as imported.
  Ship(std::string("issue,result,date\n2024001,123,2024-01-01\n2024002,456,2024-01-02\n"));
  ImportSummary summary = ImportShippedDrawsIfEmpty(nullptr);
  ASSERT_TRUE(summary.ok) << summary.error;
  EXPECT_EQ(summary.imported, 2);
  // The import also adds 2024003 as the open next issue after the newest draw.
  EXPECT_EQ(Issues(), (V{"2024001", "2024002", "2024003"}));

  // The database now has draws, so this second history, with a different result for 2024001, is
  // ignored.
  Ship(std::string("2024001,999,2024-01-01\n"));
  summary = ImportShippedDrawsIfEmpty(nullptr);
  EXPECT_TRUE(summary.ok);
  EXPECT_EQ(summary.imported + summary.updated, 0);
  EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D WHERE Issue = 2024001", "Result"), V{"123"});
}

TEST_F(ShippedDrawsTest, AMalformedHistoryIsReportedAndStoresNothing) {
  // The second line has a two-digit result; the error names that line.
  Ship(std::string("2024001,123,2024-01-01\n2024002,45,2024-01-02\n"));
  const ImportSummary summary = ImportShippedDrawsIfEmpty(nullptr);
  EXPECT_FALSE(summary.ok);
  EXPECT_NE(summary.error.find("line 2"), std::string::npos) << summary.error;
  // A bad history is refused before the database file is even created.
  EXPECT_FALSE(fs::exists(db_.file()));
}

// Without a chosen file each game opens its own database, filled from its own history.
TEST_F(ShippedDrawsTest, EachGameIsFilledFromItsOwnHistoryOnly) {
  // Clears the chosen database file so each game's own file in Data is used; the previous choice
  // is restored at the end.
  const fs::path chosen = SetDataBasePath({});
  Ship(std::string("2024001,111,2024-01-01\n2024002,222,2024-01-02\n"), GameId::kPl3);
  Ship(std::string("2024001,777,2024-01-01\n"), GameId::kFc3d);
  const fs::path pl3 = db_.dir() / "Data" / "3dkt.db";
  const fs::path fc3d = db_.dir() / "Data" / "fc3d.db";
  {
    const ScopedCurrentGame game(GameId::kFc3d);
    EXPECT_EQ(DataBasePath(), fc3d);
    ASSERT_TRUE(ImportShippedDrawsIfEmpty(nullptr).ok);
    // 福彩3D's database holds only its own draw and its open next issue.
    EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D ORDER BY Issue", "Result"), (V{"777", ""}));
    // Importing 福彩3D's history does not create 排列三's database.
    EXPECT_FALSE(fs::exists(pl3));
  }
  ASSERT_TRUE(ImportShippedDrawsIfEmpty(nullptr).ok);  // 排列三 again
  EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D ORDER BY Issue", "Result"),
            (V{"111", "222", ""}));
  {
    const ScopedCurrentGame game(GameId::kFc3d);
    // Switching back to 福彩3D shows its database unchanged by 排列三's import.
    EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D ORDER BY Issue", "Result"), (V{"777", ""}));
  }
  SetDataBasePath(chosen);
}

// A game whose history is missing keeps an empty database, and the message names the file, even
// when the other game's history is there.
TEST_F(ShippedDrawsTest, AMissingHistoryIsNamedAndTheOtherGamesIsNotTaken) {
  const fs::path chosen = SetDataBasePath({});
  Ship(std::string("2024001,111,2024-01-01\n"), GameId::kPl3);
  const ScopedCurrentGame game(GameId::kFc3d);
  const ImportSummary summary = ImportShippedDrawsIfEmpty(nullptr);
  EXPECT_FALSE(summary.ok);
  // The message names the missing 福彩3D history file by its full path, although 排列三's history was
  // shipped.
  EXPECT_NE(summary.error.find((db_.dir() / "Data" / "fc3d_history.csv").string()),
            std::string::npos)
      << summary.error;
  EXPECT_NE(summary.error.find("福彩3D"), std::string::npos) << summary.error;
  EXPECT_FALSE(fs::exists(db_.dir() / "Data" / "fc3d.db"));
  SetDataBasePath(chosen);
}

// Imports the real history files from the source tree into each game's empty database.
TEST_F(ShippedDrawsTest, TheShippedHistoriesOpenOnTheirNewestDraws) {
  const fs::path chosen = SetDataBasePath({});
  Ship(fs::path(KELTO_SOURCE_DIR) / "data" / "pl3_history.csv", GameId::kPl3);
  Ship(fs::path(KELTO_SOURCE_DIR) / "data" / "fc3d_history.csv", GameId::kFc3d);
  struct Case {
    GameId game;
    int draws;
    V newest;
  };
  for (const Case& c : {Case{GameId::kPl3, 7699, {"2026225 ", "2026224 912", "2026223 223"}},
                        Case{GameId::kFc3d, 8732, {"2026225 ", "2026224 862", "2026223 948"}}}) {
    const ScopedCurrentGame game(c.game);
    const ImportSummary summary = ImportShippedDrawsIfEmpty(nullptr);
    ASSERT_TRUE(summary.ok) << summary.error;
    EXPECT_EQ(summary.imported, c.draws);
    // Every imported draw gets its characteristics filled in the same import.
    EXPECT_EQ(summary.filled, c.draws);
    // The newest row is the open next issue with an empty result, followed by the two newest
    // draws.
    EXPECT_EQ(db_.Column("SELECT Issue || ' ' || ifnull(Result, '') AS R FROM Issue_3D "
                         "ORDER BY Issue DESC LIMIT 3",
                         "R"),
              c.newest);
  }
  SetDataBasePath(chosen);
}

}  // namespace
}  // namespace kelto
