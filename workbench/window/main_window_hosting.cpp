// The workbench's side of module hosting: the message hook's actions for the editor families, the
// guide steps and "SetState".
#include "common/messages.h"
#include "workbench/host/guide_steps.h"
#include "workbench/host/module_calls.h"
#include "workbench/host/shared_blocks.h"
#include "workbench/window/main_window.h"
#include "workbench/window/message_hook.h"

namespace kelto {

void TKelto3DMianFrm::InstallHook() {
  hook_ = new MessageHook(this);
  // What a message did to a row is committed at once: the return to the window reloads ~Temp.ksx,
  // which still holds the row as it was before the editor opened (on, with its old text), and
  // would otherwise undo a cancel or a hand-over that arrived before the reload.
  auto commit = [this] {
    session_.SaveTemp();
    Render();
  };
  for (const RowModule& m : RowModules()) {
    const int row = m.row;
    hook_->On(m.base, [this, row, commit] {
      if (std::optional<std::string> text = ReadFileMapConditionText()) {
        fields_.HandOver(panel_, row, std::move(*text));
        commit();
      }
    });
    hook_->On(m.cancel, [this, row, commit] {
      fields_.Cancel(panel_, row);
      commit();
    });
    hook_->On(m.null, [this, row, commit] {
      fields_.Null(panel_, row);
      commit();
    });
  }
  for (const GuideModule& g : GuideModules()) {
    const GuideModule* module = &g;
    auto open = [this, module] { HostModule([&] { return CallGuideModule(*module, &host_); }); };
    hook_->On(g.message, open);
    if (!g.null_message.empty()) hook_->On(g.null_message, open);
  }
  hook_->On("SetState", [this] { OnSetState(); });
}

void TKelto3DMianFrm::OnSetState() {
  std::optional<GuideBlock> block = ReadGuideMap();
  if (!block) return;
  if (ApplyGuideBlock(panel_, block->tag, block->payload, block->payload_bytes)) Render();
}

}  // namespace kelto
