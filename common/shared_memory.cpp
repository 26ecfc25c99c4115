/*
 * Backs named blocks with POSIX shared memory whose names carry the process id, so equal names in
 * different processes never meet. A process-wide map counts open handles per name. CreateOrOpen
 * maps the block and counts it, Open refuses names with no count, and the destructor unmaps the
 * block and unlinks the object when the count drops to zero.
 */
#include "common/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace kelto {
namespace {

std::mutex g_mutex;
std::map<std::string, int> g_open_handles;  // block name -> number of open handles

std::string SystemName(const std::string& name) {
  std::string safe;
  // A POSIX shared memory name may hold only its leading slash, so a/b in process 42 becomes
  // /kelto-42-a_b.
  for (char c : name) safe += (c == '/' ? '_' : c);
  return "/kelto-" + std::to_string(::getpid()) + "-" + safe;
}

unsigned char* Map(const std::string& system_name, std::size_t size, bool create) {
  int fd = ::shm_open(system_name.c_str(), O_RDWR | (create ? O_CREAT : 0), 0600);
  if (fd < 0) return nullptr;
  struct stat st {};
  // The object grows only when it is smaller than size, and a larger existing object keeps its
  // size with just size bytes mapped.
  if (::fstat(fd, &st) != 0 || (static_cast<std::size_t>(st.st_size) < size &&
                                ::ftruncate(fd, static_cast<off_t>(size)) != 0)) {
    ::close(fd);
    return nullptr;
  }
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  // The mapping outlives the descriptor, which is why the descriptor is closed right after mmap.
  return p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
}

}  // namespace

std::unique_ptr<SharedMemoryBlock> SharedMemoryBlock::CreateOrOpen(std::string_view name,
                                                                   std::size_t size) {
  std::lock_guard lock(g_mutex);
  std::string key(name);
  unsigned char* data = Map(SystemName(key), size, true);
  if (!data) return nullptr;
  ++g_open_handles[key];
  return std::unique_ptr<SharedMemoryBlock>(new SharedMemoryBlock(key, data, size));
}

std::unique_ptr<SharedMemoryBlock> SharedMemoryBlock::Open(std::string_view name,
                                                           std::size_t size) {
  std::lock_guard lock(g_mutex);
  std::string key(name);
  if (g_open_handles.find(key) == g_open_handles.end()) return nullptr;
  unsigned char* data = Map(SystemName(key), size, false);
  if (!data) return nullptr;
  ++g_open_handles[key];
  return std::unique_ptr<SharedMemoryBlock>(new SharedMemoryBlock(key, data, size));
}

SharedMemoryBlock::~SharedMemoryBlock() {
  std::lock_guard lock(g_mutex);
  ::munmap(data_, size_);
  auto it = g_open_handles.find(name_);
  if (it != g_open_handles.end() && --it->second == 0) {
    g_open_handles.erase(it);
    ::shm_unlink(SystemName(name_).c_str());
  }
}

}  // namespace kelto
