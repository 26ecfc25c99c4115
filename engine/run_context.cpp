/*
 * Computes, for one issue, everything its filter lines share: the digit-class strings and
 * per-family class tables, the previous draw's field values, a cache of the last candidate's field
 * values, and history digests keyed by window size. Derive rebuilds the issue-dependent state and
 * must run whenever the issue or the earlier draws change, as the constructor and StepBack both
 * do. StepBack moves to the previous issue by sliding each existing tally by one draw instead of
 * rebuilding it.
 */
#include "engine/run_context.h"

#include <algorithm>
#include <atomic>

#include "engine/characteristics.h"
#include "engine/condition_history.h"
#include "engine/relation_condition.h"
#include "engine/relation_fields.h"

namespace kelto {
namespace {

// Class index (0, 1, 2) of every digit from a digit-class string, read back by field position.
std::array<unsigned char, 10> ClassesOf(std::string_view digit_classes) {
  std::array<unsigned char, 10> classes;
  // Class 3 marks a digit that no field lists, and Characters skips it.
  classes.fill(3);  // in no field
  unsigned char field = 0;
  bool in_digits = false;
  for (char c : digit_classes) {
    if (c == ';') {
      ++field;
      in_digits = false;
    } else if (c == '=') {
      in_digits = true;
    } else if (in_digits && c >= '0' && c <= '9' && field < 3 && classes[c - '0'] == 3) {
      classes[c - '0'] = field;
    }
  }
  return classes;
}

std::uint64_t NextId() {
  // The atomic counter keeps ids unique even when contexts are made on different threads; ids
  // start at 1.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

constexpr std::string_view kWords[3][3] = {
    {"冷", "温", "热"}, {"复", "隔", "中"}, {"邻", "孤", "传"}};

// Each digit of the number replaced by its class character; a character in no class adds nothing,
// as the characteristic functions do.
std::string Characters(const std::array<unsigned char, 10>& classes,
                       const std::string_view (&words)[3], std::string_view number) {
  std::string out;
  // Only the first three characters are read, and non-digits are skipped.
  for (char c : number.substr(0, 3)) {
    if (c < '0' || c > '9') continue;
    unsigned char cls = classes[c - '0'];
    if (cls < 3) out += words[cls];
  }
  return out;
}

}  // namespace

RunContext::RunContext(std::int64_t issue, std::span<const DrawRecord> earlier,
                       std::size_t history_window)
    : issue_(issue), id_(NextId()), earlier_(earlier), history_limit_(history_window) {
  Derive();
}

void RunContext::Derive() {
  cwh_digits_ = DigitClassString(DigitFamily::kColdWarmHot, earlier_);
  rsm_digits_ = DigitClassString(DigitFamily::kRepeatSkipMiddle, earlier_);
  nap_digits_ = DigitClassString(DigitFamily::kNeighbourIsolatedPassed, earlier_);
  classes_[0] = ClassesOf(cwh_digits_);
  classes_[1] = ClassesOf(rsm_digits_);
  classes_[2] = ClassesOf(nap_digits_);
  const auto fields = static_cast<std::size_t>(ConditionField::kUnknown);
  // Sized by kUnknown, so every known field has a slot; the candidate cache is cleared because the
  // class tables it was computed from may have changed.
  previous_field_values_.assign(fields, std::string());
  candidate_.clear();
  candidate_values_.assign(fields, std::string());
  candidate_known_.assign(fields, 0);
  if (const DrawRecord* prev = previous()) {
    for (std::size_t f = 0; f < fields; ++f)
      previous_field_values_[f] =
          relation::FieldValue(static_cast<ConditionField>(f), {prev->result, prev, nullptr});
  }
}

void RunContext::StepBack() {
  if (earlier_.empty()) return;
  const std::size_t old_window = history_window().size();
  // Trace with rows 10: when 100 draws shrink to 99, had is 10, so earlier_[10] enters and becomes
  // the tenth draw of the new window; when 5 draws shrink to 4, had is 5 but only 4 remain, so
  // nothing enters.
  const std::size_t new_window = std::min(earlier_.size() - 1, history_limit_);
  for (auto& [rows, tally] : history_digests_) {
    const std::size_t had = std::min(rows, old_window);
    if (had == 0) continue;
    tally->Remove(earlier_[0]);
    // The window keeps its length while older draws are there to fill it.
    if (std::min(rows, new_window) == had) tally->Add(earlier_[had]);
  }
  issue_ = earlier_[0].issue;
  earlier_ = earlier_.subspan(1);
  // A fresh id, so texts compiled against the old issue do not reuse their per-run notes.
  id_ = NextId();
  // A new run: its statistical lines get a bound of their own.
  expansion_budget_ = ExpansionBudget();
  Derive();
}

RunContext::RunContext(const DrawHistory& history, std::int64_t issue)
    : RunContext(issue, history.Before(issue)) {}

RunContext::~RunContext() = default;

std::span<const DrawRecord> RunContext::history_window() const {
  return DrawHistory::Front(earlier_, history_limit_);
}

std::string RunContext::CWHCharacter(std::string_view number) const {
  return Characters(classes_[0], kWords[0], number);
}
std::string RunContext::RSMCharacter(std::string_view number) const {
  return Characters(classes_[1], kWords[1], number);
}
std::string RunContext::NAPCharacter(std::string_view number) const {
  return Characters(classes_[2], kWords[2], number);
}
std::string RunContext::AELCharacter(std::string_view number) const {
  if (earlier_.empty()) return {};
  return CompareAEL(earlier_[0].result, number);
}

const std::string& RunContext::CandidateFieldValue(std::string_view number,
                                                   std::size_t field) const {
  static const std::string kNone;
  // An out-of-range field gets a shared empty string.
  if (field >= candidate_values_.size()) return kNone;
  // A new number clears the known flags; the returned reference keeps its slot, but its text
  // changes on the next call for another number.
  if (number != candidate_) {
    candidate_.assign(number);
    std::fill(candidate_known_.begin(), candidate_known_.end(), 0);
  }
  if (!candidate_known_[field]) {
    // The owned copy candidate_ is passed so the Subject's view does not depend on the caller's
    // buffer.
    candidate_values_[field] =
        relation::FieldValue(static_cast<ConditionField>(field), {candidate_, nullptr, this});
    candidate_known_[field] = 1;
  }
  return candidate_values_[field];
}

CompiledConditionText RunContext::Compile(std::string_view condition_text, LineTest test) const {
  return CompiledConditionText::Compile(condition_text, test, *this);
}

TextVerdict RunContext::TestConditionText(std::string_view condition_text, LineTest test,
                                          std::string_view number) const {
  return Compile(condition_text, test).Test(number, *this);
}

const HistoryDigest& RunContext::HistoryOf(std::size_t rows) const {
  // Keyed by the rows asked for, not the rows there are: a window that shrinks as StepBack nears
  // the oldest draw keeps its tally.
  std::unique_ptr<HistoryTally>& tally = history_digests_[std::min(rows, history_limit_)];
  if (!tally) {
    tally = std::make_unique<HistoryTally>();
    for (const DrawRecord& draw : DrawHistory::Front(history_window(), rows)) tally->Add(draw);
  }
  return tally->digest();
}

}  // namespace kelto
