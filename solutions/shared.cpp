// The program's one table of each board, built once, on a worker when asked for ahead.

#include "solutions/solutions.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace vuxa {
namespace {

struct SharedSlot {
    std::once_flag once;
    std::unique_ptr<Solutions> value;
    std::atomic<const Solutions*> ready{nullptr};
    std::mutex workerMutex;
    std::thread worker;

    ~SharedSlot() {
        if (worker.joinable()) {
            worker.join();
        }
    }
};

constexpr std::size_t kSharedBoards = std::size(kBoardChoices);

// The slot of a board of kBoardChoices (the 6 x 10's for any other).
SharedSlot& sharedSlot(const Board& board) {
    // The piece tables first, so that they outlive the slots whose destructors wait for builds
    // that may still be reading them.
    sharedTables();
    static SharedSlot slots[kSharedBoards];
    for (std::size_t i = 0; i < kSharedBoards; ++i) {
        if (*kBoardChoices[i].board == board) {
            return slots[i];
        }
    }
    return slots[0];
}

const Board& sharedBoard(const Board& board) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (*choice.board == board) {
            return *choice.board;
        }
    }
    return kStandardBoard;
}

}  // namespace

const Solutions& Solutions::shared(const Board& board) {
    SharedSlot& slot = sharedSlot(board);
    std::call_once(slot.once, [&slot, &board] {
        slot.value = std::make_unique<Solutions>(sharedBoard(board));
        slot.ready.store(slot.value.get(), std::memory_order_release);
    });
    return *slot.value;
}

void Solutions::startSharedBuild(const Board& board) {
    SharedSlot& slot = sharedSlot(board);
    const std::lock_guard lock(slot.workerMutex);
    if (slot.worker.joinable() || slot.ready.load(std::memory_order_acquire) != nullptr) {
        return;
    }
    try {
        const Board* listed = &sharedBoard(board);
        slot.worker = std::thread([listed] { shared(*listed); });
    } catch (const std::system_error&) {
        // Then the first call of shared() builds it.
    }
}

const Solutions* Solutions::sharedIfReady(const Board& board) {
    return sharedSlot(board).ready.load(std::memory_order_acquire);
}

}  // namespace vuxa
