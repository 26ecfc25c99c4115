#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/export.h"

// Text files as the program exchanges them: GBK, lines ended by CR LF, no byte-order mark. Readers
// accept LF alone too. Lines are handed in and out as UTF-8.
namespace kelto::text {

// Reads the whole file as raw bytes. False (and `error` set, when given) if it cannot be read.
KELTO_COMMON_API bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes,
                                    std::string* error = nullptr);

// How hard a replacement insists that the new bytes reached the disk before the rename. Flushing
// costs several milliseconds; the working file that is rewritten at every commit point only needs
// the rename, which already guarantees that readers see the old file or the new one, never a mix.
enum class Durability { kFlushToDisk, kReplaceOnly };

// Replaces the file with `bytes` atomically: the bytes go to a temporary file beside it and the
// temporary is renamed over the target, so a crash or a full disk never leaves a half-written file
// behind (a failed write removes the temporary and leaves the old file as it was). A replaced file
// keeps its permissions; a symbolic link is followed and the file it names is replaced beside
// itself; what is not a regular file (a pipe, a device) is written directly, since it cannot be
// replaced.
KELTO_COMMON_API bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                      std::string* error = nullptr,
                                      Durability durability = Durability::kFlushToDisk);

// Splits decoded text into lines at CR LF or LF; a final line without ending is kept, a final empty
// line after the last ending is not.
KELTO_COMMON_API std::vector<std::string> SplitLines(std::string_view text);

// Reads a GBK text file into UTF-8 lines.
KELTO_COMMON_API bool ReadTextFile(const std::filesystem::path& path,
                                   std::vector<std::string>& lines, std::string* error = nullptr);

// Joins UTF-8 lines, each ended by CR LF, as GBK bytes.
KELTO_COMMON_API std::string EncodeTextLines(const std::vector<std::string>& lines);

// Writes UTF-8 lines as a GBK text file with CR LF endings, atomically.
KELTO_COMMON_API bool WriteTextFile(const std::filesystem::path& path,
                                    const std::vector<std::string>& lines,
                                    std::string* error = nullptr,
                                    Durability durability = Durability::kFlushToDisk);

}  // namespace kelto::text
