#pragma once

#include <filesystem>
#include <memory>
#include <string>

// The draw service of a main site, for a household or a club: every workbench whose main site
// points here brings its draws up to date from one draw database.
//   HEAD/GET /webservice/softqihao.aspx?qihao=ISSUE[&lottery=pl3]
//       every drawn issue after ISSUE, oldest first, as <Draw Issue= Result= DrawTime=/> elements
//   GET /SoftConfig/PL3ZRNUpdate.XML
//       the version description the launcher reads, naming the served program's own version
// A query without a decimal issue gets 400, any other path 404; a request with a body, an
// oversized or a slow head is refused before it is read (gated_http_server.h).
namespace kelto::cli {

class GatedHttpServer;

class DrawServer {
 public:
  // `version` is the program version the launcher is told; empty means no version description.
  DrawServer(std::filesystem::path database, std::string version);
  ~DrawServer();
  DrawServer(const DrawServer&) = delete;
  DrawServer& operator=(const DrawServer&) = delete;

  // Whether the draws can be read at all: a missing file, a folder, garbage, someone else's
  // database or a lock held too long give false and the reason in `error`.
  bool CheckDatabase(std::string& error) const;
  // Binds to `address`:`port` (0: any free port). Returns the port, or 0 with `error`; a port in
  // use is never shared.
  int Bind(const std::string& address, int port, std::string& error);
  // Answers requests until Stop(); call after a successful Bind.
  bool Listen();
  // Ends Listen() and closes every open connection at once, from any thread.
  void Stop();

  // The answers, also for tests without a socket.
  // 200 with the draws after `issue`, 400 for a bad issue, 500 when the database cannot be read.
  // `status_only` (a HEAD request) checks the issue and that the draws can be read, without
  // reading them all.
  int DrawsAfter(const std::string& issue, std::string& body, bool status_only = false) const;
  std::string VersionDocument() const;

 private:
  std::filesystem::path database_;
  std::string version_;
  std::unique_ptr<GatedHttpServer> server_;
};

}  // namespace kelto::cli
