#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/export.h"

// Text files as the program exchanges them: GBK, lines ended by CR LF, no byte-order mark. Readers
// accept LF alone too. Lines are handed in and out as UTF-8.
namespace kelto::text {

// Reads the whole file as raw bytes: a regular file, or a pipe or device read to its end (at most
// kMaxStreamBytes). False (and `error` set, when given) if it cannot be read or is a folder.
inline constexpr std::size_t kMaxStreamBytes = std::size_t{256} << 20;
KELTO_COMMON_API bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes,
                                    std::string* error = nullptr);

// How hard a replacement insists that the new bytes reached the disk before the rename. Flushing
// costs several milliseconds; the working file that is rewritten at every commit point only needs
// the rename, which already guarantees that readers see the old file or the new one, never a mix.
enum class Durability { kFlushToDisk, kReplaceOnly };

// The one writer of every file the program replaces: the bytes go to a temporary file beside the
// target and the temporary is renamed over it on Commit, so a crash or a full disk never leaves a
// half-written file behind (a failed or abandoned write removes the temporary and leaves the old
// file as it was). The temporary is created exclusively under an unpredictable name, so nothing
// planted beside the target (a link, a file) is written through or replaced. A replaced file keeps
// its permissions; a symbolic link at the target is followed and the file it names is replaced
// beside itself; what is not a regular file (a pipe, a device, /dev/stdout) is written directly,
// since it cannot be replaced. Bytes may be written in pieces: a long report never has to be held
// whole.
class KELTO_COMMON_API AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::filesystem::path& target,
                            Durability durability = Durability::kFlushToDisk);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Appends; after the first failure the rest is dropped and Commit reports it.
  void Write(std::string_view bytes);
  // Puts the written bytes in place. False with the reason in `error` (when given).
  bool Commit(std::string* error = nullptr);

 private:
  void Fail(const std::filesystem::path& path, int err);

  std::filesystem::path target_, temporary_;
  Durability durability_;
  int fd_ = -1;
  bool in_place_ = false;
  bool committed_ = false;
  std::string error_;
};

// Replaces the file with `bytes` through an AtomicFileWriter.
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
