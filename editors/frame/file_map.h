#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editors/frame/filter_entry.h"

namespace kelto {
class SharedMemoryBlock;
}

// The named block "FileMap" through which an editor hands its conditions to the workbench:
//   offset   0  256 bytes  Caption        counted string, GBK (the section key: length 8 + 8 bytes)
//   offset 256    4 bytes  ConditionText  handle into the shared string heap (0 = none),
//   little-endian offset 260    1 byte   ToleranceOn    1 when the band is ticked offset 261    1
//   byte   ToleranceMin   lower bound modulo 256 offset 262    1 byte   ToleranceMax   upper bound
//   modulo 256
// The heap text behind ConditionText is UTF-8, like every text inside the program: the band line
// (if ticked) and the conditions, one per line, joined by CR LF without a final line break.
namespace kelto::editors {

inline constexpr std::string_view kFileMapName = "FileMap";
inline constexpr std::size_t kFileMapSize = 264;
inline constexpr std::size_t kFileMapConditionTextOffset = 256;
inline constexpr std::size_t kFileMapToleranceOnOffset = 260;
inline constexpr std::size_t kFileMapToleranceMinOffset = 261;
inline constexpr std::size_t kFileMapToleranceMaxOffset = 262;

// The hand-over text the workbench shows in the row's condition field.
std::string HandOverText(const ToleranceBand& band, const std::vector<std::string>& rows);

// The ConditionText handle stored in a mapped block.
std::uint32_t ReadConditionTextHandle(const unsigned char* block);

// An editor form's handle on the block: empty until Open.
class FileMapView {
 public:
  FileMapView();
  ~FileMapView();
  FileMapView(const FileMapView&) = delete;
  FileMapView& operator=(const FileMapView&) = delete;

  // Creates the block, or opens it with its old contents when another handle keeps it. False (and
  // no block) when it cannot be created.
  bool Open();
  bool is_open() const { return block_ != nullptr; }

  // Writes caption, hand-over text and band. The text replaces the block's previous one, which is
  // released. Nothing happens without an open block.
  void Fill(std::string_view caption, const ToleranceBand& band,
            const std::vector<std::string>& rows);

  // Closes this handle (the block itself lives on while another handle is open).
  void Close();

  // After a confirm the block must outlive the form until the workbench has read it: the handle
  // moves to a keeper that lives as long as the module, replacing the handle an earlier confirm
  // kept.
  void KeepOpen();

 private:
  std::unique_ptr<SharedMemoryBlock> block_;
};

}  // namespace kelto::editors
