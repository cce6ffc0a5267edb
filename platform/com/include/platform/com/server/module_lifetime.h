#pragma once

// What keeps a component module in use: its live objects and the locks
// that clients take through IClassFactory::LockServer. The counts belong to
// the module that links this library (it is linked into each module and
// built with hidden visibility), so each module answers DllCanUnloadNow for
// itself alone.

#include <cstdint>

namespace korvane::platform {

void ModuleObjectCreated() noexcept;
void ModuleObjectDestroyed() noexcept;
std::int64_t ModuleObjectCount() noexcept;

void LockModule() noexcept;
// An unlock without a lock is ignored: the count never goes below zero.
void UnlockModule() noexcept;
std::int64_t ModuleLockCount() noexcept;

}  // namespace korvane::platform
