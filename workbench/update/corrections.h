#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/prompter.h"

// Results already stored that an import or an update would change. New draws go in without a
// question; a changed result is asked about first, because the usual cause is the wrong file (the
// other game's history) or a faulty answer, and a wrong correction would silently change every
// later judgement.
namespace kelto {

struct Corrections {
  int count = 0;
  std::int64_t first_issue = 0;  // the oldest issue whose result would change
  std::string stored, given;     // its result now and as the source gives it

  void Add(std::int64_t issue, std::string_view stored_result, std::string_view given_result);
};

// Where the new results come from; it names the source in the question.
enum class CorrectionSource { kFile, kSite };

// True when nothing is corrected, or when `prompter` answered yes to the question that says how
// many stored results would change. Without a prompter corrections are refused.
bool ConfirmCorrections(const Corrections& corrections, CorrectionSource source,
                        Prompter* prompter);

}  // namespace kelto
