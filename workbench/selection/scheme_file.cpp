/*
 * Wraps the shared text-file reader and writer for bet-scheme files, turning a failure into a
 * message that names the path and, when the reader or writer gave one, the reason.
 */
#include "workbench/selection/scheme_file.h"

#include "common/text_file.h"

namespace kelto {

bool ReadSchemeFile(const std::filesystem::path& path, std::vector<std::string>& bets,
                    std::string& error) {
  bets.clear();
  std::string why;
  if (text::ReadTextFile(path, bets, &why)) return true;
  // Cleared again so that a failed read leaves `bets` empty, whatever the reader put in it.
  bets.clear();
  error = "无法读取文件“" + path.string() + "”" + (why.empty() ? "" : "：" + why);
  return false;
}

bool WriteSchemeFile(const std::filesystem::path& path, const std::vector<std::string>& bets,
                     std::string& error) {
  std::string why;
  if (text::WriteTextFile(path, bets, &why)) return true;
  error = "无法写入文件“" + path.string() + "”" + (why.empty() ? "" : "：" + why);
  return false;
}

}  // namespace kelto
