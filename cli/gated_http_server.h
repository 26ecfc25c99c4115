#pragma once

#include <httplib.h>

#include <memory>
#include <string>

// An httplib::Server whose connections pass a gate before any worker sees them. One thread reads
// every request head without blocking, against a deadline and the caps of request_head.h, and
// answers 408, 413, 431, 400 and 503 itself; only whole heads reach the small worker pool. A slow
// or oversized request therefore costs a socket and a few KB, never a worker. Each connection
// carries one request.
namespace kelto::cli {

class GatedHttpServer : public httplib::Server {
 public:
  GatedHttpServer();
  ~GatedHttpServer() override;

  // Binds `address`:`port` (0: any free port) without SO_REUSEPORT, so that a port another server
  // listens on is refused rather than shared. The port, or 0 with `error`.
  int Bind(const std::string& address, int port, std::string& error);
  // Stops listening, drops every open connection at once and joins the gate's threads; from any
  // thread, more than once.
  void Shutdown();

 private:
  class Gate;
  bool process_and_close_socket(socket_t sock) override;

  std::unique_ptr<Gate> gate_;
};

}  // namespace kelto::cli
