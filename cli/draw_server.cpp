#include "cli/draw_server.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "cli/gated_http_server.h"
#include "database/draw_database.h"
#include "database/statement_texts.h"

namespace kelto::cli {
namespace {

constexpr const char* kXmlType = "text/xml; charset=utf-8";

// Drawn issues only; a draw without a date cannot be read by the workbench and is left out.
constexpr const char* kDrawsAfter =
    "SELECT Issue, Result, R_Time FROM Issue_3D WHERE Result <> '' AND R_Time <> '' AND Issue > ?1 "
    "ORDER BY Issue";

// The raw value of `key` in the request's query, split at the first '=' of each '&' part: the
// library's own parameter map keeps the last '='-separated piece of "qihao=1 OR 1=1". Nothing is
// decoded, so only a plain decimal issue passes the check that follows.
std::string RawQueryValue(const std::string& target, std::string_view key) {
  const std::size_t query = target.find('?');
  if (query == std::string::npos) return {};
  std::string_view rest = std::string_view(target).substr(query + 1);
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view part = rest.substr(0, amp);
    const std::size_t eq = part.find('=');
    if (part.substr(0, eq) == key)
      return eq == std::string_view::npos ? "" : std::string(part.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return {};
}

// Runs the draw query after `issue` on `file`, handing each row to `row` until it returns false.
// False, with the reason, when the draws cannot be read.
template <typename Row>
bool ReadDraws(const std::filesystem::path& file, std::int64_t issue, std::string& error, Row row) {
  try {
    std::unique_ptr<SQLite::Database> db = OpenDrawDatabaseForReading(file, &error);
    if (!db) return false;
    SQLite::Statement read(*db, kDrawsAfter);
    read.bind(1, static_cast<int64_t>(issue));
    while (read.executeStep())
      if (!row(read)) break;
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

std::string Serialized(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace

DrawServer::DrawServer(std::filesystem::path database, std::string version)
    : database_(std::move(database)),
      version_(std::move(version)),
      server_(std::make_unique<GatedHttpServer>()) {
  server_->Get(
      "/webservice/softqihao.aspx", [this](const httplib::Request& req, httplib::Response& res) {
        std::string body;
        // A HEAD only asks whether there is an answer: the draws are not read for it.
        res.status = DrawsAfter(RawQueryValue(req.target, "qihao"), body, req.method == "HEAD");
        res.set_content(body, res.status == 200 ? kXmlType : "text/plain; charset=utf-8");
      });
  server_->Get("/SoftConfig/PL3ZRNUpdate.XML",
               [this](const httplib::Request&, httplib::Response& res) {
                 if (version_.empty()) {
                   res.status = 404;
                   return;
                 }
                 res.set_content(VersionDocument(), kXmlType);
               });
}

DrawServer::~DrawServer() = default;

bool DrawServer::CheckDatabase(std::string& error) const {
  std::error_code ec;
  if (!std::filesystem::exists(database_, ec)) {
    error = "there is no draw database at " + database_.string();
    return false;
  }
  std::string reason;
  if (ReadDraws(database_, 0, reason, [](SQLite::Statement&) { return false; })) return true;
  error = database_.string() + " is not a readable draw database (" + reason + ")";
  return false;
}

int DrawServer::Bind(const std::string& address, int port, std::string& error) {
  return server_->Bind(address, port, error);
}

bool DrawServer::Listen() { return server_->listen_after_bind(); }

void DrawServer::Stop() { server_->Shutdown(); }

int DrawServer::DrawsAfter(const std::string& issue, std::string& body, bool status_only) const {
  if (issue.empty() || issue.front() == '-' || !statements::IsDecimalInteger(issue)) {
    body = "qihao must be a decimal issue number\n";
    return 400;
  }
  const std::int64_t after = std::stoll(issue);
  std::string error;
  if (status_only) {
    // The first row is read, so a file that opens but holds no draw table still fails.
    if (ReadDraws(database_, after, error, [](SQLite::Statement&) { return false; })) return 200;
    body = "the draw database cannot be read: " + error + "\n";
    return 500;
  }
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Draws");
  const bool read = ReadDraws(database_, after, error, [&root](SQLite::Statement& row) {
    pugi::xml_node draw = root.append_child("Draw");
    draw.append_attribute("Issue") = row.getColumn(0).getText();
    draw.append_attribute("Result") = row.getColumn(1).getText();
    draw.append_attribute("DrawTime") = row.getColumn(2).getText();
    return true;
  });
  if (!read) {
    body = "the draw database cannot be read: " + error + "\n";
    return 500;
  }
  body = Serialized(doc);
  return 200;
}

std::string DrawServer::VersionDocument() const {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("SoftUpdate");
  root.append_child("NewVersion").text() = version_.c_str();
  root.append_child("FileName").text() = "";
  root.append_child("Version").text() = version_.c_str();
  root.append_child("OtherInfo").text() = "";
  root.append_child("IsNecessaryUpdate").text() = "False";
  return Serialized(doc);
}

}  // namespace kelto::cli
