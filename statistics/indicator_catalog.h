#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/draw_history.h"

// The indicators the statistics count: what a draw (or a bet) is under each of them, and every
// value an indicator can take, in the order the tables list them. A value is known by its index
// into that list, so a table is one counter per value.
namespace kelto::stats {

enum class IndicatorId {
  kSum,                      // 和值 0-27
  kSpan,                     // 跨度 0-9
  kAc,                       // AC值 1-3
  kOddEven,                  // 奇偶型
  kBigSmall,                 // 大小型
  kPrimeComposite,           // 质合型
  kRoad012,                  // 012路
  kShape,                    // 形态: 豹子, 组三, 组六
  kColdWarmHot,              // 冷温热, against the seven draws before
  kRepeatSkipMiddle,         // 复隔中, against the two draws before
  kNeighbourIsolatedPassed,  // 邻孤传, against the draw before
  kRiseFlatFall,             // 升平降, against the draw before
};

struct Indicator {
  IndicatorId id;
  std::string_view name;
  bool from_history;  // a characteristic that depends on the draws before
  std::vector<std::string> values;
};

// Every indicator, in the order the tables show them.
std::span<const Indicator> Indicators();
const Indicator& IndicatorOf(IndicatorId id);

// The value index of a three-digit number under a history-free indicator; -1 for a history
// indicator or a text that is not a number.
int NumberValueIndex(IndicatorId id, std::string_view number);

// The value index of a characteristic string ("冷温热") under a history indicator; -1 when the
// text is not one of its values.
int CharacteristicValueIndex(IndicatorId id, std::string_view characteristic);

// The characteristic a draw carries under a history indicator: the stored string when there is one,
// else computed from `earlier` (the draws before it, newest first).
std::string DrawCharacteristic(IndicatorId id, const DrawRecord& draw,
                               std::span<const DrawRecord> earlier);

// The characteristic of a bet for the coming draw: `history` is every draw so far, newest first.
std::string BetCharacteristic(IndicatorId id, std::string_view bet,
                              std::span<const DrawRecord> history);

}  // namespace kelto::stats
