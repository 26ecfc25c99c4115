#pragma once

#include <span>
#include <string>
#include <string_view>

#include "database/draw_history.h"

// Draw characteristics: the per-position classes of a number against the draws before an issue
// (冷温热, 复隔中, 邻孤传, 升平降). One implementation over "the earlier draws, newest first"
// serves the row forms (a history already in memory) and the issue forms (which read that list
// through the named queries). The two history-free patterns 上下平 and 大中小 live with the
// indicators.
namespace kelto {

enum class DigitFamily {
  kColdWarmHot,              // "C=...;W=...;H=..." over the 7 newest earlier draws; 冷 温 热
  kRepeatSkipMiddle,         // "R=...;S=...;M=..." over the 2 newest; 复 隔 中
  kNeighbourIsolatedPassed,  // "N=...;A=...;P=..." against the newest; 邻 孤 传
};

// Digit-class string of a family from the earlier draws (newest first); only as many draws as the
// family reads are looked at.
std::string DigitClassString(DigitFamily family, std::span<const DrawRecord> earlier);

// Characteristic string of `number` from a digit-class string of `family`: each digit replaced by
// the class character of the field it is in ("温热冷").
std::string CharacterFromDigitClasses(DigitFamily family, std::string_view digit_classes,
                                      std::string_view number);

// Rise/flat/fall of `number` against an earlier result ("258" vs "268" gives 平升平).
std::string CompareAEL(std::string_view earlier_result, std::string_view number);

// Row forms: the history is already in memory, newest first.
std::string GetCWHCharacterFromRows(std::span<const DrawRecord> earlier, std::string_view number);
std::string GetRSMCharacterFromRows(std::span<const DrawRecord> earlier, std::string_view number);
std::string GetNAPCharacterFromRows(std::span<const DrawRecord> earlier, std::string_view number);
std::string GetAELCharacterFromRows(std::span<const DrawRecord> earlier, std::string_view number);

}  // namespace kelto
