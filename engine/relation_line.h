#pragma once

#include <optional>
#include <string_view>

// Relation lines: "I|" + premise list + "T|" + kind + ":" + conclusion list. When the premise holds
// for the candidate (and the previous draw), a "K" line keeps the candidate only when the
// conclusion holds, a "D" line only when it does not. A premise that does not hold leaves the
// candidate alone.
namespace kelto {

class RunContext;

// A relation line's parts as the run reads them: the premise (before "T|", without its first two
// characters, "I|"), the kind (the character after "T|") and the conclusion (after the kind and
// ":"). nullopt for a line without "T|".
struct RelationLineParts {
  std::string_view premise;
  char kind = '\0';
  std::string_view conclusion;
};
std::optional<RelationLineParts> SplitRelationLine(std::string_view line);

// Whether the relation line keeps `number` in the context's run. A line without "T|" has no meaning
// and fails; with no previous draw, "F|" conditions do not hold, so their premises never apply.
bool TestRelationLine(std::string_view line, std::string_view number, const RunContext& context);

}  // namespace kelto
