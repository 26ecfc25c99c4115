#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "common/export.h"

// Named shared-memory blocks (FileMap, GuideMap) between the workbench and its modules. A block
// lives while at least one handle to it is open, like a named mapping on the desktop platform: the
// writer keeps its handle open so that the reader can open the block by name, and the block
// disappears with the last handle. Names are scoped to the process (the modules run inside it); the
// bytes live in POSIX shared memory.
namespace kelto {

class KELTO_COMMON_API SharedMemoryBlock {
 public:
  // Opens the block `name`, creating it zero-filled with `size` bytes when it does not exist.
  static std::unique_ptr<SharedMemoryBlock> CreateOrOpen(std::string_view name, std::size_t size);
  // Opens an existing block; null when no handle to a block of that name is open.
  static std::unique_ptr<SharedMemoryBlock> Open(std::string_view name, std::size_t size);

  ~SharedMemoryBlock();
  SharedMemoryBlock(const SharedMemoryBlock&) = delete;
  SharedMemoryBlock& operator=(const SharedMemoryBlock&) = delete;

  unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  SharedMemoryBlock(std::string name, unsigned char* data, std::size_t size)
      : name_(std::move(name)), data_(data), size_(size) {}
  std::string name_;
  unsigned char* data_;
  std::size_t size_;
};

}  // namespace kelto
