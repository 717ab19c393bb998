#include <gtest/gtest.h>

#include <thread>

#include "core/board_library.h"
#include "solutions/solutions.h"

namespace vuxa {
namespace {

// The library's shape with the most tilings: long enough a count to stop half-way.
Board largestShape() {
    return libraryBoard(libraryShapes()[static_cast<std::size_t>(4)]);  // 8 x 8 without corners
}

TEST(SearchControlTest, ProgressReachesItsTotalAndTheCountIsTheSame) {
    for (const Board& board : {kStandardBoard, kBoard8x8, largestShape()}) {
        for (const unsigned threads : {1u, 3u}) {
            SearchControl control;
            const Solutions counted(board, threads, &control);
            EXPECT_GT(control.total.load(), 0);
            EXPECT_EQ(control.done.load(), control.total.load());
            const Solutions plain(board, threads);
            EXPECT_EQ(counted.tilingCount(), plain.tilingCount());
            EXPECT_EQ(counted.classCount(), plain.classCount());
        }
    }
    // A region that is not 60 cells is no search: nothing to count, and no result lost.
    SearchControl control;
    const Solutions none(Board(7, 7), 1, &control);
    EXPECT_EQ(none.tilingCount(), 0);
}

TEST(SearchControlTest, ACancelledCountGivesNoResult) {
    {
        SearchControl control;
        control.cancelled = true;
        EXPECT_THROW(Solutions(largestShape(), 2, &control), SearchCancelled);
        EXPECT_EQ(control.done.load(), 0) << "no task starts once cancelled";
    }
    for (const unsigned threads : {1u, 2u}) {
        SCOPED_TRACE(threads);
        SearchControl control;
        bool cancelledOut = false;
        std::thread counting([&] {
            try {
                const Solutions s(largestShape(), threads, &control);
            } catch (const SearchCancelled&) {
                cancelledOut = true;
            }
        });
        while (control.done.load() == 0) {
            std::this_thread::yield();
        }
        control.cancelled = true;
        counting.join();
        EXPECT_TRUE(cancelledOut);
        // Stopped between tasks: those under way finished, no other began.
        EXPECT_LT(control.done.load(), control.total.load());
    }
}

}  // namespace
}  // namespace vuxa
