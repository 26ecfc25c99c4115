#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/text.h"

namespace kelto::text {
namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

std::string Describe(const std::filesystem::path& path, int err) {
  return path.string() + ": " + std::strerror(err);
}

}  // namespace

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes, std::string* error) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Describe(path, errno));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int err = S_ISDIR(st.st_mode) ? EISDIR : errno ? errno : EINVAL;
    ::close(fd);
    SetError(error, Describe(path, err));
    return false;
  }
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      bytes.clear();
      SetError(error, Describe(path, err));
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

namespace {

// Every byte to `fd`; false with errno set when one could not be written.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The file a path finally names: symbolic links followed (a dangling one to the file it would
// create). The path itself when it is no link.
std::filesystem::path FollowLinks(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  std::error_code ec;
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, ec); ++hops) {
    const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
    if (ec) break;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target;
}

// A pipe, a terminal or a device is written as it is: it cannot be replaced, and renaming a file
// over it would put a plain file in its place.
bool WriteInPlace(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    SetError(error, Describe(path, errno));
    return false;
  }
  if (!WriteAll(fd, bytes)) {
    const int err = errno;
    ::close(fd);
    SetError(error, Describe(path, err));
    return false;
  }
  if (::close(fd) != 0) {
    SetError(error, Describe(path, errno));
    return false;
  }
  return true;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& link_or_file, std::string_view bytes,
                     std::string* error, Durability durability) {
  // Through a symbolic link the file it names is replaced, and the link stays a link.
  const std::filesystem::path path = FollowLinks(link_or_file);
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(path, bytes, error);

  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = dir / ("." + path.filename().string() + ".tmp" +
                                      std::to_string(::getpid()) + "." + std::to_string(++counter));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, Describe(temp, errno));
    return false;
  }
  // A replaced file keeps its permissions.
  if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    SetError(error, Describe(path, err));
    return false;
  }
  if (!WriteAll(fd, bytes)) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    SetError(error, Describe(path, err));
    return false;
  }
  if ((durability == Durability::kFlushToDisk && ::fsync(fd) != 0) || ::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    SetError(error, Describe(path, err));
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    SetError(error, Describe(path, err));
    return false;
  }
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::size_t stop = end;
    // Extra CRs before the LF (a line written with a doubled CR) belong to the line ending too.
    while (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

bool ReadTextFile(const std::filesystem::path& path, std::vector<std::string>& lines,
                  std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  lines = SplitLines(GbkToUtf8(bytes));
  return true;
}

std::string EncodeTextLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += Utf8ToGbk(line);
    out += "\r\n";
  }
  return out;
}

bool WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   std::string* error, Durability durability) {
  return WriteFileAtomic(path, EncodeTextLines(lines), error, durability);
}

}  // namespace kelto::text
