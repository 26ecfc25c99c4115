#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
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
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    SetError(error, Describe(path, err));
    return false;
  }
  // A pipe or a device (/dev/null, a shell's <(...)) is read to its end, but one that never ends
  // (/dev/zero) must not take all memory: no file the program reads comes near the bound.
  const bool stream = !S_ISREG(st.st_mode);
  if (!stream) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    if (stream && bytes.size() > kMaxStreamBytes) {
      ::close(fd);
      bytes.clear();
      SetError(error, Describe(path, EFBIG));
      return false;
    }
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

// A temporary file beside `path`, created exclusively (never through a link) under a name nobody
// can guess beforehand. -1 with errno set on failure.
int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::string name = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) temporary = name;
  return fd;
}

// The descriptor a path names when it is one of the process's open files (/dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N); -1 otherwise. Such a file is written through a copy of
// the descriptor: opening it again by name fails for a socket, or for a pipe another user made.
int OpenDescriptorOf(const std::filesystem::path& path) {
  const std::string text = path.lexically_normal().string();
  if (text == "/dev/stdout") return STDOUT_FILENO;
  if (text == "/dev/stderr") return STDERR_FILENO;
  for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!text.starts_with(prefix)) continue;
    int fd = -1;
    const char* begin = text.data() + prefix.size();
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, fd);
    if (ec == std::errc() && ptr == end && ptr != begin) return fd;
  }
  return -1;
}

// The permissions a newly created file gets: 0644 less what the process's umask takes away. The
// mask is read from /proc, since setting it to read it back would race with other threads.
mode_t NewFileMode() {
  mode_t mask = 022;
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned value = 0;
    while (std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "Umask: %o", &value) == 1) {
        mask = static_cast<mode_t>(value);
        break;
      }
    }
    std::fclose(status);
  }
  return 0644 & ~mask;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& target, Durability durability)
    : durability_(durability) {
  // A pipe, a terminal or a device is written as it is: it cannot be replaced, and renaming a file
  // over it would put a plain file in its place. The path is opened as given, so that the kernel
  // follows links such as /dev/stdout to what they really name.
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    target_ = target;
    in_place_ = true;
    if (S_ISDIR(existing.st_mode)) {
      Fail(target_, EISDIR);
      return;
    }
    const int open_fd = OpenDescriptorOf(target);
    fd_ = open_fd >= 0 ? ::fcntl(open_fd, F_DUPFD_CLOEXEC, 0)
                       : ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) Fail(target_, errno);
    return;
  }
  // Through a symbolic link the file it names is replaced, and the link stays a link.
  target_ = FollowLinks(target);
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  fd_ = CreateTemporaryBeside(target_, temporary_);
  if (fd_ < 0) {
    Fail(target_, errno);
    return;
  }
  // A replaced file keeps its permissions; a new one gets the usual ones.
  if (::fchmod(fd_, exists ? existing.st_mode & 07777 : NewFileMode()) != 0) Fail(target_, errno);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void AtomicFileWriter::Fail(const std::filesystem::path& path, int err) {
  if (error_.empty()) error_ = Describe(path, err);
}

void AtomicFileWriter::Write(std::string_view bytes) {
  if (!error_.empty()) return;
  if (!WriteAll(fd_, bytes)) Fail(target_, errno);
}

bool AtomicFileWriter::Commit(std::string* error) {
  if (error_.empty()) {
    const bool flush = durability_ == Durability::kFlushToDisk && !in_place_;
    if (flush && ::fsync(fd_) != 0) Fail(target_, errno);
  }
  if (fd_ >= 0 && ::close(fd_) != 0) Fail(target_, errno);
  fd_ = -1;
  if (error_.empty() && !in_place_ && std::rename(temporary_.c_str(), target_.c_str()) != 0)
    Fail(target_, errno);
  committed_ = error_.empty();
  if (!committed_) SetError(error, error_);
  return committed_;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                     Durability durability) {
  AtomicFileWriter writer(path, durability);
  writer.Write(bytes);
  return writer.Commit(error);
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
