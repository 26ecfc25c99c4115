// The draw server's answers, `kelto update` against it over loopback, `kelto serve` as a program
// stopped with Ctrl+C, and the server under hostile clients: bodies, huge or slow heads, a second
// server on its port, a database it cannot read.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/draw_server.h"
#include "common/http_client.h"
#include "common/program_folder.h"
#include "tests/cli/kelto_run.h"
#include "tests/support/draw_database_fixture.h"
#include "tests/support/test_http_site.h"

// Declared for posix_spawn, so the spawned kelto gets the test's environment.
extern char** environ;

namespace kelto::cli {
namespace {

namespace fs = std::filesystem;
using testing::TempDrawDatabase;
using V = std::vector<std::string>;

// A DrawServer on a free loopback port for the test's lifetime.
class RunningServer {
 public:
  // Port 0 lets the system choose a free port, and Bind returns the chosen one. A refused bind
  // returns 0, as the second-server test shows. Listen runs on its own thread until Stop.
  RunningServer(const fs::path& db, const std::string& version) : server_(db, version) {
    std::string error;
    port_ = server_.Bind("127.0.0.1", 0, error);
    thread_ = std::thread([this] { server_.Listen(); });
  }
  // Stop comes before join so that the Listen call on the thread can return; joining first could
  // block for good.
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

using Outcome = KeltoRun;

Outcome Update(std::vector<std::string> args) { return Kelto("update", std::move(args)); }

// `kelto serve ARGS` as a program, its output read through pipes; killed if a check fails early.
class ServeProgram {
 public:
  // The write ends of both pipes become the child's stdout and stderr. The read ends are closed in
  // the child, so only the parent holds them. If a pipe or the spawn fails, pid_ stays 0 and the
  // destructor sends no signal.
  explicit ServeProgram(std::vector<std::string> args) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    const std::string program = std::string(KELTO_APP_DIR) + "/kelto";
    // The program path also serves as argv[0], followed by the command name and then the test's
    // arguments.
    args.insert(args.begin(), {program, "serve"});
    std::vector<char*> argv;
    // argv points into the strings of args, which live until the constructor ends and so outlast
    // posix_spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // Without closing the parent's copies of the write ends, reading would never reach end of file
    // after the child exits, and RestOfOut and Err would block.
    close(out[1]);
    close(err[1]);
    out_ = fdopen(out[0], "r");
    err_ = err[0];
  }
  // Kill and reap, so a test that fails early leaves no server running. ExitWithin sets pid_ to 0
  // once it has reaped the child, so a pid the system may have reused is never signalled.
  ~ServeProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_) fclose(out_);
    close(err_);
  }
  pid_t pid() const { return pid_; }
  // Blocks until a line or end of file. A line longer than 511 bytes comes back in parts. An empty
  // string means end of output or no stream, which is what ends RestOfOut.
  std::string OutLine() {
    char line[512] = {};
    return out_ && fgets(line, sizeof line, out_) ? line : "";
  }
  std::string RestOfOut() {
    std::string rest;
    for (std::string line; !(line = OutLine()).empty();) rest += line;
    return rest;
  }
  std::string Err() {
    std::string text;
    char buffer[512];
    // Reads until end of file, so it returns only once the child has closed its stderr, normally
    // by exiting.
    for (ssize_t n; (n = read(err_, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
  }
  // The exit code once the program has ended within `limit`; -1 if it is still running then (a
  // hang: the bound is many times what a working program needs).
  int ExitWithin(std::chrono::seconds limit) {
    // Polls every 20 ms with WNOHANG. A death by signal is reported as 128 plus the signal number:
    // SIGKILL, signal 9, gives 137.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0 && std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  pid_t pid_ = 0;
  FILE* out_ = nullptr;
  int err_ = -1;
};

// A raw connection to the server, for requests no HTTP client sends.
class RawClient {
 public:
  explicit RawClient(int port) {
    // A failed connect is recorded in connected_ instead of being thrown. fd_ is closed by the
    // destructor either way.
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { close(fd_); }
  bool connected() const { return connected_; }
  // Sends what the socket takes; false once the server has closed its side.
  bool Send(const std::string& bytes) {
    // MSG_NOSIGNAL makes a send on a closed socket fail with an error instead of raising SIGPIPE,
    // which would end the test process. A partial send also returns false.
    return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  // What the server sends until it closes, or until `limit` passes without the close.
  std::string Answer(std::chrono::seconds limit = std::chrono::seconds(30)) {
    std::string text;
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
      // The time left is recomputed on every round, so limit bounds the whole answer, not each
      // read. The loop returns on timeout, on close (recv gives 0) or on error.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now());
      pollfd p{fd_, POLLIN, 0};
      if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return text;
      char buffer[4096];
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) return text;
      text.append(buffer, n);
    }
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// The served database: three dated draws, one without a date, the open next issue.
class DrawServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    served_ = db_.dir() / "served.db";
    // While `served` is in scope, the Exec statements reach served.db, the file every server below
    // reads. 2024003 has no R_Time and 2024005 has an empty result.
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
  // After 2024001 only 2024002 and 2024004 are listed: 2024003 has no date and 2024005 has no
  // result.
  const http::Response draws = http::Get(service + "2024001&lottery=pl3");
  EXPECT_EQ(draws.status, 200);
  EXPECT_EQ(draws.body,
            "<?xml version=\"1.0\"?>\n<Draws>\n"
            "  <Draw Issue=\"2024002\" Result=\"456\" DrawTime=\"2024-01-02 20:30:00\" />\n"
            "  <Draw Issue=\"2024004\" Result=\"012\" DrawTime=\"2024-01-04 20:30:00\" />\n"
            "</Draws>\n");
  // HEAD gets the same status line as GET but no body.
  const http::Response head = http::Head(service + "2024001&lottery=pl3");
  EXPECT_EQ(head.status_line, "HTTP/1.1 200 OK");
  EXPECT_TRUE(head.body.empty());
  // Nothing dated follows 2024004, so the answer is an empty Draws element.
  EXPECT_EQ(http::Get(service + "2024004").body, "<?xml version=\"1.0\"?>\n<Draws />\n");
  // Non-numeric, empty, negative, SQL-like and 19-digit issue values are each rejected with 400.
  for (const char* bad : {"x", "", "-1", "2024001%20OR%201=1", "1234567890123456789"}) {
    EXPECT_EQ(http::Get(service + bad).status, 400) << bad;
  }
  // A missing qihao parameter is a 400, while an unknown path is a 404.
  EXPECT_EQ(http::Get(server.url() + "/webservice/softqihao.aspx").status, 400);
  EXPECT_EQ(http::Head(server.url() + "/webservice/other.aspx").status, 404);
  EXPECT_EQ(http::Get(server.url() + "/").status, 404);

  const http::Response version = http::Get(server.url() + "/SoftConfig/PL3ZRNUpdate.XML");
  EXPECT_EQ(version.status, 200);
  EXPECT_NE(version.body.find("<NewVersion>1.2.3</NewVersion>"), std::string::npos);
  EXPECT_NE(version.body.find("<IsNecessaryUpdate>False</IsNecessaryUpdate>"), std::string::npos);
  // With an empty version string the version file is a 404, not a file with an empty version.
  RunningServer unversioned(served_, "");
  EXPECT_EQ(http::Get(unversioned.url() + "/SoftConfig/PL3ZRNUpdate.XML").status, 404);
}

TEST_F(DrawServerTest, UpdateCommandBringsTheServedDrawsIn) {
  // The workbench holds only 2024001. "inserted 2" counts 2024002 and 2024004, and afterwards a
  // 2024005 row with an empty result is also present. The second run finds nothing new, so every
  // counter is zero.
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
  // The program folder is pointed at db_.dir() and given a SoftInfo.xml. The first case, with no
  // --site, must then be refused for having no update server.
  SetProgramFolderForTesting(db_.dir());
  std::ofstream(db_.dir() / "Data" / "SoftInfo.xml")
      << "<SoftInfo><Version>1.0.0</Version><MainSite/><ForumSite/><StatSite/></SoftInfo>";
  // bad serves a two-digit result, page serves HTML instead of draw XML, and endless never stops,
  // so it is cut off at 32 MB.
  testing::TestHttpSite bad(testing::TestHttpSite::Xml("<D><Draw I=\"2024002\" R=\"45\"/></D>"));
  testing::TestHttpSite page(testing::TestHttpSite::Xml("<html><body>维护中</body></html>"));
  testing::RawHttpSite endless(testing::RawHttpSite::Endless());
  const struct {
    V args;
    std::string said;
  } cases[] = {
      {{}, "no update server is configured"},
      {{"--site", testing::RefusingUrl()}, "暂时无法获取最新数据，请稍后再试！"},
      {{"--site", bad.url()}, "网站提供的数据有误，暂不能更新数据！"},
      {{"--site", page.url()}, "网页"},
      {{"--site", endless.url()},
       "暂时无法获取最新数据，请稍后再试！ (the answer is larger than 32 MB)"},
      {{"--site", bad.url(), "--db", (db_.dir() / "none.db").string()}, "none.db: no such file"},
      {{"--site"}, "usage:"},
  };
  // Every failure exits 2 with its message on stderr and nothing on stdout. The final check that
  // only 2024001 is stored shows that no case wrote anything.
  for (const auto& c : cases) {
    const Outcome r = Update(c.args);
    EXPECT_EQ(r.code, 2) << c.said;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  SetProgramFolderForTesting({});
  EXPECT_EQ(db_.Column("SELECT Issue FROM Issue_3D", "Issue"), V{"2024001"});
}

TEST_F(DrawServerTest, ServeAnswersUntilInterruptedEvenWithSlowClientsConnected) {
  ServeProgram serve({"--db", served_.string(), "--port", "0"});
  ASSERT_GT(serve.pid(), 0);
  const std::string first = serve.OutLine();
  const std::size_t colon = first.find("127.0.0.1:");
  ASSERT_NE(colon, std::string::npos) << first << serve.Err();
  const std::string address = first.substr(colon, first.find('/', colon) - colon);
  const std::string url = "http://" + address;
  EXPECT_EQ(http::Get(url + "/webservice/softqihao.aspx?qihao=2024002").status, 200);

  // Clients in the middle of their heads do not hold the shutdown up.
  const int port = std::stoi(address.substr(address.find(':') + 1));
  // Eight connections each send only a request line, never the blank line that ends a head. SIGINT
  // must still stop the program within 10 seconds, with exit 0 and "stopped" as the rest of its
  // output.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 8; ++i) {
    slow.push_back(std::make_unique<RawClient>(port));
    ASSERT_TRUE(slow.back()->Send("GET /webservice/softqihao.aspx?qihao=2024001 HTTP/1.1\r\n"));
  }
  kill(serve.pid(), SIGINT);
  EXPECT_EQ(serve.ExitWithin(std::chrono::seconds(10)), 0);
  EXPECT_EQ(serve.RestOfOut(), "stopped\n");
}

TEST_F(DrawServerTest, RequestsWithBodiesOrOversizedHeadsAreRefusedAtOnce) {
  RunningServer server(served_, "1.0.0");
  const std::string line = "GET /webservice/softqihao.aspx?qihao=2024001 HTTP/1.1\r\n";
  // long_header is one 9000-byte header line; many_headers is 100 short header lines.
  std::string many_headers, long_header = "X-Long: " + std::string(9000, 'a') + "\r\n";
  for (int i = 0; i < 100; ++i) many_headers += "X-Header-" + std::to_string(i) + ": x\r\n";
  // The expected statuses: 413 for a declared gigabyte body or a huge chunk size; 431 for too many
  // or too long headers, including a head that never ends; 400 for a line without a colon, a bare
  // LF, or a Content-Length that is not plain digits. A zero Content-Length with a Host header is
  // served with 200.
  const struct {
    std::string head;
    std::string body;  // sent after the head, as far as the server takes it
    const char* status;
  } cases[] = {
      {"POST /webservice/softqihao.aspx HTTP/1.1\r\nContent-Length: 1073741824\r\n\r\n",
       std::string(1 << 20, 'b'), "413"},
      {line + "Transfer-Encoding: chunked\r\n\r\n", "40000000\r\n" + std::string(1 << 16, 'c'),
       "413"},
      {line + many_headers + "\r\n", "", "431"},
      {line + long_header + "\r\n", "", "431"},
      {line + long_header, std::string(1 << 20, 'd'), "431"},  // never ends its head
      {line + "no colon here\r\n\r\n", "", "400"},
      {line + "Host: a\nTransfer-Encoding: chunked\r\n\r\n", "", "400"},  // a bare line feed
      {line + "Content-Length: 1e9\r\n\r\n", "", "400"},
      {line + "Content-Length: 0\r\nHost: x\r\n\r\n", "", "200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head.substr(0, 60));
    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    // The results of Send are not checked: the server may close after refusing, so the body may
    // not all go out. Answer still reads the status that was sent.
    client.Send(c.head);
    client.Send(c.body);
    const std::string answer = client.Answer();
    EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + c.status)) << answer.substr(0, 80);
  }
  // Still serving.
  EXPECT_EQ(http::Get(server.url() + "/webservice/softqihao.aspx?qihao=2024001").status, 200);
}

TEST_F(DrawServerTest, SlowClientsNeitherStallOthersNorStayForever) {
  RunningServer server(served_, "1.0.0");
  // More byte-a-second clients than the server has workers, each stopped inside its head.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 24; ++i) {
    slow.push_back(std::make_unique<RawClient>(server.port()));
    ASSERT_TRUE(slow.back()->Send("GET /webservice/softqihao.aspx?qihao=2024001 HTTP/1.1\r\nHo"));
  }
  for (int i = 0; i < 3; ++i) {
    const http::Response r = http::Get(server.url() + "/webservice/softqihao.aspx?qihao=2024001");
    EXPECT_EQ(r.status, 200) << r.error;
  }
  // The head has a deadline: a client that never finishes it is told so and closed.
  for (auto& client : slow) {
    // One more byte does not complete the head. Within Answer's default 30 seconds each client
    // must get 408.
    client->Send("s");
    EXPECT_TRUE(client->Answer().starts_with("HTTP/1.1 408"));
  }
}

TEST_F(DrawServerTest, ASecondServerOnTheSamePortIsRefused) {
  RunningServer first(served_, "1.0.0");
  // Bind reports the clash by returning 0 and filling error. The program form of the same clash
  // exits 2 and names the address.
  DrawServer second(served_, "1.0.0");
  std::string error;
  EXPECT_EQ(second.Bind("127.0.0.1", first.port(), error), 0);
  EXPECT_NE(error.find("already in use"), std::string::npos) << error;

  ServeProgram serve({"--db", served_.string(), "--port", std::to_string(first.port())});
  EXPECT_EQ(serve.ExitWithin(std::chrono::seconds(20)), 2);
  const std::string said = serve.Err();
  EXPECT_NE(said.find("kelto serve: cannot listen on 127.0.0.1:" + std::to_string(first.port())),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("already in use"), std::string::npos) << said;
}

TEST_F(DrawServerTest, ADatabaseThatCannotBeReadIsNeverServedAsFine) {
  const fs::path dir = db_.dir();
  // The cases are 4096 bytes of text, a zero-length file, an SQLite file without the draw table, a
  // copy under an exclusive lock, a missing file, and a folder.
  std::ofstream(dir / "garbage.db") << std::string(4096, 'g');
  std::ofstream(dir / "empty.db");
  {
    SQLite::Database foreign((dir / "foreign.db").string(),
                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    foreign.exec("CREATE TABLE Customers(Name TEXT)");
  }
  fs::copy_file(served_, dir / "locked.db");
  // locker lives until the test ends, so the exclusive transaction it opens holds locked.db for
  // the whole loop.
  SQLite::Database locker((dir / "locked.db").string(), SQLite::OPEN_READWRITE);
  locker.exec("BEGIN EXCLUSIVE");
  locker.exec("UPDATE Issue_3D SET Result = Result");

  const struct {
    const char* file;
    const char* said;  // by `kelto serve` at start
  } cases[] = {
      {"garbage.db", "not a readable draw database"}, {"empty.db", "not a readable draw database"},
      {"foreign.db", "not a readable draw database"}, {"locked.db", "not a readable draw database"},
      {"none.db", "there is no draw database at"},    {".", "not a readable draw database"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    DrawServer server(dir / c.file, "1.0.0");
    std::string body;
    // DrawsAfter gives 500 with either value of its third argument and CheckDatabase is false, so
    // an unreadable database never produces an empty 200 answer.
    EXPECT_EQ(server.DrawsAfter("2024001", body, true), 500);
    EXPECT_EQ(server.DrawsAfter("2024001", body), 500);
    std::string error;
    EXPECT_FALSE(server.CheckDatabase(error));

    ServeProgram serve({"--db", (dir / c.file).string(), "--port", "0"});
    EXPECT_EQ(serve.ExitWithin(std::chrono::seconds(20)), 2);
    EXPECT_NE(serve.Err().find(c.said), std::string::npos);
  }
  std::string error;
  // The real served database passes the check, even with an empty version, so the check is not
  // simply always false.
  EXPECT_TRUE(DrawServer(served_, "").CheckDatabase(error)) << error;
}

}  // namespace
}  // namespace kelto::cli
