#pragma once

#include <string>
#include <string_view>

namespace kelto {

// Turns the few Jet forms the program's statements use into SQLite, leaving everything else (quoted
// values included) as it is:
//   SELECT TOP n ... / top n   ->  SELECT ... LIMIT n
//   x= Null, x=Null           ->  x IS NULL
//   x<> NULL                  ->  x IS NOT NULL
std::string JetToSqlite(std::string_view jet);

}  // namespace kelto
