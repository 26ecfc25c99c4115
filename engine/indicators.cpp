/*
 * Computes the per-number indicators that condition tests compare: counts, sums, spans,
 * remainders, per-position pattern texts and digit-set checks on three-digit numbers. Each public
 * indicator first checks that the text is exactly three decimal digits. Otherwise it returns a
 * sentinel: -1 for counts, an empty string for texts and false for checks. The digit helpers in
 * the anonymous namespace assume that check has already passed.
 */
#include "engine/indicators.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/text.h"

namespace kelto {
namespace {

// Reads digit i as a value; callers check IsNumber first.
int D(std::string_view number, int i) { return number[i] - '0'; }

bool IsOdd(int d) { return d % 2 == 1; }
bool IsBig(int d) { return d >= 5; }
// Here the digits 1, 2, 3, 5 and 7 count as prime, and every other digit counts as composite.
bool IsPrime(int d) { return d == 1 || d == 2 || d == 3 || d == 5 || d == 7; }

// Joins one classification text per digit; for 905 with the big/small classifier this gives 大小大.
template <typename Classify>
std::string PerPosition(std::string_view number, Classify classify) {
  if (!IsNumber(number)) return {};
  std::string out;
  for (int i = 0; i < 3; ++i) out += classify(D(number, i));
  return out;
}

// The matching count set against the rest of the three digits, e.g. 2 gives "2:1".
std::string Ratio(int count) { return std::to_string(count) + ":" + std::to_string(3 - count); }

}  // namespace

// Entry i holds i as three digits with leading zeros, e.g. 7 as "007".
std::vector<std::string> AllNumbers() {
  std::vector<std::string> all;
  all.reserve(1000);
  for (int i = 0; i < 1000; ++i)
    all.push_back({static_cast<char>('0' + i / 100), static_cast<char>('0' + i / 10 % 10),
                   static_cast<char>('0' + i % 10)});
  return all;
}

bool IsDigitText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Text is sorted only when it is all digits after trimming; any other text is returned unchanged
// and untrimmed.
std::string SortDigitText(std::string_view text) {
  std::string_view trimmed = text::Trim(text);
  if (!IsDigitText(trimmed)) return std::string(text);
  std::string sorted(trimmed);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

bool IsNumber(std::string_view number) { return number.size() == 3 && IsDigitText(number); }

int OddCount(std::string_view number) {
  if (!IsNumber(number)) return -1;
  return IsOdd(D(number, 0)) + IsOdd(D(number, 1)) + IsOdd(D(number, 2));
}

int BigCount(std::string_view number) {
  if (!IsNumber(number)) return -1;
  return IsBig(D(number, 0)) + IsBig(D(number, 1)) + IsBig(D(number, 2));
}

int DigitSum(std::string_view number) {
  if (!IsNumber(number)) return -1;
  return D(number, 0) + D(number, 1) + D(number, 2);
}

int SpanValue(std::string_view number) {
  if (!IsNumber(number)) return -1;
  std::string sorted = SortDigitText(number);
  return sorted[2] - sorted[0];
}

int RemainderValue(std::string_view number) {
  if (!IsNumber(number)) return -1;
  // Equals the digit sum modulo 3: for 472 the sum is 13, and both give 1.
  return (D(number, 0) * 100 + D(number, 1) * 10 + D(number, 2)) % 3;
}

// Uses the three absolute differences between digits: all equal gives 1, exactly two equal gives
// 2, all distinct gives 3. For 139 the differences are 2, 6 and 8, so 3; for 123 they are 1, 1 and
// 2, so 2.
int AcValue(std::string_view number) {
  if (!IsNumber(number)) return -1;
  int a = std::abs(D(number, 0) - D(number, 1));
  int b = std::abs(D(number, 1) - D(number, 2));
  int c = std::abs(D(number, 2) - D(number, 0));
  if (a == b && b == c) return 1;
  if (a == b || b == c || a == c) return 2;
  return 3;
}

int CodeDistance(std::string_view number) {
  if (!IsNumber(number)) return -1;
  int h = D(number, 0), t = D(number, 1), u = D(number, 2);
  int a = std::abs(h - 1) + std::abs(8 - u);
  int b = std::abs(h - t) - 1;
  int c = std::abs(t - u) - 1;
  return std::max({a, b, c});
}

std::string SumTail(std::string_view number) {
  if (!IsNumber(number)) return {};
  return std::string(1, static_cast<char>('0' + DigitSum(number) % 10));
}

// A sum of 10 gives 11 / 3 = 3 and a sum of 11 gives 12 / 3 = 4. The largest sum, 27, gives 9, so
// the result is always one digit.
std::string AverageText(std::string_view number) {
  if (!IsNumber(number)) return {};
  // sum / 3 rounded to the nearest whole number; thirds never produce a half.
  return std::string(1, static_cast<char>('0' + (DigitSum(number) + 1) / 3));
}

std::string OddEvenPattern(std::string_view number) {
  return PerPosition(number, [](int d) { return IsOdd(d) ? "奇" : "偶"; });
}

std::string BigSmallPattern(std::string_view number) {
  return PerPosition(number, [](int d) { return IsBig(d) ? "大" : "小"; });
}

std::string PrimeCompositePattern(std::string_view number) {
  return PerPosition(number, [](int d) { return IsPrime(d) ? "质" : "合"; });
}

std::string Road012Pattern(std::string_view number) {
  return PerPosition(number, [](int d) { return std::string(1, static_cast<char>('0' + d % 3)); });
}

std::string BigSmallRatio(std::string_view number) {
  if (!IsNumber(number)) return {};
  return Ratio(BigCount(number));
}

std::string OddEvenRatio(std::string_view number) {
  if (!IsNumber(number)) return {};
  return Ratio(OddCount(number));
}

std::string BetType(std::string_view number) {
  if (!IsNumber(number)) return {};
  bool repeat = number[0] == number[1] || number[1] == number[2] || number[0] == number[2];
  // Any repeated digit gives 组三 here, so 555 gives 组三 while IsGroupThree rejects it.
  return repeat ? "组三" : "组六";
}

std::string GroupForm(std::string_view number) {
  if (!IsNumber(number)) return {};
  return SortDigitText(number);
}

std::string UpDownFlatPattern(std::string_view number) {
  if (!IsNumber(number)) return {};
  // Each position is compared with the rounded average; for 159 the average is 5, which gives 下平上.
  int average = AverageText(number)[0] - '0';
  return PerPosition(number, [average](int d) {
    return d == average ? "平" : d < average ? "下" : "上";
  });
}

std::string BigMidSmallPattern(std::string_view number) {
  return PerPosition(number, [](int d) { return d >= 7 ? "大" : d >= 3 ? "中" : "小"; });
}

bool PairInGroupForm(std::string_view number, std::string_view value) {
  if (value.empty()) return false;  // an empty value names no pair
  // Matches only a contiguous run of the sorted digits: for 951, sorted to 159, "15" and "59"
  // match but "19" does not.
  return GroupForm(number).find(value) != std::string::npos;
}

bool IsGroupThree(std::string_view number) {
  if (!IsNumber(number)) return false;
  // Exactly one equal pair means two digits match and the third differs; three equal digits make
  // three pairs and are excluded.
  int equal_pairs = (number[0] == number[1]) + (number[1] == number[2]) + (number[0] == number[2]);
  return equal_pairs == 1;
}

bool IsGroupSix(std::string_view number) {
  if (!IsNumber(number)) return false;
  return number[0] != number[1] && number[1] != number[2] && number[0] != number[2];
}

std::string SortThreeDigits(std::string_view a, std::string_view b, std::string_view c) {
  std::string all;
  all.append(a).append(b).append(c);
  std::sort(all.begin(), all.end());
  return all;
}

// Counts every pairing of a set digit with a number digit, so repeated digits count more than
// once: set "12" against 112 gives 3.
bool CountDigitsInSet(std::string_view digit_set, std::string_view number, int min, int max) {
  if (!IsNumber(number)) return false;
  int n = 0;
  for (char s : digit_set)
    for (char c : number) n += s == c;
  return min <= n && n <= max;
}

bool MatchWildcard(std::string_view number, std::string_view pattern) {
  if (!IsNumber(number)) return false;  // otherwise "1x3" would match "1*3"
  std::string copy(number);
  // Positions where the pattern has '*' are copied over the number before the whole texts are
  // compared. So only a pattern of length 3 can match: "1*3" matches 153.
  for (std::size_t i = 0; i < pattern.size() && i < copy.size(); ++i)
    if (pattern[i] == '*') copy[i] = '*';
  return copy == pattern;
}

bool SharesDigit(std::string_view number, std::string_view digit_set) {
  if (!IsNumber(number)) return false;
  return std::any_of(number.begin(), number.end(),
                     [digit_set](char c) { return digit_set.find(c) != std::string_view::npos; });
}

}  // namespace kelto
