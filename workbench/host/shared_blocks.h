#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/module_contract.h"

// Reading the two named blocks modules leave for the workbench (layouts in
// common/module_contract.h). Each read opens the block by name, copies what it needs and closes its
// handle at once; an absent block reads as nullopt.
namespace kelto {

// The hand-over text `ConditionText` refers to (UTF-8, as the editors put it into the string heap).
// A null or released reference reads as an empty text.
std::optional<std::string> ReadFileMapConditionText();

struct GuideBlock {
  std::string tag;                // UTF-8
  std::string payload;            // UTF-8
  std::size_t payload_bytes = 0;  // the counted string's own length, in GBK bytes
};
std::optional<GuideBlock> ReadGuideMap();

}  // namespace kelto
