/*
 * Fills in CommandText for each named query. Every override first runs the base version, which
 * empties the text and clears the unsafe mark, then takes the text from the statement builders;
 * each issue or row count passes through Unquoted, so a missing or non-integer argument makes the
 * next OpenQuery fail before the database is reached.
 */
#include "database/named_queries.h"

#include "database/statement_texts.h"

namespace kelto {

void T_GetRunTime::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::GetRunTime(Unquoted(Arg(0)));
}

void T_NewestDrawTime::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::NewestDrawTime();
}

void T_ListIssueNoQuery::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::ListIssueNo();
}

void T_ListTopIssue::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::ListTopIssue(Unquoted(Arg(0)));
}

void T_TheTotalCount::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::TheTotalCount();
}

void T_TheIssueExist::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::TheIssueExist(Unquoted(Arg(0)));
}

void T_ListFrontSevenResult::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::ListFrontSevenResult(Unquoted(Arg(0)));
}

void T_ListFrontTwoResult::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::ListFrontTwoResult(Unquoted(Arg(0)));
}

void T_ListFrontResult::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  // Arg(0) is the issue and Arg(1) the row count: with Args {"100", "5"} the results of the five
  // issues below 100 are read.
  CommandText = statements::ListFrontResult(Unquoted(Arg(0)), Unquoted(Arg(1)));
}

void T_ListNullCharacterData::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::ListNullCharacterData();
}

void T_ListIssueAndResult::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  // The order is reversed here: Arg(0) is the row count and Arg(1) the issue, just as
  // ListIssueAndResult takes them.
  CommandText = statements::ListIssueAndResult(Unquoted(Arg(0)), Unquoted(Arg(1)));
}

void T_TheIssueAndResult::SetSelectCommand() {
  T_SQLQuery::SetSelectCommand();
  CommandText = statements::TheIssueAndResult();
}

void T_UpdateCharacter::SetExecuteCommand() {
  T_SQLExecute::SetExecuteCommand();
  // A field the caller left out reads as empty; an empty issue then fails Unquoted, while an empty
  // characteristic is stored as ''.
  auto field = [this](std::size_t i) -> std::string_view {
    return i < CharacterRow.size() ? std::string_view(CharacterRow[i]) : std::string_view();
  };
  CommandText =
      statements::UpdateCharacter(Unquoted(field(0)), field(1), field(2), field(3), field(4));
}

}  // namespace kelto
