// The draw server's answers, `kelto update` against it over loopback, and `kelto serve` as a
// program stopped with Ctrl+C.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/command.h"
#include "cli/draw_server.h"
#include "common/http_client.h"
#include "common/program_folder.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/test_http_site.h"

extern char** environ;

namespace kelto::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrawDatabase;
using V = std::vector<std::string>;

// A DrawServer on a free loopback port for the test's lifetime.
class RunningServer {
 public:
  RunningServer(const fs::path& db, const std::string& version) : server_(db, version) {
    std::string error;
    port_ = server_.Bind("127.0.0.1", 0, error);
    thread_ = std::thread([this] { server_.Listen(); });
  }
  ~RunningServer() {
    server_.Stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }

 private:
  DrawServer server_;
  int port_ = 0;
  std::thread thread_;
};

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Update(std::vector<std::string> args) {
  std::ostringstream out, err;
  CommandContext ctx{std::move(args), out, err};
  const int code = RunUpdate(ctx);
  return {code, out.str(), err.str()};
}

// The served database: three dated draws, one without a date, the open next issue.
class DrawServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    served_ = db_.dir() / "served.db";
    ScopedDataBasePath served(served_);
    ASSERT_TRUE(
        db_.Exec({"INSERT INTO Issue_3D(Issue, Result, R_Time) VALUES(2024001, '123', '2024-01-01 "
                  "20:30:00')",
                  "INSERT INTO Issue_3D(Issue, Result, R_Time) VALUES(2024002, '456', '2024-01-02 "
                  "20:30:00')",
                  "INSERT INTO Issue_3D(Issue, Result) VALUES(2024003, '789')",
                  "INSERT INTO Issue_3D(Issue, Result, R_Time) VALUES(2024004, '012', '2024-01-04 "
                  "20:30:00')",
                  "INSERT INTO Issue_3D(Issue, Result) VALUES(2024005, '')"}));
  }
  TempDrawDatabase db_;  // the workbench's own database
  fs::path served_;
};

TEST_F(DrawServerTest, AnswersTheServiceAndTheVersionPaths) {
  RunningServer server(served_, "1.2.3");
  const std::string service = server.url() + "/webservice/softqihao.aspx?qihao=";
  const http::Response draws = http::Get(service + "2024001&lottery=pl3");
  EXPECT_EQ(draws.status, 200);
  EXPECT_EQ(draws.body,
            "<?xml version=\"1.0\"?>\n<Draws>\n"
            "  <Draw Issue=\"2024002\" Result=\"456\" DrawTime=\"2024-01-02 20:30:00\" />\n"
            "  <Draw Issue=\"2024004\" Result=\"012\" DrawTime=\"2024-01-04 20:30:00\" />\n"
            "</Draws>\n");
  const http::Response head = http::Head(service + "2024001&lottery=pl3");
  EXPECT_EQ(head.status_line, "HTTP/1.1 200 OK");
  EXPECT_TRUE(head.body.empty());
  EXPECT_EQ(http::Get(service + "2024004").body, "<?xml version=\"1.0\"?>\n<Draws />\n");
  for (const char* bad : {"x", "", "-1", "2024001%20OR%201=1", "1234567890123456789"}) {
    EXPECT_EQ(http::Get(service + bad).status, 400) << bad;
  }
  EXPECT_EQ(http::Get(server.url() + "/webservice/softqihao.aspx").status, 400);
  EXPECT_EQ(http::Head(server.url() + "/webservice/other.aspx").status, 404);
  EXPECT_EQ(http::Get(server.url() + "/").status, 404);

  const http::Response version = http::Get(server.url() + "/SoftConfig/PL3ZRNUpdate.XML");
  EXPECT_EQ(version.status, 200);
  EXPECT_NE(version.body.find("<NewVersion>1.2.3</NewVersion>"), std::string::npos);
  EXPECT_NE(version.body.find("<IsNecessaryUpdate>False</IsNecessaryUpdate>"), std::string::npos);
  RunningServer unversioned(served_, "");
  EXPECT_EQ(http::Get(unversioned.url() + "/SoftConfig/PL3ZRNUpdate.XML").status, 404);
}

TEST_F(DrawServerTest, UpdateCommandBringsTheServedDrawsIn) {
  ASSERT_TRUE(db_.AddDraws({{2024001, "123"}}));
  RunningServer server(served_, "1.0.0");
  const Outcome r = Update({"--site", server.url()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "inserted 2, updated 0, characteristics filled 3\n");
  EXPECT_EQ(db_.Column("SELECT Issue || '=' || Result AS D FROM Issue_3D ORDER BY Issue", "D"),
            (V{"2024001=123", "2024002=456", "2024004=012", "2024005="}));
  EXPECT_EQ(Update({"--site", server.url()}).out,
            "inserted 0, updated 0, characteristics filled 0\n");
}

TEST_F(DrawServerTest, UpdateCommandFailuresExitWithTheirMessage) {
  ASSERT_TRUE(db_.AddDraws({{2024001, "123"}}));
  SetProgramFolderForTesting(db_.dir());
  std::ofstream(db_.dir() / "Data" / "SoftInfo.xml")
      << "<SoftInfo><Version>1.0.0</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
  testing::TestHttpSite bad(testing::TestHttpSite::Xml("<D><Draw I=\"2024002\" R=\"45\"/></D>"));
  const struct {
    V args;
    std::string said;
  } cases[] = {
      {{}, "no update server is configured"},
      {{"--site", testing::RefusingUrl()}, "暂时无法获取最新数据，请稍后再试！"},
      {{"--site", bad.url()}, "网站提供的数据有误，暂不能更新数据！"},
      {{"--site", bad.url(), "--db", (db_.dir() / "none.db").string()}, "no drawn issue"},
      {{"--site"}, "usage:"},
  };
  for (const auto& c : cases) {
    const Outcome r = Update(c.args);
    EXPECT_EQ(r.code, 2) << c.said;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  SetProgramFolderForTesting({});
  EXPECT_EQ(db_.Column("SELECT Issue FROM Issue_3D", "Issue"), V{"2024001"});
}

TEST_F(DrawServerTest, ServeAnswersUntilInterrupted) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string program = std::string(KELTO_APP_DIR) + "/kelto";
  const std::string db = served_.string();
  const char* argv[] = {program.c_str(), "serve", "--db", db.c_str(), "--port", "0", nullptr};
  pid_t pid = 0;
  ASSERT_EQ(
      posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  // A failed assertion below must not leave the server running.
  struct Reaper {
    pid_t pid;
    bool reaped = false;
    ~Reaper() {
      if (!reaped) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  } reaper{pid};
  FILE* lines = fdopen(out[0], "r");
  char line[512] = {};
  ASSERT_TRUE(fgets(line, sizeof line, lines));
  const std::string first(line);
  const std::size_t colon = first.find("127.0.0.1:");
  ASSERT_NE(colon, std::string::npos) << first;
  const std::string url = "http://" + first.substr(colon, first.find('/', colon) - colon);
  EXPECT_EQ(http::Get(url + "/webservice/softqihao.aspx?qihao=2024002").status, 200);

  kill(pid, SIGINT);
  std::string rest;
  while (fgets(line, sizeof line, lines)) rest += line;
  fclose(lines);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  reaper.reaped = true;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(rest, "stopped\n");
}

}  // namespace
}  // namespace kelto::cli
