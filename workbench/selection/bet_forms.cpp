/*
 * Generates bets from the three digit selections and converts bet lists between direct and group
 * forms. Each group path reduces numbers to sorted-digit forms, then passes them through
 * SortedUniqueMatching with the Keep rule for its bet type.
 */
#include "workbench/selection/bet_forms.h"

#include <algorithm>
#include <set>

#include "engine/indicators.h"

namespace kelto {
namespace {

enum class Keep { kNotTriple, kGroupThree, kGroupSix, kNone };

// A bet type that is not one of the three group names maps to kNone, which matches nothing, so
// GenerateBets gives an empty list for it unless it is the direct type.
Keep KeepFor(std::string_view bet_type) {
  if (bet_type == kGroupBet) return Keep::kNotTriple;
  if (bet_type == kGroupThreeBet) return Keep::kGroupThree;
  if (bet_type == kGroupSixBet) return Keep::kGroupSix;
  return Keep::kNone;
}

bool Matches(Keep keep, const std::string& form) {
  switch (keep) {
    case Keep::kNotTriple:
      return !(form[0] == form[1] && form[1] == form[2]);
    case Keep::kGroupThree:
      return IsGroupThree(form);
    case Keep::kGroupSix:
      return IsGroupSix(form);
    case Keep::kNone:
      return false;
  }
  return false;
}

// Sort, then walk keeping a form only when it differs from the one before it and matches.
std::vector<std::string> SortedUniqueMatching(std::vector<std::string> forms, Keep keep) {
  std::sort(forms.begin(), forms.end());
  std::vector<std::string> out;
  const std::string* previous = nullptr;
  for (const std::string& f : forms) {
    // Repeats are dropped before matching, so each form is tested once; `previous` points into
    // `forms`, which the loop never changes.
    if (previous && *previous == f) continue;
    previous = &f;
    if (Matches(keep, f)) out.push_back(f);
  }
  return out;
}

std::vector<std::string> FormsOf(const std::vector<std::string>& rows) {
  std::vector<std::string> forms;
  forms.reserve(rows.size());
  for (const std::string& r : rows) {
    // GroupForm is applied only to rows IsNumber accepts; other rows never reach Matches.
    if (IsNumber(r)) forms.push_back(GroupForm(r));
  }
  return forms;
}

}  // namespace

std::vector<std::string> GenerateBets(std::string_view hundreds, std::string_view tens,
                                      std::string_view units, std::string_view bet_type) {
  std::vector<std::string> formed;
  formed.reserve(hundreds.size() * tens.size() * units.size());
  for (char h : hundreds) {
    for (char t : tens) {
      for (char u : units) formed.push_back(std::string{h, t, u});
    }
  }
  // Direct bets keep every combination in loop order, with repeats when a selection repeats a
  // digit.
  if (bet_type == kDirectBet) return formed;
  // Sorting each number's digits turns 213, 321 and 132 into the one form 123 before repeats are
  // dropped.
  for (std::string& f : formed) std::sort(f.begin(), f.end());
  return SortedUniqueMatching(std::move(formed), KeepFor(bet_type));
}

std::vector<std::string> GroupSixForms(const std::vector<std::string>& rows) {
  return SortedUniqueMatching(FormsOf(rows), Keep::kGroupSix);
}

std::vector<std::string> GroupThreeForms(const std::vector<std::string>& rows) {
  return SortedUniqueMatching(FormsOf(rows), Keep::kGroupThree);
}

std::vector<std::string> GroupForms(const std::vector<std::string>& rows) {
  return SortedUniqueMatching(FormsOf(rows), Keep::kNotTriple);
}

std::vector<std::string> DirectArrangements(const std::vector<std::string>& rows) {
  std::vector<std::string> all;
  all.reserve(rows.size() * 6);
  for (const std::string& r : rows) {
    if (!IsNumber(r)) continue;
    const char a = r[0], b = r[1], c = r[2];
    for (std::string p : {std::string{a, b, c}, std::string{a, c, b}, std::string{b, c, a},
                          std::string{b, a, c}, std::string{c, b, a}, std::string{c, a, b}}) {
      all.push_back(std::move(p));
    }
  }
  std::sort(all.begin(), all.end());
  // A row with a repeated digit yields repeated arrangements, and a triple such as 555 yields six
  // copies; sort plus unique leaves one of each.
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

std::vector<std::string> MergeBets(const std::vector<std::string>& rows) {
  // The set both drops repeats and orders the bets by byte value.
  std::set<std::string> unique(rows.begin(), rows.end());
  return {unique.begin(), unique.end()};
}

}  // namespace kelto
