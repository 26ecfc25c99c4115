/*
 * Wraps the shared text-file reader and writer so that a failure of either, thrown or reported,
 * returns false with a reason naming the path.
 */
#include "editors/frame/guarded_text_file.h"

#include <exception>

#include "common/text_file.h"

namespace kelto::editors {

bool ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines,
               std::string& error) {
  lines.clear();
  try {
    std::error_code ec;
    // The error-code form of is_directory keeps a failed status check from throwing, and a folder
    // is refused before the reader tries to open it.
    if (std::filesystem::is_directory(path, ec)) {
      error = path.string() + ": is a folder, not a file";
      return false;
    }
    return text::ReadTextFile(path, lines, &error);
  } catch (const std::exception& e) {
    error = path.string() + ": " + e.what();
    lines.clear();
    return false;
  }
}

bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                std::string& error) {
  try {
    return text::WriteTextFile(path, lines, &error);
  } catch (const std::exception& e) {
    error = path.string() + ": " + e.what();
    return false;
  }
}

}  // namespace kelto::editors
