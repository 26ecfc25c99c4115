// MatchNumberType: the four number-type categories offered by the intelligent filter.
#include <array>
#include <cstdlib>
#include <string>

#include "engine/indicators.h"

namespace kelto {
namespace {

bool Adjacent(int a, int b) {
  int d = std::abs(a - b);
  return d == 1 || d == 9;
}

// b follows a on the ring 0-9.
bool Follows(int a, int b) { return b == a + 1 || (a == 9 && b == 0); }

bool IsGap(int a, int b) {
  int d = std::abs(a - b);
  return d == 2 || d == 8;
}

std::string BasicType(int h, int t, int u) {
  if (h == t && t == u) return "AAA";
  if (h == t) return "AAB";
  if (h == u) return "ABA";
  if (t == u) return "ABB";
  return "ABC";
}

std::string ThreeInRowType(int h, int t, int u, const std::array<int, 3>& g) {
  if (Follows(h, t) && Follows(t, u)) return "顺序三连";
  if (Follows(t, h) && Follows(u, t)) return "倒序三连";
  bool ring = (g[1] == g[0] + 1 && g[2] == g[1] + 1) || (g[0] == 0 && g[1] == 8 && g[2] == 9) ||
              (g[0] == 0 && g[1] == 1 && g[2] == 9);
  return ring ? "乱序三连" : "";
}

std::string GroupThreeRowType(int h, int t, int u) {
  if ((h == t && t != u && Follows(t, u)) || (t == u && u != h && Follows(h, t))) return "组三正连";
  if ((h == t && t != u && Follows(u, t)) || (t == u && u != h && Follows(t, h))) return "组三倒连";
  if (h == u && u != t && Adjacent(h, t)) return "组三乱连";
  return "";
}

std::string TwoInRowType(int h, int t, int u) {
  std::string type;  // the last adjacent pair decides
  if (Adjacent(h, t)) type = "百十两连";
  if (Adjacent(h, u)) type = "百个两连";
  if (Adjacent(t, u)) type = "十个两连";
  return type;
}

std::string GapType(const std::array<int, 3>& g) {
  bool g1 = IsGap(g[0], g[1]), g2 = IsGap(g[1], g[2]), g3 = IsGap(g[0], g[2]);
  if (!g1 && !g2 && !g3) return "不隔";
  if ((g1 && g2) || (g3 && ((g1 && g[1] != g[2]) || (g2 && g[1] != g[0])))) return "三隔";
  return "两隔";
}

bool Among(std::string_view type, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (n == type) return true;
  return false;
}

}  // namespace

bool MatchNumberType(std::string_view category, std::string_view type, std::string_view number) {
  std::string digits;
  for (char c : number)
    if (c != '-') digits += c;
  if (!IsNumber(digits)) return false;
  int h = digits[0] - '0', t = digits[1] - '0', u = digits[2] - '0';
  std::string sorted =
      SortThreeDigits(digits.substr(0, 1), digits.substr(1, 1), digits.substr(2, 1));
  std::array<int, 3> g = {sorted[0] - '0', sorted[1] - '0', sorted[2] - '0'};

  if (category == "基本类型") return BasicType(h, t, u) == type;
  if (category == "连号类型") {
    if (!Adjacent(h, t) && !Adjacent(h, u) && !Adjacent(t, u)) return false;
    if (Among(type, {"顺序三连", "倒序三连", "乱序三连"}))
      return ThreeInRowType(h, t, u, g) == type;
    if (Among(type, {"组三正连", "组三倒连", "组三乱连"}))
      return GroupThreeRowType(h, t, u) == type;
    if (Among(type, {"百十两连", "百个两连", "十个两连"})) return TwoInRowType(h, t, u) == type;
    return false;
  }
  if (category == "隔号类型") return GapType(g) == type;
  // "两码类型" has no member, and any other category is unknown.
  return false;
}

}  // namespace kelto
