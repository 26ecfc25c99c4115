/*
 * Maps a settings line's key to the family that validates it, using the filter row registry. The
 * range and kill keys take the first row of their kind. Any other key must name a condition row
 * whose line test is set and is not intelligent.
 */
#include "validation/core/validation_family.h"

#include "workbench/selection/row_registry.h"

namespace kelto::validation {
namespace {

const FilterRowSpec* FirstRowOf(RowKind kind) {
  for (const FilterRowSpec& row : FilterRows())
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

std::optional<ValidationFamily> FindValidationFamily(std::string_view key) {
  if (key == kRangeFamilyKey || key == kKillFamilyKey) {
    const bool range = key == kRangeFamilyKey;
    const FilterRowSpec* row = FirstRowOf(range ? RowKind::kRange : RowKind::kDigits);
    // Without a registry row of that kind, the key is treated as unknown, like a key that names no
    // row.
    if (!row) return std::nullopt;
    return ValidationFamily{key, row->family_label,
                            range ? FamilyKind::kGeneral : FamilyKind::kKill};
  }
  const int index = FindFilterRow(key);
  if (index < 0) return std::nullopt;
  const FilterRowSpec& row = FilterRow(index);
  if (row.kind != RowKind::kCondition || !row.line_test || *row.line_test == LineTest::kIntelligent)
    return std::nullopt;
  // kCondition stays the kind for any test the switch does not name; both relation tests give
  // kRelation and are told apart by `super`.
  ValidationFamily family{row.key, row.family_label, FamilyKind::kCondition, *row.line_test};
  switch (*row.line_test) {
    case LineTest::kHistory:
      family.kind = FamilyKind::kHistory;
      break;
    case LineTest::kCross:
      family.kind = FamilyKind::kCross;
      break;
    case LineTest::kTrait:
      family.kind = FamilyKind::kTrait;
      break;
    case LineTest::kRelation:
      family.kind = FamilyKind::kRelation;
      break;
    case LineTest::kSuperRelation:
      family.kind = FamilyKind::kRelation;
      family.super = true;
      break;
    default:
      break;
  }
  return family;
}

}  // namespace kelto::validation
