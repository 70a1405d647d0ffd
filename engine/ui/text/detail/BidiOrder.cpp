/*
 * Starts from logical order and, level by level, reverses stretches of the order in place, so a
 * nested run is turned once on its own and again with the run around it.
 */
#include "engine/ui/text/detail/BidiOrder.h"

#include <algorithm>
#include <numeric>

namespace engine::detail {

void VisualOrder(const std::vector<uint8_t>& levels, std::vector<int>& order) {
    int count = static_cast<int>(levels.size());
    order.resize(count);
    std::iota(order.begin(), order.end(), 0);
    if (count == 0) return;
    uint8_t highest = *std::max_element(levels.begin(), levels.end());
    uint8_t lowestOdd = 255;
    for (uint8_t level : levels)
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    if (lowestOdd == 255) return; // all left to right

    // Levels {1, 2, 2}: level 2 gives 0, 2, 1, then level 1 gives 1, 2, 0.
    for (int level = highest; level >= lowestOdd; --level) {
        int at = 0;
        while (at < count) {
            if (levels[order[at]] < level) {
                ++at;
                continue;
            }
            int end = at;
            while (end < count && levels[order[end]] >= level)
                ++end;
            std::reverse(order.begin() + at, order.begin() + end);
            at = end;
        }
    }
}

} // namespace engine::detail
