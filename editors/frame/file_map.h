#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/module_contract.h"
#include "editors/frame/filter_entry.h"

namespace kelto {
class SharedMemoryBlock;
}

// The editor's side of the named block "FileMap" (layout in common/module_contract.h), through
// which an editor hands its conditions to the workbench.
namespace kelto::editors {

// The hand-over text the workbench shows in the row's condition field.
std::string HandOverText(const ToleranceBand& band, const std::vector<std::string>& rows);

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
