#include "cli/gated_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "cli/request_head.h"

namespace kelto::cli {
namespace {

using Clock = std::chrono::steady_clock;

// A real client sends its head in one packet; five seconds is plenty even over a poor line.
constexpr auto kHeadTime = std::chrono::seconds(5);
// After a refusal, what the client still sends is read and dropped for this long, so that closing
// does not reset the connection before the client has read the refusal.
constexpr auto kDrainTime = std::chrono::seconds(1);
// A whole answer (under a megabyte) must leave within this time, or the connection is dropped.
constexpr auto kWriteTime = std::chrono::seconds(10);
constexpr int kWorkers = 4;
// Connections still sending their head; past this the oldest is dropped for the newcomer.
constexpr std::size_t kMaxOpenHeads = 512;
// Whole heads waiting for a worker; past this a newcomer is told 503.
constexpr std::size_t kMaxWaiting = 256;

int MillisecondsUntil(Clock::time_point when) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now());
  return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// The request as the gate read it, served to the library as its whole input, and the socket for
// the answer.
class HeadStream : public httplib::Stream {
 public:
  HeadStream(int fd, const std::string& head) : fd_(fd), head_(head) {}

  bool is_readable() const override { return read_ < head_.size(); }
  bool is_writable() const override { return Clock::now() < deadline_; }
  ssize_t read(char* ptr, size_t size) override {
    const std::size_t n = std::min(size, head_.size() - read_);
    std::memcpy(ptr, head_.data() + read_, n);
    read_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    std::size_t sent = 0;
    while (sent < size) {
      const ssize_t n = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL);
      if (n > 0) {
        sent += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
      pollfd p{fd_, POLLOUT, 0};
      if (Clock::now() >= deadline_ || ::poll(&p, 1, MillisecondsUntil(deadline_)) <= 0) return -1;
    }
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(::getsockname, ip, port);
  }
  socket_t socket() const override { return fd_; }

 private:
  void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (get(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
      inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
      port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
      inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
      port = ntohs(v6->sin6_port);
    }
    ip = text;
  }

  int fd_;
  const std::string& head_;
  std::size_t read_ = 0;
  Clock::time_point deadline_ = Clock::now() + kWriteTime;
};

// The accepted socket goes straight to the gate: the accepting thread never waits for a client.
class InlineQueue : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

const char* ReasonOf(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 408:
      return "Request Timeout";
    case 413:
      return "Payload Too Large";
    case 431:
      return "Request Header Fields Too Large";
    default:
      return "Service Unavailable";
  }
}

struct Connection {
  int fd = -1;
  std::string head;
  Clock::time_point deadline;
  bool draining = false;  // refused: its input is dropped until the deadline or the client's close
};

}  // namespace

class GatedHttpServer::Gate {
 public:
  explicit Gate(GatedHttpServer& server) : server_(server), wake_(eventfd(0, EFD_CLOEXEC)) {
    reader_ = std::thread([this] { ReadHeads(); });
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Serve(); });
  }
  ~Gate() {
    Stop();
    ::close(wake_);
  }

  // From the accepting thread.
  void Admit(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    {
      std::lock_guard lock(mutex_);
      if (!stopping_) {
        admitted_.push_back(fd);
        fd = -1;
      }
    }
    if (fd >= 0) ::close(fd);
    Wake();
  }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_ && !reader_.joinable()) return;
      stopping_ = true;
      // An answer being written ends at once; the worker then closes the socket itself.
      for (int fd : serving_) ::shutdown(fd, SHUT_RDWR);
    }
    waiting_changed_.notify_all();
    Wake();
    if (reader_.joinable()) reader_.join();
    for (std::thread& w : workers_)
      if (w.joinable()) w.join();
    for (Connection& c : waiting_) ::close(c.fd);
    waiting_.clear();
  }

 private:
  void Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
  }

  // The gate's thread: every connection still sending its head, polled together.
  void ReadHeads() {
    std::vector<Connection> open;
    std::vector<pollfd> polled;
    for (;;) {
      polled.assign(1, pollfd{wake_, POLLIN, 0});
      Clock::time_point next = Clock::now() + std::chrono::seconds(1);
      for (const Connection& c : open) {
        polled.push_back(pollfd{c.fd, POLLIN, 0});
        next = std::min(next, c.deadline);
      }
      ::poll(polled.data(), polled.size(), MillisecondsUntil(next));
      const Clock::time_point now = Clock::now();
      std::vector<Connection> kept;
      kept.reserve(open.size());
      for (std::size_t i = 0; i < open.size(); ++i) {
        Connection& c = open[i];
        bool keep = polled[i + 1].revents == 0 || Read(c);
        if (keep && now >= c.deadline) {
          if (!c.draining) Answer(c.fd, 408);
          keep = false;
        }
        if (keep) {
          kept.push_back(std::move(c));
        } else if (c.fd >= 0) {
          ::close(c.fd);
        }
      }
      open.swap(kept);
      if (polled[0].revents) {
        std::uint64_t count;
        [[maybe_unused]] const ssize_t n = ::read(wake_, &count, sizeof count);
      }
      std::vector<int> admitted;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) {
          for (int fd : admitted_) ::close(fd);
          admitted_.clear();
          break;
        }
        admitted.swap(admitted_);
      }
      for (int fd : admitted) {
        if (open.size() >= kMaxOpenHeads) {
          ::close(open.front().fd);
          open.erase(open.begin());
        }
        open.push_back(Connection{fd, {}, now + kHeadTime, false});
      }
    }
    for (Connection& c : open) ::close(c.fd);
  }

  // Takes what the client sent. False when the connection is done with: closed by the client,
  // or handed to a worker (its socket then moved out).
  bool Read(Connection& c) {
    char buffer[4096];
    if (c.draining) {
      for (int i = 0; i < 16; ++i) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        if (n < 0) break;
      }
      return true;
    }
    const std::size_t room = kMaxRequestHeadBytes + 4 - c.head.size();
    const ssize_t n = ::recv(c.fd, buffer, std::min(sizeof buffer, room), 0);
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (n == 0) return false;
    c.head.append(buffer, static_cast<std::size_t>(n));
    switch (JudgeRequestHead(c.head)) {
      case HeadVerdict::kIncomplete:
        return true;
      case HeadVerdict::kTooLarge:
        return Refuse(c, 431);
      case HeadVerdict::kHasBody:
        return Refuse(c, 413);
      case HeadVerdict::kMalformed:
        return Refuse(c, 400);
      case HeadVerdict::kComplete:
        break;
    }
    {
      std::lock_guard lock(mutex_);
      if (waiting_.size() >= kMaxWaiting) return Refuse(c, 503);
      waiting_.push_back(std::move(c));
    }
    waiting_changed_.notify_one();
    c.fd = -1;
    return false;
  }

  bool Refuse(Connection& c, int status) {
    Answer(c.fd, status);
    ::shutdown(c.fd, SHUT_WR);
    c.draining = true;
    c.head = std::string();
    c.deadline = Clock::now() + kDrainTime;
    return true;
  }

  // A refusal is small enough for the socket's buffer: one send, no waiting.
  static void Answer(int fd, int status) {
    const std::string reason = ReasonOf(status);
    const std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                             "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                             std::to_string(reason.size() + 1) + "\r\nConnection: close\r\n\r\n" +
                             reason + "\n";
    [[maybe_unused]] const ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
  }

  // A worker: answers whole heads through the library's request processing.
  void Serve() {
    for (;;) {
      Connection c;
      {
        std::unique_lock lock(mutex_);
        waiting_changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        c = std::move(waiting_.front());
        waiting_.pop_front();
        serving_.insert(c.fd);
      }
      HeadStream stream(c.fd, c.head);
      bool closed = false;
      server_.process_request(stream, true, closed, [](httplib::Request&) {});
      {
        std::lock_guard lock(mutex_);
        serving_.erase(c.fd);
      }
      ::close(c.fd);
    }
  }

  GatedHttpServer& server_;
  const int wake_;
  std::mutex mutex_;
  std::condition_variable waiting_changed_;
  bool stopping_ = false;
  std::vector<int> admitted_;       // accepted, not yet polled
  std::deque<Connection> waiting_;  // whole heads for the workers
  std::set<int> serving_;           // sockets a worker is answering
  std::thread reader_;
  std::vector<std::thread> workers_;
};

GatedHttpServer::GatedHttpServer() : gate_(std::make_unique<Gate>(*this)) {
  new_task_queue = [] { return new InlineQueue; };
  // SO_REUSEADDR alone: a port in TIME_WAIT can be taken again, one with a listener cannot.
  set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

GatedHttpServer::~GatedHttpServer() { Shutdown(); }

int GatedHttpServer::Bind(const std::string& address, int port, std::string& error) {
  errno = 0;
  const int bound =
      port == 0 ? bind_to_any_port(address) : (bind_to_port(address, port) ? port : -1);
  if (bound <= 0) {
    const int cause = errno;
    error = "cannot listen on " + address + ":" + std::to_string(port) + ": " +
            (cause == EADDRINUSE ? "the port is already in use by another program"
             : cause != 0        ? std::strerror(cause)
                                 : "not an address of this machine");
    return 0;
  }
  // The library's backlog of five drops connections from a burst of clients; the kernel takes a
  // larger one on the same socket.
  ::listen(svr_sock_, 128);
  return bound;
}

void GatedHttpServer::Shutdown() {
  // As the library's stop(), but also before the accepting loop has started, which then never
  // does: closing the listening socket is what ends the loop.
  const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
  if (listening != INVALID_SOCKET) {
    ::shutdown(listening, SHUT_RDWR);
    ::close(listening);
  }
  gate_->Stop();
}

bool GatedHttpServer::process_and_close_socket(socket_t sock) {
  gate_->Admit(sock);
  return true;
}

}  // namespace kelto::cli
