/*
 * Writes an editor's confirmed conditions into the shared block the workbench reads. Confirm opens
 * a view and fills it, then either hands it to the module-lifetime keeper or closes it.
 */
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

}  // namespace

// Rows are joined with CRLF and the joined list is trimmed; an active band adds its item line
// first. Band 1..3 with rows a and b gives E|1-3, CRLF, a, CRLF, b.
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
  data[kFileMapCaptionOffset] = counted.length;
  std::memcpy(data + kFileMapCaptionOffset + 1, counted.data, counted.length);

  // The block's handle is switched to the new text before the old text is released.
  const std::uint32_t old_handle = ReadFileMapConditionTextHandle(data);
  WriteFileMapConditionTextHandle(data, string_heap::Create(HandOverText(band, rows)));
  string_heap::Release(old_handle);

  data[kFileMapToleranceOnOffset] = band.on ? 1 : 0;
  // Only the low byte of each bound is stored.
  data[kFileMapToleranceMinOffset] = static_cast<unsigned char>(band.lower & 0xFF);
  data[kFileMapToleranceMaxOffset] = static_cast<unsigned char>(band.upper & 0xFF);
}

void FileMapView::Close() { block_.reset(); }

void FileMapView::KeepOpen() {
  if (block_) KeptBlock() = std::move(block_);
}

}  // namespace kelto::editors
