// Editor setting files (.flr, the relation editor's file, ~Temp.ksx) as the editors read them: the
// filter entry of each editor, then every condition row through that editor's row parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "common/text_file.h"
#include "editors/frame/filter_entry.h"
#include "editors/rows/row_builder.h"
#include "editors/sLinkage/relation_condition_text.h"
#include "editors/sSmartPick/category_condition.h"
#include "editors/sTotals/sum_tail_condition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace ed = kelto::editors;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = kelto::text::SplitLines(kelto::text::GbkToUtf8(bytes));
  for (const char* key : {"关联过滤", "合值过滤", "智能过滤"}) {
    ed::FilterEntryContent content = ed::ReadFilterEntry(lines, key);
    for (const std::string& row : content.conditions) {
      (void)ed::ParseRelationRow(row);
      (void)ed::ParseSumTailRow(row);
      (void)ed::ParseCategoryRow(row);
    }
    std::vector<std::string> copy = lines;
    ed::PlaceFilterEntry(copy, key, content.band.value_or(ed::ToleranceBand{}), content.conditions);
  }
  for (const std::string& line : lines) {
    (void)ed::ParseRelationRow(line);
    // A typed or loaded line, read by every plain row's parser; what it accepts composes back.
    for (const ed::RowBuilder& builder : ed::RowBuilders()) {
      ed::RowInput input;
      std::string error;
      if (ed::ParseRowLine(builder, line, input, error)) (void)ed::ComposeRowLine(builder, input);
    }
  }
  return 0;
}
