// `kelto update` against a scripted site on loopback: the refusals name their cause, and a
// correction of a stored result needs --correct.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/test_http_site.h"

namespace kelto::cli {
namespace {

using kelto::testing::TempDrawDatabase;
using kelto::testing::TestHttpSite;
using V = std::vector<std::string>;

using Outcome = KeltoRun;

Outcome Update(std::vector<std::string> args) { return Kelto("update", std::move(args)); }

TEST(UpdateCommandTest, ADatabaseThatCannotBeUpdatedIsNamedWithItsCause) {
  TempDrawDatabase db;
  TestHttpSite site(TestHttpSite::Xml("<D/>"));
  const std::filesystem::path junk = db.dir() / "junk.db";
  // Plain text, so the file exists but is not a database.
  std::ofstream(junk) << "root:x:0:0:root:/root:/bin/bash\n";
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {db.dir() / "missing.db", "no such file"},
      {db.dir(), "it is a folder"},
      {junk, "file is not a database"},
  };
  // Each refusal exits 2 and names the path with its cause, never falling through to a "no drawn
  // issue" message.
  for (const auto& [file, cause] : cases) {
    const Outcome r = Update({"--site", site.url(), "--db", file.string()});
    EXPECT_EQ(r.code, 2) << file;
    EXPECT_NE(r.err.find(file.string() + ": " + cause), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("no drawn issue"), std::string::npos) << r.err;
  }
  // missing.db was not created and the site received no request, so the database is checked before
  // anything is fetched.
  EXPECT_FALSE(std::filesystem::exists(db.dir() / "missing.db"));
  EXPECT_TRUE(site.requests().empty());
}

TEST(UpdateCommandTest, AChangedStoredResultIsStoredOnlyWithCorrect) {
  TempDrawDatabase db;
  ASSERT_TRUE(db.AddDraws({{2024001, "123"}, {2024002, "456"}}));
  // The site changes the stored 2024002 from 456 to 457 and also offers the new 2024003.
  TestHttpSite site(
      TestHttpSite::Xml("<D><Draw I=\"2024002\" R=\"457\" T=\"2024-01-02\"/>"
                        "<Draw I=\"2024003\" R=\"789\" T=\"2024-01-03\"/></D>"));
  // Without --correct the whole update is refused: nothing is printed, and even the new 2024003 is
  // not stored.
  Outcome r = Update({"--site", site.url()});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("would change 1 draw results already stored"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--correct"), std::string::npos) << r.err;
  EXPECT_EQ(db.Column("SELECT Issue || '=' || Result AS R FROM Issue_3D ORDER BY Issue", "R"),
            (V{"2024001=123", "2024002=456"}));

  r = Update({"--site", site.url(), "--correct"});
  EXPECT_EQ(r.code, 0) << r.err;
  // With --correct, 2024003 is inserted and 2024002 updated, and afterwards a 2024004 row with an
  // empty result is present too.
  EXPECT_EQ(r.out, "inserted 1, updated 1, characteristics filled 3\n");
  EXPECT_EQ(db.Column("SELECT Issue || '=' || Result AS R FROM Issue_3D ORDER BY Issue", "R"),
            (V{"2024001=123", "2024002=457", "2024003=789", "2024004="}));
}

}  // namespace
}  // namespace kelto::cli
