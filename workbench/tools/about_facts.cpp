/*
 * Collects the facts the about box shows and turns them into display lines. GatherAboutFacts reads
 * the installed version, asks two named queries for the draw count and the newest issue, and takes
 * the folders. AboutLines then puts a placeholder in place of any fact left empty. The two steps
 * share only the AboutFacts value, so the lines can be rebuilt without reading the database again.
 */
#include "workbench/tools/about_facts.h"

#include "common/program_folder.h"
#include "common/soft_info.h"
#include "database/named_queries.h"

namespace kelto::tools {
namespace {

std::string FirstField(T_SQLQuery& query, std::string_view column) {
  query.SetSelectCommand();
  // A query that cannot open, or that returns no row, gives an empty string; AboutLines shows that
  // as unreadable or leaves it out.
  if (!query.OpenQuery() || query.Eof()) return {};
  return std::string(query.FieldByName(column));
}

}  // namespace

AboutFacts GatherAboutFacts() {
  AboutFacts facts;
  SoftInfo info;
  std::string error;
  if (ReadInstalledSoftInfo(info, error)) facts.version = info.version;
  T_TheTotalCount count;
  facts.draw_count = FirstField(count, "HisCount");
  T_ListTopIssue newest;
  newest.Args = {"1"};
  facts.newest_issue = FirstField(newest, "Issue");
  const ProgramFolders folders = CurrentFolders();
  facts.program_folder = folders.program.string();
  // Left empty for a non-per-user setup, so AboutLines adds no data-folder line.
  if (folders.per_user) facts.data_folder = folders.data.string();
  facts.licences = {
      {"Qt 6", "GNU LGPL 3"}, {"Qt Charts", "GNU GPL 3"}, {"SQLite", "公有领域 (public domain)"},
      {"SQLiteCpp", "MIT"},   {"pugixml", "MIT"},         {"libcurl", "curl (MIT/X 派生)"},
      {"cpp-httplib", "MIT"},
  };
  return facts;
}

std::vector<std::string> AboutLines(const AboutFacts& facts) {
  auto or_unknown = [](const std::string& text) {
    return text.empty() ? std::string("未知") : text;
  };
  std::vector<std::string> lines = {
      "版本：" + or_unknown(facts.version),
      "开奖数据：" +
          (facts.draw_count.empty() ? std::string("无法读取数据库") : facts.draw_count + "期") +
          (facts.newest_issue.empty() ? std::string() : "，最新期号 " + facts.newest_issue),
      "程序目录：" + facts.program_folder,
  };
  if (!facts.data_folder.empty()) lines.push_back("数据目录：" + facts.data_folder);
  lines.insert(lines.end(), {"", "使用的程序库："});
  for (const LibraryLicence& l : facts.licences)
    lines.push_back("  " + l.library + "  " + l.licence);
  return lines;
}

}  // namespace kelto::tools
