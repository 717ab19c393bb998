#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "core/game.h"
#include "tests/support/tiling.h"

namespace vuxa::test {

// Four P placements that fill the outline of a practice target, found by search (none for a
// target without an outline).
inline std::vector<Place> tileWithP(const Tables& t, int target) {
    std::set<int> free;
    for (int k = 0; k < kBoardCells; ++k) {
        if (t.insideTarget(target, k)) {
            free.insert(k);
        }
    }
    if (free.empty()) {
        return {};
    }
    std::vector<Place> chosen;
    std::function<bool()> search = [&]() -> bool {
        if (free.empty()) {
            return true;
        }
        const int first = *free.begin();
        for (int d = 0; d < kOrientationCount; ++d) {
            for (int code = -22; code <= 37; ++code) {
                if (!placementFits(kStandardBoard, t, 2, d, code)) {
                    continue;
                }
                const std::set<int> cells = cellsOf(t, 2, d, code);
                if (!cells.count(first) || !std::all_of(cells.begin(), cells.end(),
                                                        [&](int c) { return free.count(c); })) {
                    continue;
                }
                for (int c : cells) {
                    free.erase(c);
                }
                chosen.push_back({code, d});
                if (search()) {
                    return true;
                }
                chosen.pop_back();
                free.insert(cells.begin(), cells.end());
            }
        }
        return false;
    };
    return search() ? chosen : std::vector<Place>{};
}

}  // namespace vuxa::test
