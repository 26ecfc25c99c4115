#include "workbench/schemes/scheme_file.h"

#include "common/text.h"
#include "common/text_file.h"
#include "engine/indicators.h"

namespace kelto::schemes {

SchemeText ParseSchemeText(std::string_view gbk_bytes) {
  SchemeText scheme;
  // Bets are ASCII, so lines are judged on the raw bytes; only a skipped line would need decoding.
  for (const std::string& line : text::SplitLines(gbk_bytes)) {
    const std::string_view trimmed = text::Trim(line);
    if (trimmed.empty()) continue;
    if (IsNumber(trimmed))
      scheme.bets.emplace_back(trimmed);
    else
      ++scheme.skipped;
  }
  return scheme;
}

bool ReadSchemeFile(const std::filesystem::path& path, SchemeText& scheme, std::string* error) {
  std::string bytes;
  if (!text::ReadFileBytes(path, bytes, error)) return false;
  scheme = ParseSchemeText(bytes);
  return true;
}

bool WriteSchemeFile(const std::filesystem::path& path, const std::vector<std::string>& bets,
                     std::string* error) {
  return text::WriteTextFile(path, bets, error);
}

std::string SkippedLinesNotice(int skipped) {
  return "文件中有" + std::to_string(skipped) + "行不是三位数字的投注号码，已跳过。";
}

}  // namespace kelto::schemes
