/*
 * Tests ComObject with two small classes. TwoFaced implements two probe interfaces and checks
 * several things: QueryInterface gives one identity and the right address for each interface, a
 * reference through any interface keeps the object alive, and the module's live-object count
 * follows creation and destruction. Unmakeable throws from its constructor, to check that
 * CreateInstanceOf reports the failure and leaves no count behind. Counts are compared with a
 * value taken at the start of each test, since other objects may already be alive.
 */
#include "platform/com/server/com_object.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "components/probe_interfaces.h"
#include "platform/com/server/class_entry.h"
#include "platform/com/server/module_lifetime.h"

namespace korvane::platform {
namespace {

using probe::IProbeCounter;
using probe::IProbeName;
using probe::IProbeUnused;

class TwoFaced final : public ComObject<TwoFaced, IProbeCounter, IProbeName> {
  public:
    explicit TwoFaced(bool* destroyed = nullptr) : destroyed_(destroyed) {}
    ~TwoFaced() override {
        if (destroyed_ != nullptr) *destroyed_ = true;
    }
    // Each comma expression stores the value and then returns kOk.
    HResult Increment(std::int32_t* value) noexcept override { return *value = ++count_, kOk; }
    HResult Serial(std::int32_t* serial) noexcept override { return *serial = 0, kOk; }
    HResult Fail(probe::Failure) noexcept override { return kFail; }
    HResult FailQuietly(std::int32_t*) noexcept override { return kOk; }
    HResult Name(std::string* name) noexcept override { return *name = "two", kOk; }

  private:
    bool* destroyed_;
    std::int32_t count_ = 0;
};

class Unmakeable final : public ComObject<Unmakeable, IProbeName> {
  public:
    Unmakeable() { throw std::runtime_error("no parts left"); }
    HResult Name(std::string*) noexcept override { return kOk; }
};

// The pointer a QueryInterface answers, released at once (the test keeps
// its own reference).
void* Query(IUnknown* object, const Guid& iid) {
    void* raw = nullptr;
    if (Failed(object->QueryInterface(iid, &raw))) return nullptr;
    // Releasing at once balances the reference that QueryInterface added. The test's own reference
    // keeps the object alive, so the returned address is still valid to compare.
    static_cast<IUnknown*>(raw)->Release();
    return raw;
}

TEST(ComObject, EveryInterfaceAnswersWithOneIdentity) {
    const auto object = TwoFaced::Make();
    IProbeCounter* counter = object.Get();
    IProbeName* name = object.Get();
    // Unless the two addresses differ, equal results could not show that identity is handled apart
    // from a plain cast.
    ASSERT_NE(static_cast<void*>(counter), static_cast<void*>(name))
        << "the two interfaces live at different addresses, as the test needs";

    // Every interface must give the same IUnknown address, which is the object's identity.
    const void* identity = Query(counter, IUnknown::kIid);
    EXPECT_EQ(Query(name, IUnknown::kIid), identity);
    EXPECT_EQ(Query(name, IProbeCounter::kIid), counter);
    EXPECT_EQ(Query(counter, IProbeName::kIid), name);
}

TEST(ComObject, AnsweringNoInterfaceClearsTheOutPointer) {
    const auto object = TwoFaced::Make();
    // raw starts out non-null, so the test can see QueryInterface clear it.
    void* raw = object.Get();
    EXPECT_EQ(object->QueryInterface(IProbeUnused::kIid, &raw), kNoInterface);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(object->QueryInterface(IProbeName::kIid, nullptr), kPointer);
    EXPECT_FALSE(object.As<IProbeUnused>());
}

TEST(ComObject, LastReleaseDeletesAndTheModuleCountFollows) {
    const std::int64_t before = ModuleObjectCount();
    bool destroyed = false;
    auto object = TwoFaced::Make(&destroyed);
    auto name = object.As<IProbeName>();
    EXPECT_EQ(ModuleObjectCount(), before + 1);
    object.Reset();
    EXPECT_FALSE(destroyed) << "a reference through another interface keeps it alive";
    name.Reset();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ModuleObjectCount(), before);
}

TEST(ComObject, AConstructorThatThrowsLeavesNoCountAndReportsWhy) {
    const std::int64_t before = ModuleObjectCount();
    // The pointer starts at its own address, a non-null value, to show that the failure path
    // writes null.
    void* object = &object;
    EXPECT_EQ(CreateInstanceOf<Unmakeable>(IProbeName::kIid, &object), kFail);
    EXPECT_EQ(object, nullptr);
    // The text of the exception thrown by the constructor becomes the error description.
    EXPECT_EQ(TakeErrorDescription(), "no parts left");
    EXPECT_EQ(ModuleObjectCount(), before);
}

TEST(ComObject, CreateFunctionHandsOutOneReference) {
    const std::int64_t before = ModuleObjectCount();
    void* raw = nullptr;
    ASSERT_EQ(CreateInstanceOf<TwoFaced>(IProbeName::kIid, &raw), kOk);
    auto name = ComPtr<IProbeName>::Attach(static_cast<IProbeName*>(raw));
    EXPECT_EQ(ModuleObjectCount(), before + 1);
    name.Reset();
    EXPECT_EQ(ModuleObjectCount(), before) << "the creator kept no reference of its own";

    // A class that lacks the interface gives kNoInterface and a null out pointer, and leaves no
    // object counted.
    EXPECT_EQ(CreateInstanceOf<TwoFaced>(IProbeUnused::kIid, &raw), kNoInterface);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(ModuleObjectCount(), before);
}

}  // namespace
}  // namespace korvane::platform
