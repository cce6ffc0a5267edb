/*
 * Keeps two process-wide atomic counters, one for live objects and one for explicit locks, which
 * CanUnloadNow reads to decide whether the module may go.
 */
#include "platform/com/server/module_lifetime.h"

#include <atomic>

namespace korvane::platform {

namespace {
std::atomic<std::int64_t> liveObjects{0};
std::atomic<std::int64_t> locks{0};
}  // namespace

void ModuleObjectCreated() noexcept {
    liveObjects.fetch_add(1);
}
void ModuleObjectDestroyed() noexcept {
    liveObjects.fetch_sub(1);
}
std::int64_t ModuleObjectCount() noexcept {
    return liveObjects.load();
}

void LockModule() noexcept {
    locks.fetch_add(1);
}

void UnlockModule() noexcept {
    // Decrements only while the count is positive, so an unmatched unlock leaves it at zero
    // instead of making it negative.
    std::int64_t held = locks.load();
    while (held > 0 && !locks.compare_exchange_weak(held, held - 1)) {
    }
}

std::int64_t ModuleLockCount() noexcept {
    return locks.load();
}

}  // namespace korvane::platform
