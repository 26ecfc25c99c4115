#include <pthread.h>
#include <signal.h>

#include <string>
#include <thread>

#include "cli/command.h"
#include "cli/draw_server.h"
#include "common/soft_info.h"
#include "database/database_path.h"
#include "database/statement_texts.h"

namespace kelto::cli {
namespace {

constexpr const char* kUsage = "usage: kelto serve [--db PATH] [--port N] [--bind ADDR]\n";

// SIGINT and SIGTERM are taken by a sigwait in the calling thread rather than a handler, so that
// stopping the server never runs inside a signal handler. The mask is set before the server's
// threads start, which inherit it, and restored afterwards.
class StopSignals {
 public:
  StopSignals() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGINT);
    sigaddset(&set_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set_, &previous_);
  }
  ~StopSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  int Wait() {
    int signal = 0;
    sigwait(&set_, &signal);
    return signal;
  }

 private:
  sigset_t set_;
  sigset_t previous_;
};

}  // namespace

int RunServe(CommandContext& ctx) {
  std::string db, bind = "127.0.0.1";
  int port = 8080;
  for (std::size_t i = 0; i < ctx.args.size(); ++i) {
    const std::string& a = ctx.args[i];
    const bool has_value = i + 1 < ctx.args.size();
    if (a == "--db" && has_value) {
      db = ctx.args[++i];
    } else if (a == "--bind" && has_value) {
      bind = ctx.args[++i];
    } else if (a == "--port" && has_value && statements::IsDecimalInteger(ctx.args[i + 1]) &&
               ctx.args[i + 1].size() <= 5 && std::stoi(ctx.args[i + 1]) >= 0 &&
               std::stoi(ctx.args[i + 1]) <= 65535) {
      port = std::stoi(ctx.args[++i]);
    } else {
      ctx.err << kUsage;
      return 2;
    }
  }
  ScopedDataBasePath chosen(db);
  SoftInfo info;
  std::string error;
  if (!ReadInstalledSoftInfo(info, error)) {
    ctx.err << "kelto serve: " << error << "; the version description is not served\n";
  }

  StopSignals signals;
  DrawServer server(DataBasePath(), info.version);
  const int bound = server.Bind(bind, port, error);
  if (bound == 0) {
    ctx.err << "kelto serve: " << error << '\n';
    return 1;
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

}  // namespace kelto::cli
