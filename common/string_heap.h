#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/export.h"

// The one string heap every module of the process shares. An editor puts its hand-over text here
// and writes the 32-bit handle into the FileMap block; the workbench follows the handle and copies
// the text. Handle 0 is the null reference.
namespace kelto::string_heap {

KELTO_COMMON_API std::uint32_t Create(std::string_view text);
// Releases the text; releasing 0 or an unknown handle does nothing.
KELTO_COMMON_API void Release(std::uint32_t handle);
// A copy of the text; false when the handle is null or unknown.
KELTO_COMMON_API bool Get(std::uint32_t handle, std::string& text);

}  // namespace kelto::string_heap
