/*
 * Gives the issue forms of the draw characteristics by reading the draws before an issue from the
 * database and passing them to the row-based engine functions. Earlier picks a named query by
 * digit family, and Read turns its rows into DrawRecords. The public functions either return the
 * digit-class string or classify a number against it. A query that fails to open yields an empty
 * history.
 */
#include "workbench/update/characteristics_db.h"

#include <vector>

#include "database/named_queries.h"
#include "engine/characteristics.h"

namespace kelto {
namespace {

// Runs a query of earlier results and returns them as draws, newest first.
std::vector<DrawRecord> Read(T_SQLQuery& query) {
  // Only `result` is filled in each record; the other fields keep their defaults.
  std::vector<DrawRecord> draws;
  query.SetSelectCommand();
  if (!query.OpenQuery()) return draws;
  // Reserves RecordCount entries before the loop.
  draws.reserve(query.RecordCount());
  for (; !query.Eof(); query.Next()) draws.emplace_back().result = query.FieldByName("Result");
  return draws;
}

// The cold/warm/hot and repeat/skip/middle families use their own queries with only the issue. The
// neighbour family leaves the switch and uses the general query with the issue and "1".
std::vector<DrawRecord> Earlier(DigitFamily family, std::string_view issue) {
  switch (family) {
    case DigitFamily::kColdWarmHot: {
      T_ListFrontSevenResult query;
      query.Args = {std::string(issue)};
      return Read(query);
    }
    case DigitFamily::kRepeatSkipMiddle: {
      T_ListFrontTwoResult query;
      query.Args = {std::string(issue)};
      return Read(query);
    }
    case DigitFamily::kNeighbourIsolatedPassed:
      break;
  }
  T_ListFrontResult query;
  query.Args = {std::string(issue), "1"};
  return Read(query);
}

// Builds the class string from the same history that the matching Get...Digits function reads,
// then classifies `number` against it, so the two agree for one issue.
std::string Character(DigitFamily family, std::string_view issue, std::string_view number) {
  return CharacterFromDigitClasses(family, DigitClassString(family, Earlier(family, issue)),
                                   number);
}

}  // namespace

std::string GetCWHDigits(std::string_view issue) {
  return DigitClassString(DigitFamily::kColdWarmHot, Earlier(DigitFamily::kColdWarmHot, issue));
}

std::string GetRSMDigits(std::string_view issue) {
  return DigitClassString(DigitFamily::kRepeatSkipMiddle,
                          Earlier(DigitFamily::kRepeatSkipMiddle, issue));
}

std::string GetNAPDigits(std::string_view issue) {
  return DigitClassString(DigitFamily::kNeighbourIsolatedPassed,
                          Earlier(DigitFamily::kNeighbourIsolatedPassed, issue));
}

std::string GetCWHCharacter(std::string_view issue, std::string_view number) {
  return Character(DigitFamily::kColdWarmHot, issue, number);
}

std::string GetRSMCharacter(std::string_view issue, std::string_view number) {
  return Character(DigitFamily::kRepeatSkipMiddle, issue, number);
}

std::string GetNAPCharacter(std::string_view issue, std::string_view number) {
  return Character(DigitFamily::kNeighbourIsolatedPassed, issue, number);
}

std::string GetAELCharacter(std::string_view issue, std::string_view number) {
  // The same previous draw the neighbour family reads, and the row form's rule for "none".
  return GetAELCharacterFromRows(Earlier(DigitFamily::kNeighbourIsolatedPassed, issue), number);
}

}  // namespace kelto
