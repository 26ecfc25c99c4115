#pragma once

#include "database/sql_query.h"

// The named queries: each only builds its statement text from Args (CharacterRow for the update).
// Issues and row counts are spliced unquoted and therefore must be decimal integers.
namespace kelto {

// Args: issue. Column R_Time.
class T_GetRunTime : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// The newest drawn issue and its draw time. Columns Issue, R_Time.
class T_NewestDrawTime : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Every issue, newest first, drawn or not. Columns Issue, Result.
class T_ListIssueNoQuery : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Args: row count. The newest drawn issues. Column Issue.
class T_ListTopIssue : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// The number of drawn issues. Column HisCount.
class T_TheTotalCount : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Args: issue. The issue exists when the query runs and returns a row.
class T_TheIssueExist : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Args: issue. The results of the 7 issues before it, newest first. Column Result.
class T_ListFrontSevenResult : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Args: issue. The results of the 2 issues before it.
class T_ListFrontTwoResult : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Args: issue, then row count (this order).
class T_ListFrontResult : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Drawn issues whose characteristics have not been computed (CWH empty or null), newest first.
// Columns Issue, Result.
class T_ListNullCharacterData : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Args: row count, then issue (this order). Columns Issue, Result.
class T_ListIssueAndResult : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// Every drawn issue, newest first. Columns Issue, Result.
class T_TheIssueAndResult : public T_SQLQuery {
 public:
  void SetSelectCommand() override;
};

// CharacterRow: issue, CWH, AEL, RSM, NAP. Stores the four characteristics of the issue; the four
// values are quoted, so any text is stored intact.
class T_UpdateCharacter : public T_SQLExecute {
 public:
  void SetExecuteCommand() override;
};

}  // namespace kelto
