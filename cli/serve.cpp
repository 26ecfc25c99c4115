#include <pthread.h>
#include <signal.h>

#include <optional>
#include <string>
#include <thread>

#include "cli/command.h"
#include "cli/command_parser.h"
#include "cli/draw_server.h"
#include "common/soft_info.h"
#include "common/text.h"
#include "database/database_path.h"

namespace kelto::cli {
namespace {

// SIGINT and SIGTERM are taken by a sigwait in the calling thread rather than a handler, so that
// stopping the server never runs inside a signal handler. The mask is set before the server's
// threads start, which inherit it. Once the first signal is taken the calling thread unblocks
// them again: a second Ctrl+C during the shutdown ends the program at once.
class StopSignals {
 public:
  StopSignals() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGINT);
    sigaddset(&set_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set_, &previous_);
  }
  ~StopSignals() { Release(); }
  int Wait() {
    int signal = 0;
    sigwait(&set_, &signal);
    Release();
    return signal;
  }

 private:
  void Release() {
    if (released_) return;
    released_ = true;
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }

  sigset_t set_;
  sigset_t previous_;
  bool released_ = false;
};

constexpr Option kOptions[] = {
    {"port", "N", "the TCP port, 0 for any free one", Option::Need::kOptional, "8080"},
    {"bind", "ADDR", "the address to listen on", Option::Need::kOptional, "127.0.0.1"},
};

int RunServe(const ParsedOptions& options, CommandContext& ctx);

}  // namespace

constexpr Command kServeCommand{
    "serve",
    "answer the workbench's draw updates and version checks over HTTP (default "
    "127.0.0.1:8080)",
    {},
    kOptions,
    kDatabaseOptions,
    RunServe};

namespace {

int RunServe(const ParsedOptions& options, CommandContext& ctx) {
  const std::string bind = options.Value("bind");
  const std::optional<int> port = text::ParseDecimal<int>(options.Value("port"));
  if (!port || *port < 0 || *port > 65535)
    return UsageError(kServeCommand, ctx.err, "--port takes 0 to 65535");
  ScopedDataBasePath chosen(options.Value("db"));
  SoftInfo info;
  std::string error;
  if (!ReadSoftInfo(SoftInfoPath(), info, error)) {
    ctx.err << "kelto serve: " << error << "; the version description is not served\n";
  }

  StopSignals signals;
  DrawServer server(DataBasePath(), info.version);
  if (!server.CheckDatabase(error)) {
    ctx.err << "kelto serve: " << error << '\n';
    return 2;
  }
  const int bound = server.Bind(bind, *port, error);
  if (bound == 0) {
    ctx.err << "kelto serve: " << error << '\n';
    return 2;
  }
  std::thread listener([&server] { server.Listen(); });
  ctx.out << "serving the draws of " << DataBasePath().string() << " on http://" << bind << ':'
          << bound << "/ (Ctrl+C stops)" << std::endl;
  signals.Wait();
  server.Stop();
  listener.join();
  ctx.out << "stopped" << std::endl;
  return 0;
}

}  // namespace
}  // namespace kelto::cli
