/*
 * Builds and reads intelligent-filter condition rows by handing the category captions and label to
 * the shared ticked-list writer and reader.
 */
#include "editors/sSmartPick/category_condition.h"

#include "editors/frame/ticked_list.h"

namespace kelto::editors {

std::string CategoryCondition(bool keep, const Categories& ticked) {
  return TickedListCondition(keep, kCategoryLabel, kCategories, ticked);
}

CategoryRow ParseCategoryRow(std::string_view row) {
  CategoryRow parsed;
  parsed.keep = ParseTickedList(row, kCategories, parsed.ticked);
  return parsed;
}

}  // namespace kelto::editors
