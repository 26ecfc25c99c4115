#include "workbench/schemes/scheme_file.h"

#include <algorithm>

#include "common/text.h"
#include "common/text_file.h"
#include "engine/indicators.h"

namespace kelto::schemes {

SchemeText ParseSchemeText(std::string_view gbk_bytes) {
  SchemeText scheme;
  // Files saved by other editors may start with a UTF-8 byte-order mark, which would otherwise
  // spoil the first bet.
  if (gbk_bytes.starts_with(kUtf8ByteOrderMark)) gbk_bytes.remove_prefix(kUtf8ByteOrderMark.size());
  // Bets are ASCII, so lines are judged on the raw bytes; only a skipped line would need decoding.
  // A CR alone ends a line too (old Mac files): blank lines are passed over, so CR LF reads as one
  // ending.
  std::size_t start = 0;
  while (start < gbk_bytes.size()) {
    const std::size_t end = std::min(gbk_bytes.find_first_of("\r\n", start), gbk_bytes.size());
    const std::string_view trimmed = text::Trim(gbk_bytes.substr(start, end - start));
    start = end + 1;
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
