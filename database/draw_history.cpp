#include "database/draw_history.h"

#include <algorithm>

namespace kelto {

std::span<const DrawRecord> DrawHistory::Before(std::int64_t issue) const {
  // Newest first means issue numbers descend; find the first record older than `issue`.
  auto it = std::partition_point(records_.begin(), records_.end(),
                                 [issue](const DrawRecord& r) { return r.issue >= issue; });
  return std::span<const DrawRecord>(it, records_.end());
}

}  // namespace kelto
