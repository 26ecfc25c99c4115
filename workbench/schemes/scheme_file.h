#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Scheme files: one bet a line, GBK, CR LF, no heading. The workbench, the group editor and `kelto`
// read them with this one reader, so a line that is not a bet is treated alike everywhere: it is
// left out and counted, never put into a bet list.
namespace kelto::schemes {

struct SchemeText {
  std::vector<std::string> bets;  // in file order, duplicates kept
  int skipped = 0;                // lines that held something other than a three-digit bet
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The bets of a scheme file's bytes. A leading UTF-8 byte-order mark is skipped; lines end at CR
// LF, LF or CR; blanks around a bet are dropped; blank lines are passed over without counting.
SchemeText ParseSchemeText(std::string_view gbk_bytes);

// False with `error` set when the file cannot be read.
bool ReadSchemeFile(const std::filesystem::path& path, SchemeText& scheme,
                    std::string* error = nullptr);

// The bets, one a line, replacing the file atomically.
bool WriteSchemeFile(const std::filesystem::path& path, const std::vector<std::string>& bets,
                     std::string* error = nullptr);

// The notice after reading a file with skipped lines.
std::string SkippedLinesNotice(int skipped);

}  // namespace kelto::schemes
