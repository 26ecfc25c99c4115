#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Web sites on loopback for the HTTP tests: a scripted one answering every path with a handler,
// one that accepts connections and never answers, and a port where nothing listens.
namespace kelto::testing {

class TestHttpSite {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit TestHttpSite(Handler handler) : handler_(std::move(handler)) {
    auto record_and_answer = [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(req.method + " " + req.target);
      }
      handler_(req, res);
    };
    server_.Get(".*", record_and_answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop runs would be missed and the loop would never end: wait for it.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~TestHttpSite() {
    server_.stop();
    thread_.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // "HEAD /path?query", "GET ..." in the order they came.
  std::vector<std::string> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  // Answers every GET (and HEAD) with `body` as XML.
  static Handler Xml(std::string body) {
    return [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "text/xml");
    };
  }

 private:
  Handler handler_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
};

// A socket listening on a free loopback port; the port chosen is written to `port`.
inline int ListenOnLoopback(int backlog, int* port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(fd, backlog);
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  *port = ntohs(address.sin_port);
  return fd;
}

// A socket that listens but never accepts: the kernel completes the connection, and the request
// then waits for an answer that never comes.
class SilentSite {
 public:
  SilentSite() { fd_ = ListenOnLoopback(4, &port_); }
  ~SilentSite() { close(fd_); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A site that answers each connection with bytes of its own making, for answers no HTTP library
// would send: `answer` gets the socket and the request's method after its head was read, and
// writes what it likes. Connections are taken one at a time.
class RawHttpSite {
 public:
  using Answer = std::function<void(int fd, const std::string& method)>;

  explicit RawHttpSite(Answer answer) : answer_(std::move(answer)) {
    fd_ = ListenOnLoopback(8, &port_);
    thread_ = std::thread([this] {
      for (int client; (client = accept(fd_, nullptr, nullptr)) >= 0; close(client)) {
        std::string head;
        char c;
        while (head.find("\r\n\r\n") == std::string::npos && recv(client, &c, 1, 0) == 1) head += c;
        answer_(client, head.substr(0, head.find(' ')));
      }
    });
  }
  // Answers every request with `status_line`, a length and, for a GET, `body`.
  static Answer Fixed(std::string status_line, std::string body) {
    return [status_line = std::move(status_line), body = std::move(body)](
               int fd, const std::string& method) {
      const std::string text = status_line + "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + (method == "GET" ? body : "");
      send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    };
  }
  // A HEAD gets 200 OK; a GET gets an answer that never ends, sent as fast as it is read.
  static Answer Endless() {
    return [](int fd, const std::string& method) {
      const std::string head = method == "GET" ? "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"
                                               : "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
      send(fd, head.data(), head.size(), MSG_NOSIGNAL);
      const std::string chunk(method == "GET" ? 1 << 20 : 0, 'x');
      while (!chunk.empty() && send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
      }
    };
  }
  ~RawHttpSite() {
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  Answer answer_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// A loopback address where nothing listens: a port that was free a moment ago.
inline std::string RefusingUrl() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace kelto::testing
