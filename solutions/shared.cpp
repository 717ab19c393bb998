// The program's one table of each board, built once, on a worker when asked for ahead.

#include "solutions/solutions.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace vuxa {
namespace {

struct SharedSlot {
    explicit SharedSlot(const Board& b) : board(b) {}
    const Board board;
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

// The slots of the boards asked for: the five from the start, any other when first asked for
// (a drawn board, a library shape). A slot, once made, stays where it is for the program's
// life, so that the tables handed out stay valid.
class SharedSlots {
public:
    SharedSlot& of(const Board& board) {
        const std::lock_guard lock(mutex_);
        for (SharedSlot& slot : slots_) {
            if (slot.board == board) {
                return slot;
            }
        }
        return slots_.emplace_back(board);
    }

private:
    std::mutex mutex_;
    std::list<SharedSlot> slots_;
};

SharedSlot& sharedSlot(const Board& board) {
    // The piece tables first, so that they outlive the slots whose destructors wait for builds
    // that may still be reading them.
    sharedTables();
    static SharedSlots slots;
    return slots.of(board);
}

}  // namespace

const Solutions& Solutions::shared(const Board& board) {
    SharedSlot& slot = sharedSlot(board);
    std::call_once(slot.once, [&slot] {
        slot.value = std::make_unique<Solutions>(slot.board);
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
        slot.worker = std::thread([&slot] { shared(slot.board); });
    } catch (const std::system_error&) {
        // Then the first call of shared() builds it.
    }
}

const Solutions* Solutions::sharedIfReady(const Board& board) {
    return sharedSlot(board).ready.load(std::memory_order_acquire);
}

}  // namespace vuxa
