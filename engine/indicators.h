#pragma once

#include <string>
#include <string_view>
#include <vector>

// Indicators and classifications of a three-digit number ("073": hundreds 0, tens 7, units 3). They
// are the single source of truth for what a filter value means. A number is taken as it is; an
// argument that is not three digits gives a defined value (-1, an empty text or false) and is never
// read out of bounds. Texts are UTF-8; the Chinese class words are whole characters ("奇偶偶").
namespace kelto {

// Every number, "000" to "999", ascending.
std::vector<std::string> AllNumbers();

bool IsDigitText(std::string_view text);  // every character '0'-'9'; empty counts as true
std::string SortDigitText(
    std::string_view text);              // trimmed, sorted ascending; non-digit text unchanged
bool IsNumber(std::string_view number);  // exactly three digits

int OddCount(std::string_view number);
int BigCount(std::string_view number);
int DigitSum(std::string_view number);
int SpanValue(std::string_view number);
int RemainderValue(std::string_view number);
int AcValue(std::string_view number);
int CodeDistance(std::string_view number);

std::string SumTail(std::string_view number);
std::string AverageText(std::string_view number);
std::string OddEvenPattern(std::string_view number);
std::string BigSmallPattern(std::string_view number);
std::string PrimeCompositePattern(std::string_view number);
std::string Road012Pattern(std::string_view number);
std::string BigSmallRatio(std::string_view number);
std::string OddEvenRatio(std::string_view number);
std::string BetType(std::string_view number);    // "组三" or "组六"
std::string GroupForm(std::string_view number);  // digits sorted ascending

// The two history-free per-position patterns: 上下平 (each digit against the rounded average) and
// 大中小 (7-9, 3-6, 0-2).
std::string UpDownFlatPattern(std::string_view number);
std::string BigMidSmallPattern(std::string_view number);

bool PairInGroupForm(std::string_view number, std::string_view value);
bool IsGroupThree(std::string_view number);
bool IsGroupSix(std::string_view number);
std::string SortThreeDigits(std::string_view a, std::string_view b, std::string_view c);
bool CountDigitsInSet(std::string_view digit_set, std::string_view number, int min, int max);
bool MatchWildcard(std::string_view number, std::string_view pattern);
bool SharesDigit(std::string_view number, std::string_view digit_set);
bool MatchNumberType(std::string_view category, std::string_view type, std::string_view number);

}  // namespace kelto
