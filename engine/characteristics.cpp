#include "engine/characteristics.h"

#include <array>

#include "engine/indicators.h"

namespace kelto {
namespace {

struct FamilyText {
  std::size_t draws;                 // how many earlier draws the family reads
  std::array<const char*, 3> keys;   // field prefixes, in order
  std::array<const char*, 3> words;  // class characters of the first, second, third field
};

const FamilyText& Text(DigitFamily family) {
  static const FamilyText kCwh{7, {"C=", ";W=", ";H="}, {"冷", "温", "热"}};
  static const FamilyText kRsm{2, {"R=", ";S=", ";M="}, {"复", "隔", "中"}};
  static const FamilyText kNap{1, {"N=", ";A=", ";P="}, {"邻", "孤", "传"}};
  switch (family) {
    case DigitFamily::kColdWarmHot:
      return kCwh;
    case DigitFamily::kRepeatSkipMiddle:
      return kRsm;
    case DigitFamily::kNeighbourIsolatedPassed:
      break;
  }
  return kNap;
}

bool Contains(std::string_view result, char digit) {
  return result.find(digit) != std::string_view::npos;
}

// Class index (0, 1, 2 = first, second, third field) of every digit 0-9.
std::array<int, 10> Classify(DigitFamily family, std::span<const DrawRecord> earlier) {
  std::array<int, 10> cls{};
  const std::size_t n = earlier.size() < Text(family).draws ? earlier.size() : Text(family).draws;
  switch (family) {
    case DigitFamily::kColdWarmHot: {
      // Each draw adds at most one to a digit: the count is the number of draws it came up in.
      std::array<int, 10> count{};
      for (std::size_t i = 0; i < n; ++i) {
        std::array<bool, 10> seen{};
        for (char c : earlier[i].result)
          if (c >= '0' && c <= '9' && !seen[c - '0']) seen[c - '0'] = true, ++count[c - '0'];
      }
      for (int d = 0; d < 10; ++d) cls[d] = count[d] >= 3 ? 2 : count[d] == 2 ? 1 : 0;
      break;
    }
    case DigitFamily::kRepeatSkipMiddle:
      for (int d = 0; d < 10; ++d) {
        char c = static_cast<char>('0' + d);
        cls[d] = n > 0 && Contains(earlier[0].result, c)   ? 0
                 : n > 1 && Contains(earlier[1].result, c) ? 1
                                                           : 2;
      }
      break;
    case DigitFamily::kNeighbourIsolatedPassed:
      // Equality with any digit of the previous result wins over being a neighbour; 0 and 9 are not
      // neighbours. Without a previous draw every digit is isolated.
      for (int d = 0; d < 10; ++d) {
        cls[d] = 1;
        if (n == 0) continue;
        std::string_view prev = earlier[0].result;
        if (Contains(prev, static_cast<char>('0' + d))) {
          cls[d] = 2;
          continue;
        }
        for (char c : prev)
          if (c >= '0' && c <= '9' && (c - '0' == d + 1 || c - '0' == d - 1)) cls[d] = 0;
      }
      break;
  }
  return cls;
}

}  // namespace

std::string DigitClassString(DigitFamily family, std::span<const DrawRecord> earlier) {
  const std::array<int, 10> cls = Classify(family, earlier);
  std::string out;
  for (int field = 0; field < 3; ++field) {
    out += Text(family).keys[field];
    for (int d = 0; d < 10; ++d)
      if (cls[d] == field) out += static_cast<char>('0' + d);
  }
  return out;
}

std::string CharacterFromDigitClasses(DigitFamily family, std::string_view digit_classes,
                                      std::string_view number) {
  // Read the fields back by position, whatever their letters say.
  std::array<std::string_view, 3> fields;
  std::size_t start = 0;
  for (int f = 0; f < 3; ++f) {
    std::size_t end = digit_classes.find(';', start);
    std::string_view field = digit_classes.substr(
        start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::size_t eq = field.find('=');
    fields[f] = eq == std::string_view::npos ? std::string_view() : field.substr(eq + 1);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::string out;
  for (char c : number.substr(0, 3)) {
    for (int f = 0; f < 3; ++f) {
      if (Contains(fields[f], c)) {
        out += Text(family).words[f];
        break;
      }
    }
  }
  return out;
}

std::string CompareAEL(std::string_view earlier_result, std::string_view number) {
  std::string out;
  for (std::size_t i = 0; i < 3 && i < earlier_result.size() && i < number.size(); ++i)
    out += earlier_result[i] > number[i] ? "降" : earlier_result[i] == number[i] ? "平" : "升";
  return out;
}

std::string GetCWHCharacterFromRows(std::span<const DrawRecord> earlier, std::string_view number) {
  return CharacterFromDigitClasses(DigitFamily::kColdWarmHot,
                                   DigitClassString(DigitFamily::kColdWarmHot, earlier), number);
}

std::string GetRSMCharacterFromRows(std::span<const DrawRecord> earlier, std::string_view number) {
  return CharacterFromDigitClasses(DigitFamily::kRepeatSkipMiddle,
                                   DigitClassString(DigitFamily::kRepeatSkipMiddle, earlier),
                                   number);
}

std::string GetNAPCharacterFromRows(std::span<const DrawRecord> earlier, std::string_view number) {
  return CharacterFromDigitClasses(DigitFamily::kNeighbourIsolatedPassed,
                                   DigitClassString(DigitFamily::kNeighbourIsolatedPassed, earlier),
                                   number);
}

std::string GetAELCharacterFromRows(std::span<const DrawRecord> earlier, std::string_view number) {
  // Without a previous draw there is nothing to rise or fall against: an empty text.
  if (earlier.empty()) return {};
  return CompareAEL(earlier[0].result, number);
}

}  // namespace kelto
