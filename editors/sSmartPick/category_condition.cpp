#include "editors/sSmartPick/category_condition.h"

#include "editors/frame/delimited_text.h"

namespace kelto::editors {

std::string CategoryCondition(bool keep, const Categories& ticked) {
  std::string condition = keep ? "K|:" : "D|:";
  bool first = true;
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    if (!ticked[i]) continue;
    if (!first) condition += ',';
    condition += kCategories[i];
    first = false;
  }
  return condition;
}

CategoryRow ParseCategoryRow(std::string_view row) {
  const std::string text = RowTextForParsing(row);
  CategoryRow parsed;
  parsed.keep = text.find("K|") != std::string::npos;
  const std::size_t colon = text.find(':');
  const std::string_view list = colon == std::string::npos
                                    ? std::string_view(text)
                                    : std::string_view(text).substr(colon + 1);
  for (const std::string& piece : SplitDelimited(list, ',')) {
    for (std::size_t i = 0; i < kCategories.size(); ++i)
      if (piece == kCategories[i]) parsed.ticked[i] = true;
  }
  return parsed;
}

}  // namespace kelto::editors
