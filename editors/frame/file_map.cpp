#include "editors/frame/file_map.h"

#include <cstring>

#include "common/shared_memory.h"
#include "common/short_string.h"
#include "common/string_heap.h"
#include "common/text.h"

namespace kelto::editors {
namespace {

std::unique_ptr<SharedMemoryBlock>& KeptBlock() {
  static std::unique_ptr<SharedMemoryBlock> kept;
  return kept;
}

void WriteHandle(unsigned char* block, std::uint32_t handle) {
  for (int i = 0; i < 4; ++i)
    block[kFileMapConditionTextOffset + i] = static_cast<unsigned char>(handle >> (8 * i));
}

}  // namespace

std::string HandOverText(const ToleranceBand& band, const std::vector<std::string>& rows) {
  std::string list;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i) list += "\r\n";
    list += rows[i];
  }
  std::string text = band.on ? ToleranceItem(band.lower, band.upper) + "\r\n" : std::string();
  text += text::Trim(list);
  return text;
}

std::uint32_t ReadConditionTextHandle(const unsigned char* block) {
  std::uint32_t handle = 0;
  for (int i = 0; i < 4; ++i)
    handle |= static_cast<std::uint32_t>(block[kFileMapConditionTextOffset + i]) << (8 * i);
  return handle;
}

FileMapView::FileMapView() = default;
FileMapView::~FileMapView() = default;

bool FileMapView::Open() {
  block_ = SharedMemoryBlock::CreateOrOpen(kFileMapName, kFileMapSize);
  return block_ != nullptr;
}

void FileMapView::Fill(std::string_view caption, const ToleranceBand& band,
                       const std::vector<std::string>& rows) {
  if (!block_) return;
  unsigned char* data = block_->data();
  const ShortString counted = ShortString::FromUtf8(caption);
  data[0] = counted.length;
  std::memcpy(data + 1, counted.data, counted.length);

  const std::uint32_t old_handle = ReadConditionTextHandle(data);
  WriteHandle(data, string_heap::Create(HandOverText(band, rows)));
  string_heap::Release(old_handle);

  data[kFileMapToleranceOnOffset] = band.on ? 1 : 0;
  data[kFileMapToleranceMinOffset] = static_cast<unsigned char>(band.lower & 0xFF);
  data[kFileMapToleranceMaxOffset] = static_cast<unsigned char>(band.upper & 0xFF);
}

void FileMapView::Close() { block_.reset(); }

void FileMapView::KeepOpen() {
  if (block_) KeptBlock() = std::move(block_);
}

}  // namespace kelto::editors
