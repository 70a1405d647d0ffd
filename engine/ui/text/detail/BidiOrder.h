#pragma once
// Display order of one line from the bidi embedding levels of its items (rule L2 of the Unicode bidi
// algorithm): from the highest level down to the lowest odd one, every maximal stretch of items at that
// level or above is reversed. Items here are shaping clusters, whose glyphs are already in display order.

#include <cstdint>
#include <vector>

namespace engine::detail {

// order[k] is the index of the item drawn k-th from the left.
void VisualOrder(const std::vector<uint8_t>& levels, std::vector<int>& order);

} // namespace engine::detail
