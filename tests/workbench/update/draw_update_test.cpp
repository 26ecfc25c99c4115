// The draw data update over real HTTP on loopback: scripted sites answer the service request, the
// answer's statements land in a temporary draw database.
#include "workbench/update/draw_update.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/game.h"
#include "common/program_folder.h"
#include "database/database_path.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/test_http_site.h"
#include "workbench/update/draw_answer_check.h"
#include "workbench/update/draw_statements.h"
#include "workbench/update/fill_missing_characters.h"
#include "workbench/update/html_source.h"

namespace kelto {
namespace {

using testing::TempDrawDatabase;
using testing::TestHttpSite;
using V = std::vector<std::string>;
using Outcome = DrawUpdate::Outcome;

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Draw(const std::string& issue, const std::string& result, const std::string& time) {
  return "<Draw Issue=\"" + issue + "\" Result=\"" + result + "\" DrawTime=\"" + time + "\"/>";
}

// The draw columns of every row, and whether its characteristics are stored.
V Rows(TempDrawDatabase& db) {
  return db.Column(
      "SELECT Issue || '|' || ifnull(Result,'~') || '|' || ifnull(R_Time,'~') || '|' || "
      "ifnull(S_Time,'~') || '|' || ifnull(E_Time,'~') || '|' || "
      "CASE WHEN CWH <> '' THEN 'filled' ELSE '~' END AS R FROM Issue_3D ORDER BY Issue",
      "R");
}

// The four stored characteristics of every drawn issue.
V Characteristics(TempDrawDatabase& db) {
  return db.Column(
      "SELECT Issue || '|' || ifnull(CWH,'') || '|' || ifnull(RSM,'') || '|' || ifnull(AEL,'') || "
      "'|' || ifnull(NAP,'') AS R FROM Issue_3D WHERE Result <> '' ORDER BY Issue",
      "R");
}

class DrawUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.AddDraws({{2024001, "123"}, {2024002, "456"}}));
    ASSERT_TRUE(db_.Exec({"INSERT INTO Issue_3D(Issue, Result) VALUES(2024003, '')"}));
    ASSERT_GE(FillMissingCharacters(nullptr), 0);
  }
  DrawUpdate UpdateFrom(const std::string& body, Prompter* prompter = nullptr) {
    TestHttpSite site(TestHttpSite::Xml(body));
    DrawUpdate update = UpdateDrawsFromSite(site.url(), nullptr, {}, prompter);
    requests_ = site.requests();
    return update;
  }
  // The update is refused and the database file is exactly as it was.
  void ExpectRefusedUnchanged(const std::string& body, const std::string& reason) {
    const std::string before = Bytes(db_.file());
    const DrawUpdate update = UpdateFrom(body);
    EXPECT_FALSE(update.ok());
    EXPECT_TRUE(update.message.starts_with(kBadServiceData)) << update.message;
    EXPECT_NE(update.message.find(reason), std::string::npos) << update.message;
    EXPECT_NE(update.message.find("均未写入"), std::string::npos) << update.message;
    EXPECT_EQ(Bytes(db_.file()), before);
  }

  TempDrawDatabase db_;
  V requests_;
};

TEST_F(DrawUpdateTest, NewAndKnownIssuesBecomeInsertsAndUpdates) {
  const DrawUpdate update =
      UpdateFrom("<?xml version=\"1.0\"?><Draws>" + Draw("2024003", "789", "2024-01-03 20:30:00") +
                 Draw("2024004", "012", "2024/1/4 20:30:00") +
                 Draw("2024002", "456", "2024-01-02 20:30:00") + "</Draws>");
  ASSERT_TRUE(update.ok()) << update.message;
  EXPECT_EQ(update.message, "数据更新成功！新增 2 期开奖数据。");
  // The newest drawn issue was asked for; the row without a result is not drawn.
  EXPECT_EQ(requests_, (V{"HEAD /webservice/softqihao.aspx?qihao=2024002&lottery=pl3",
                          "GET /webservice/softqihao.aspx?qihao=2024002&lottery=pl3"}));
  EXPECT_EQ(update.inserted, 2);  // the open 2024003 completed, 2024004 new
  EXPECT_EQ(update.updated, 1);   // 2024002 rewritten with its time
  EXPECT_EQ(update.filled, 2);
  // The whole draw time is kept; the sales window is written from its date; the next issue is open
  // for betting.
  EXPECT_EQ(Rows(db_),
            (V{"2024001|123|~|~|~|filled",
               "2024002|456|2024-01-02 20:30:00|2024-01-02 8:30:00|2024-01-02 19:30:00|filled",
               "2024003|789|2024-01-03 20:30:00|2024-01-03 8:30:00|2024-01-03 19:30:00|filled",
               "2024004|012|2024/1/4 20:30:00|2024-01-04 8:30:00|2024-01-04 19:30:00|filled",
               "2024005||~|~|~|~"}));
}

TEST_F(DrawUpdateTest, AnswerShapesDocumentOrderDuplicatesAndCyclicAttributes) {
  const std::string before = Rows(db_)[0];
  // The root and the wrapper carry no attributes; the identical pair gives one statement; the
  // element with six attributes takes its last issue, result and time; a nested element is read
  // after its parent.
  const DrawUpdate update = UpdateFrom(
      "<R><Group>" + Draw("2024004", "111", "2024-01-04 20:30:00") +
      Draw("2024004", "111", "2024-01-04 20:30:00") +
      "<X a=\"1\" b=\"999\" c=\"1999-01-01\" d=\"2024005\" e=\"222\" f=\"2024-01-05 20:30:00\">" +
      Draw("2024006", "333", "2024-01-06 20:30:00 o'clock") + "</X></Group></R>");
  ASSERT_TRUE(update.ok()) << update.message;
  EXPECT_EQ(update.inserted, 3);
  EXPECT_EQ(update.updated, 0);
  EXPECT_EQ(db_.Column("SELECT Issue || '=' || Result || ' ' || R_Time AS R FROM Issue_3D WHERE "
                       "Issue > 2024003 AND Result <> '' ORDER BY Issue",
                       "R"),
            (V{"2024004=111 2024-01-04 20:30:00", "2024005=222 2024-01-05 20:30:00",
               "2024006=333 2024-01-06 20:30:00 o'clock"}));
  EXPECT_EQ(Rows(db_)[0], before);

  // A root alone changes nothing but what the fill owes.
  ASSERT_TRUE(db_.Exec({"UPDATE Issue_3D SET CWH = '' WHERE Issue = 2024001"}));
  const DrawUpdate empty = UpdateFrom("<Draws/>");
  ASSERT_TRUE(empty.ok()) << empty.message;
  EXPECT_EQ(empty.inserted + empty.updated, 0);
  EXPECT_EQ(empty.filled, 1);
  EXPECT_EQ(empty.message, "数据更新成功！已是最新。");
}

TEST_F(DrawUpdateTest, CountsSayWhatChangedNotWhatRan) {
  // The asked issue repeated as stored, many times over: nothing changes, nothing is counted.
  ASSERT_TRUE(UpdateFrom("<D>" + Draw("2024004", "444", "2024-01-04") + "</D>").ok());
  std::string same;
  for (int i = 0; i < 50; ++i) same += Draw("2024004", "444", "2024-01-04");
  const DrawUpdate update = UpdateFrom("<D>" + same + "</D>");
  ASSERT_TRUE(update.ok()) << update.message;
  EXPECT_EQ(update.inserted, 0);
  EXPECT_EQ(update.updated, 0);
  EXPECT_EQ(update.message, "数据更新成功！已是最新。");
}

TEST_F(DrawUpdateTest, AttributeTextCannotRunSql) {
  // Only the draw time can carry free text; the issue and the result are refused unless numeric.
  const std::string hostile = "2024-01-04 '); DELETE FROM Issue_3D; --";
  const DrawUpdate update = UpdateFrom("<D>" + Draw("2024004", "444", hostile) +
                                       Draw("2024002", "456", hostile) + "</D>");
  ASSERT_TRUE(update.ok()) << update.message;
  EXPECT_EQ(db_.Column("SELECT R_Time FROM Issue_3D WHERE Issue IN (2024002, 2024004)", "R_Time"),
            (V{hostile, hostile}));
  // 2024003, overtaken without a result, is gone; 2024005 is open.
  EXPECT_EQ(db_.Column("SELECT Issue FROM Issue_3D ORDER BY Issue", "Issue"),
            (V{"2024001", "2024002", "2024004", "2024005"}));

  ExpectRefusedUnchanged("<D>" + Draw("2024005 OR 1=1", "555", "2024-01-05") + "</D>",
                         "2024005 OR 1=1");
  ExpectRefusedUnchanged("<D>" + Draw("2024005", "5'5", "2024-01-05") + "</D>", "5'5");
}

TEST_F(DrawUpdateTest, ABadAnswerIsRefusedWholeBeforeAnythingIsWritten) {
  const std::string good = Draw("2024004", "444", "2024-01-04 20:30:00");
  const struct {
    std::string body, reason;
  } cases[] = {
      {"<Draws>" + good + "<Draw", "XML"},
      {"<Draws>" + good + Draw("2024005", "55", "2024-01-05") + "</Draws>", "“55”"},
      {"<Draws>" + good + Draw("2024005", "", "2024-01-05") + "</Draws>", "第2024005期"},
      {"<Draws>" + good + Draw("20240x5", "555", "2024-01-05") + "</Draws>", "20240x5"},
      {"<Draws>" + good + Draw("2024005", "555", "20:30 2024-01-05") + "</Draws>", "开奖时间"},
      {"<Draws>" + good + Draw("2024005", "555", "2024-02-30") + "</Draws>", "2024-02-30"},
      {"<Draws>" + good + "<Draw Issue=\"2024005\" Result=\"555\"/></Draws>", "开奖时间"},
      // Issues that are no year and day of the year, or older than the asked one.
      {"<Draws>" + good + Draw("999999999999999999", "555", "2024-01-05") + "</Draws>",
       "“999999999999999999”不是有效的期号"},
      {"<Draws>" + good + Draw("2024000", "555", "2024-01-05") + "</Draws>", "2024000"},
      {"<Draws>" + good + Draw("2024367", "555", "2024-01-05") + "</Draws>", "2024367"},
      {"<Draws>" + good + Draw("1999365", "555", "2024-01-05") + "</Draws>", "1999365"},
      {"<Draws>" + good + Draw(std::to_string(LatestIssueYear() + 1) + "001", "555", "2024-01-05") +
           "</Draws>",
       "不是有效的期号"},
      {"<Draws>" + good + Draw("20240050", "555", "2024-01-05") + "</Draws>", "20240050"},
      {"<Draws>" + good + Draw("2024001", "123", "2024-01-01") + "</Draws>",
       "第2024001期早于本次请求的第2024002期"},
      // One issue with two draws, new or the open next issue alike.
      {"<Draws>" + good + Draw("2024005", "555", "2024-01-05") +
           Draw("2024005", "556", "2024-01-05") + "</Draws>",
       "第2024005期在数据中出现两次且内容不同"},
      {"<Draws>" + Draw("2024003", "333", "2024-01-03") + good +
           Draw("2024003", "334", "2024-01-03") + "</Draws>",
       "第2024003期在数据中出现两次且内容不同"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    ExpectRefusedUnchanged(c.body, c.reason);
  }
}

TEST_F(DrawUpdateTest, AFailingStatementLeavesNothingOfTheAnswer) {
  ASSERT_TRUE(
      db_.Exec({"CREATE TRIGGER refuse_draw BEFORE INSERT ON Issue_3D WHEN NEW.Issue = "
                "2024005 BEGIN SELECT RAISE(ABORT, 'draw refused'); END"}));
  ExpectRefusedUnchanged(
      "<D>" + Draw("2024004", "444", "2024-01-04") + Draw("2024005", "555", "2024-01-05") + "</D>",
      "draw refused");
}

// The draws and their characteristics are one transaction: a fill that fails (as a process killed
// during it would) leaves no draw behind without its characteristics.
TEST_F(DrawUpdateTest, AFailedFillLeavesTheDatabaseAsItWas) {
  ASSERT_TRUE(
      db_.Exec({"CREATE TRIGGER refuse_characteristics BEFORE UPDATE OF CWH ON Issue_3D "
                "WHEN NEW.CWH <> '' BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
  const std::string before = Bytes(db_.file());
  const DrawUpdate update = UpdateFrom("<D>" + Draw("2024003", "333", "2024-01-03") + "</D>");
  EXPECT_EQ(update.outcome, Outcome::kFillFailed);
  EXPECT_NE(update.message.find("均未写入"), std::string::npos) << update.message;
  EXPECT_EQ(Bytes(db_.file()), before);
}

// A changed result of a stored draw is asked about: refused without a prompter or on "no", stored
// on "yes".
TEST_F(DrawUpdateTest, ACorrectionOfAStoredResultIsAskedFirst) {
  const std::string body =
      "<D>" + Draw("2024002", "654", "2024-01-02") + Draw("2024003", "333", "2024-01-03") + "</D>";
  const std::string before = Bytes(db_.file());
  EXPECT_EQ(UpdateFrom(body).outcome, Outcome::kDeclined);
  ScriptedPrompter no;
  no.Script(PromptAnswer::kNo);
  const DrawUpdate declined = UpdateFrom(body, &no);
  EXPECT_EQ(declined.outcome, Outcome::kDeclined);
  EXPECT_NE(declined.message.find("均未写入"), std::string::npos) << declined.message;
  ASSERT_EQ(no.prompts().size(), 1u);
  EXPECT_EQ(no.prompts()[0].buttons, PromptButtons::kYesNo);
  EXPECT_EQ(no.texts()[0],
            "网站提供的数据会改动已保存的 1 期开奖号码（例如第2024002期：已保存 456，网站提供 "
            "654）。\n要改动这些已保存的开奖号码吗？");
  EXPECT_EQ(Bytes(db_.file()), before);

  ScriptedPrompter yes;
  yes.Script(PromptAnswer::kYes);
  const DrawUpdate update = UpdateFrom(body, &yes);
  ASSERT_TRUE(update.ok()) << update.message;
  EXPECT_EQ(update.message, "数据更新成功！新增 1 期开奖数据，更正 1 期开奖号码。");
  EXPECT_EQ(db_.Column("SELECT Result FROM Issue_3D WHERE Issue = 2024002", "Result"), V{"654"});
}

TEST(DrawUpdateCorrectionTest, ACorrectedResultHasItsCharacteristicsAndLaterOnesComputedAgain) {
  TempDrawDatabase db;
  ASSERT_TRUE(db.AddDraws(testing::GeneratedDraws(12)));
  ASSERT_GE(FillMissingCharacters(nullptr), 0);
  // The asked 2020012 is corrected and 2020013 is measured against the corrected draw.
  const V stale = Characteristics(db);
  TestHttpSite site(
      TestHttpSite::Xml("<D><Draw I=\"2020012\" R=\"000\" T=\"2020-01-12\"/>"
                        "<Draw I=\"2020013\" R=\"999\" T=\"2020-01-13\"/></D>"));
  ScriptedPrompter yes;
  yes.Script(PromptAnswer::kYes);
  const DrawUpdate update = UpdateDrawsFromSite(site.url(), nullptr, {}, &yes);
  ASSERT_TRUE(update.ok()) << update.message;
  EXPECT_EQ(update.filled, 2);  // 2020012 and 2020013
  const V updated = Characteristics(db);
  EXPECT_NE(updated, stale);
  // The same as a fill over the corrected history from scratch.
  ASSERT_TRUE(db.Exec({"UPDATE Issue_3D SET CWH = '', RSM = '', AEL = '', NAP = ''"}));
  ASSERT_GE(FillMissingCharacters(nullptr), 0);
  EXPECT_EQ(updated, Characteristics(db));
}

TEST_F(DrawUpdateTest, TransferFailuresShowTheirMessageAndWriteNothing) {
  const std::string before = Bytes(db_.file());
  // A HEAD answer with an error status fails the request; another status without "200 OK" means
  // the service has no data. Neither is followed by a GET.
  const struct {
    int status;
    const char* message;
  } heads[] = {{404, kCannotFetch}, {503, kCannotFetch}, {204, kNoServerData}};
  for (const auto& h : heads) {
    SCOPED_TRACE(h.status);
    TestHttpSite site(
        [&h](const httplib::Request&, httplib::Response& res) { res.status = h.status; });
    const DrawUpdate update = UpdateDrawsFromSite(site.url(), nullptr);
    EXPECT_EQ(update.outcome, Outcome::kFetchFailed);
    EXPECT_EQ(update.message, h.message);
    EXPECT_NE(update.detail.find(std::to_string(h.status)), std::string::npos) << update.detail;
    EXPECT_EQ(site.requests().size(), 1u);
  }
  {
    TestHttpSite broken([](const httplib::Request& req, httplib::Response& res) {
      if (req.method == "GET") res.status = 500;
    });
    EXPECT_EQ(UpdateDrawsFromSite(broken.url(), nullptr).message, kCannotFetch);
  }
  {
    const DrawUpdate refused = UpdateDrawsFromSite(testing::RefusingUrl(), nullptr);
    EXPECT_EQ(refused.outcome, Outcome::kFetchFailed);
    EXPECT_EQ(refused.message, kCannotFetch);
    EXPECT_FALSE(refused.detail.empty());
  }
  {
    testing::SilentSite silent;
    const auto start = std::chrono::steady_clock::now();
    const DrawUpdate update = UpdateDrawsFromSite(silent.url(), nullptr, {1, 1});
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(update.message, kCannotFetch);
    EXPECT_LT(waited, std::chrono::seconds(5));  // the one-second bound, with room for a busy CI
  }
  {
    TestHttpSite empty(TestHttpSite::Xml(""));
    const DrawUpdate update = UpdateDrawsFromSite(empty.url(), nullptr);
    EXPECT_EQ(update.outcome, Outcome::kEmptyAnswer);
    EXPECT_TRUE(update.message.empty());
  }
  EXPECT_EQ(Bytes(db_.file()), before);
}

TEST(DrawUpdateStartTest, ADatabaseThatCannotBeReadIsNamedWithItsCause) {
  TempDrawDatabase db;
  TestHttpSite site(TestHttpSite::Xml("<D/>"));
  std::filesystem::create_directories(db.file().parent_path());
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] {}, "no such file"},
      {[&db] { std::filesystem::create_directory(db.file()); }, "folder"},
      {[&db] { std::ofstream(db.file()) << "root:x:0:0:root:/root:/bin/bash\n"; },
       "not a database"},
      {[&db] {
         SQLite::Database(db.file(), SQLite::OPEN_CREATE | SQLite::OPEN_READWRITE)
             .exec("CREATE TABLE Other(x)");
       },
       "no draw table"},
  };
  for (const auto& [make, cause] : cases) {
    SCOPED_TRACE(cause);
    std::filesystem::remove_all(db.file());
    make();
    const DrawUpdate update = UpdateDrawsFromSite(site.url(), nullptr);
    EXPECT_EQ(update.outcome, Outcome::kNoDatabase);
    EXPECT_NE(update.detail.find(cause), std::string::npos) << update.detail;
    EXPECT_NE(update.message.find(db.file().string()), std::string::npos) << update.message;
  }
  EXPECT_TRUE(site.requests().empty());
}

TEST(DrawUpdateStartTest, NothingIsAskedWithoutADrawnIssueOrASite) {
  TempDrawDatabase db;
  TestHttpSite site(TestHttpSite::Xml("<D/>"));
  ASSERT_TRUE(db.Exec({"INSERT INTO Issue_3D(Issue, Result) VALUES(2024002, '')"}));
  EXPECT_EQ(UpdateDrawsFromSite(site.url(), nullptr).outcome, Outcome::kNoDrawnIssue);
  ASSERT_TRUE(db.AddDraws({{2024001, "123"}}));
  const DrawUpdate update = UpdateDrawsFromSite("", nullptr);
  EXPECT_EQ(update.outcome, Outcome::kNoSite);
  EXPECT_EQ(update.message, kNoUpdateSite);
  EXPECT_TRUE(site.requests().empty());
  EXPECT_EQ(DrawServiceUrl("http://h:81/", "2024001"),
            "http://h:81/webservice/softqihao.aspx?qihao=2024001&lottery=pl3");
}

// Without a chosen file the update works on the current game's database and asks that game's
// draws; the other game's database is not touched.
TEST_F(DrawUpdateTest, AnUpdateWritesOnlyTheChosenGamesDatabase) {
  SetProgramFolderForTesting(db_.dir());
  const std::filesystem::path chosen = SetDataBasePath({});
  ASSERT_EQ(DataBasePath(), db_.file());  // 排列三's, filled by the fixture
  const std::string pl3_before = Bytes(db_.file());
  {
    const ScopedCurrentGame game(GameId::kFc3d);
    ASSERT_TRUE(db_.AddDraws({{2024001, "777"}}));
    const DrawUpdate update =
        UpdateFrom("<D>" + Draw("2024002", "888", "2024-01-02 21:15:00") + "</D>");
    ASSERT_TRUE(update.ok()) << update.message;
    EXPECT_EQ(requests_.back(), "GET /webservice/softqihao.aspx?qihao=2024001&lottery=fc3d");
    EXPECT_EQ(db_.Column("SELECT Issue || '|' || ifnull(Result, '') AS R FROM Issue_3D "
                         "ORDER BY Issue",
                         "R"),
              (V{"2024001|777", "2024002|888", "2024003|"}));
    // Without its own site 福彩3D's update names the setting to fill in.
    const DrawUpdate no_site = UpdateDrawsFromSite("", nullptr);
    EXPECT_EQ(no_site.outcome, Outcome::kNoSite);
    EXPECT_NE(no_site.message.find("Fc3dSite"), std::string::npos) << no_site.message;
  }
  EXPECT_EQ(Bytes(db_.file()), pl3_before);
  SetDataBasePath(chosen);
  SetProgramFolderForTesting({});
}

TEST(LeadingDrawDateTest, ReadsTheDateADrawTimeBeginsWith) {
  const std::pair<const char*, const char*> cases[] = {
      {"2009-05-01 20:30:00", "2009-05-01"},
      {"2009/5/1 20:30:00", "2009-05-01"},
      {"2009.12.31", "2009-12-31"},
      {"2008-02-29T20:30", "2008-02-29"},
      {"2009-02-29", ""},
      {"2009-5/1", ""},
      // The first ten characters are the date when they are one in full.
      {"2009-05-011", "2009-05-01"},
      {"2009-05-0120:30:00", "2009-05-01"},
      {"2009-5-112", ""},
      {"20090501", ""},
      {"09-05-01", ""},
      {"", ""},
      {" 2009-05-01", ""},
      {"2009-00-01", ""},
  };
  for (const auto& [text, date] : cases) EXPECT_EQ(LeadingDrawDate(text), date) << text;
}

TEST(DrawStatementListTest, SortsIgnoringCaseAndDropsDuplicates) {
  DrawStatementList list{"UPDATE b", "Insert Into b", "insert into a", "INSERT INTO B", "update a"};
  EXPECT_EQ(V(list.begin(), list.end()),
            (V{"insert into a", "Insert Into b", "update a", "UPDATE b"}));
}

}  // namespace
}  // namespace kelto
