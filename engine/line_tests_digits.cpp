// The digit tests: 加胆过滤, 数据类型, 两码过滤, 交集过滤 and 条件过滤.
#include <array>
#include <string>
#include <vector>

#include "engine/condition_parse.h"
#include "engine/indicators.h"
#include "engine/line_tests_internal.h"

namespace kelto::condition {
namespace {

std::vector<std::string> Owned(const std::vector<std::string_view>& views) {
  return std::vector<std::string>(views.begin(), views.end());
}

// 加胆过滤: wildcard patterns in mode "P", digit sets otherwise.
class Banker final : public LineEvaluator {
 public:
  bool NumberOnly() const override { return true; }
  Banker(bool wildcard, std::vector<std::string> values)
      : wildcard_(wildcard), values_(std::move(values)) {}
  bool Test(std::string_view number, const RunContext&) const override {
    for (const std::string& v : values_)
      if (wildcard_ ? MatchWildcard(number, v) : SharesDigit(number, v)) return true;
    return false;
  }

 private:
  bool wildcard_;
  std::vector<std::string> values_;
};

// 数据类型: type names of one category.
class Type final : public LineEvaluator {
 public:
  bool NumberOnly() const override { return true; }
  Type(std::string category, std::vector<std::string> values)
      : category_(std::move(category)), values_(std::move(values)) {}
  bool Test(std::string_view number, const RunContext&) const override {
    for (const std::string& v : values_)
      if (MatchNumberType(category_, v, number)) return true;
    return false;
  }

 private:
  std::string category_;
  std::vector<std::string> values_;
};

// 两码过滤: pairs at fixed positions (modes 0-2) or anywhere (mode 3).
class Pair final : public LineEvaluator {
 public:
  bool NumberOnly() const override { return true; }
  Pair(char mode, std::vector<std::string> values) : mode_(mode), values_(std::move(values)) {}
  bool Test(std::string_view number, const RunContext&) const override {
    if (number.size() < 3) return false;
    for (const std::string& v : values_)
      if (Matches(number, v)) return true;
    return false;
  }

 private:
  bool Matches(std::string_view number, std::string_view pair) const {
    auto at = [number](std::size_t a, std::size_t b) {
      return std::array<char, 2>{number[a], number[b]};
    };
    auto equals = [pair](std::array<char, 2> two) {
      return pair.size() == 2 && pair[0] == two[0] && pair[1] == two[1];
    };
    switch (mode_) {
      case '0':
        return equals(at(0, 1));
      case '1':
        return equals(at(0, 2));
      case '2':
        return equals(at(1, 2));
      case '3': {
        // A value that is not two characters names no pair.
        if (pair.size() != 2) return false;
        auto count = [number](char c) {
          return (number[0] == c) + (number[1] == c) + (number[2] == c);
        };
        if (pair[0] == pair[1]) return count(pair[0]) >= 2;
        return count(pair[0]) > 0 && count(pair[1]) > 0;
      }
      default:
        return false;
    }
  }

  char mode_;
  std::vector<std::string> values_;
};

// 交集过滤: one digit set per position.
class Cross final : public LineEvaluator {
 public:
  bool NumberOnly() const override { return true; }
  explicit Cross(std::array<std::string, 3> sets) : sets_(std::move(sets)) {}
  bool Test(std::string_view number, const RunContext&) const override {
    if (number.size() < 3) return false;
    for (std::size_t i = 0; i < 3; ++i)
      if (sets_[i].find(number[i]) == std::string::npos) return false;
    return true;
  }

 private:
  std::array<std::string, 3> sets_;
};

// 条件过滤: how many of the number's digits lie in a set.
class DigitCount final : public LineEvaluator {
 public:
  bool NumberOnly() const override { return true; }
  DigitCount(std::string set, int lower, int upper)
      : set_(std::move(set)), lower_(lower), upper_(upper) {}
  bool Test(std::string_view number, const RunContext&) const override {
    return CountDigitsInSet(set_, number, lower_, upper_);
  }

 private:
  std::string set_;
  int lower_;
  int upper_;
};

EvaluatorPtr CompileCross(std::string_view line) {
  // A cross line needs ":" and three digit sets; anything less has no meaning and fails.
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return NeverHolds();
  std::vector<std::string_view> sets = SplitList(line.substr(colon + 1));
  if (sets.size() < 3) return NeverHolds();
  return std::make_shared<Cross>(
      std::array<std::string, 3>{std::string(sets[0]), std::string(sets[1]), std::string(sets[2])});
}

EvaluatorPtr CompileDigitCount(std::string_view line) {
  std::string_view after = SkipOneColon(SkipGbk(line, 3));
  std::vector<std::string_view> values = SplitList(after);
  std::size_t g = after.find('G');
  if (values.empty() || g == std::string_view::npos) return NeverHolds();
  // After "G" and the two bytes behind it: the first character is the lower bound, the last the
  // upper bound. Bounds that are not single digits make the line fail.
  std::string_view bounds = SkipGbk(after.substr(g + 1), 2);
  if (bounds.empty()) return NeverHolds();
  const char lo = bounds.front();
  const char hi = bounds.back();
  if (lo < '0' || lo > '9' || hi < '0' || hi > '9') return NeverHolds();
  return std::make_shared<DigitCount>(std::string(values[0]), lo - '0', hi - '0');
}

}  // namespace

EvaluatorPtr CompileDigitLine(std::string_view line, LineTest test) {
  switch (test) {
    case LineTest::kBanker: {
      // A banker line drops stray line feeds itself, so a line given as it stands (not split out
      // of a text) reads the same.
      std::string clean(line);
      std::erase(clean, '\n');
      return std::make_shared<Banker>(GbkByteAt(clean, 2) == 'P',
                                      Owned(SplitList(SkipOneColon(SkipGbk(clean, 4)))));
    }
    case LineTest::kType: {
      // The category is the text before the first ":" without the kind and "|"; without ":" there
      // is no category and no type matches.
      std::size_t colon = line.find(':');
      std::string category;
      if (colon != std::string_view::npos)
        category = std::string(SkipGbk(line.substr(0, colon), 2));
      return std::make_shared<Type>(std::move(category),
                                    Owned(SplitList(SkipOneColon(SkipGbk(line, 11)))));
    }
    case LineTest::kPair:
      return std::make_shared<Pair>(GbkByteAt(line, 2),
                                    Owned(SplitList(SkipOneColon(SkipGbk(line, 4)))));
    case LineTest::kCross:
      return CompileCross(line);
    case LineTest::kDigitCount:
      return CompileDigitCount(line);
    default:
      break;
  }
  return NeverHolds();
}

}  // namespace kelto::condition
