#pragma once

#include <cstdint>
#include <string_view>

#include "common/host.h"
#include "editors/frame/editor_frame.h"
#include "ui/modal_form.h"

// The body of every editor's module entry: the editor shown modally over the host's window; its
// modal result, or 0 after an error inside (reported naming `module`).
namespace kelto::editors {

template <typename Form>
std::int32_t RunEditorModally(std::string_view module, HostApplication* host) {
  const HostBetList bets(host);
  return ui::RunFormModally<Form>(module, host);
}

}  // namespace kelto::editors
