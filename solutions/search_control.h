#pragma once

#include <atomic>

namespace vuxa {

// A hold on an enumeration running on another thread: the caller may cancel it and read how far
// it is. The search checks it between its tasks and the setup between its steps; a cancelled
// enumeration gives no result. Progress counts the search's tasks: `total` is 0 until they are
// made, then `done` goes up to it.
struct SearchControl {
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    std::atomic<int> total{0};
};

// What a cancelled enumeration throws out of the Solutions constructor.
struct SearchCancelled {};

}  // namespace vuxa
