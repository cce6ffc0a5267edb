/*
 * Tests the in-process server code that every module links, run against a class table local to
 * this executable with one class, Named. It covers class objects and factories, failure codes with
 * their descriptions, and CanUnloadNow tracking factories, objects and locks. The fixture requires
 * nothing to be alive or locked before and after each test, so each test must release or unlock
 * what it takes. SetUp discards any leftover description so that checks see only their own.
 */
#include "platform/com/server/module_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "components/probe_interfaces.h"
#include "host_model/class_factory.h"
#include "platform/com/server/com_object.h"
#include "platform/com/server/module_lifetime.h"

namespace korvane::platform {
namespace {

using probe::IProbeName;
using probe::IProbeUnused;
using ::testing::HasSubstr;

class Named final : public ComObject<Named, IProbeName> {
  public:
    // The comma operator assigns the name and then yields kOk.
    HResult Name(std::string* name) noexcept override { return *name = "named", kOk; }
};

const Guid kNamedClsid{0x7D3E0A51, 0x0C11, 0x4E6F, {0xB2, 0x01, 0, 0, 0, 0, 0, 1}};
// Not listed in kClasses, so asking for it fails.
const Guid kUnservedClsid{0x7D3E0A51, 0x0C11, 0x4E6F, {0xB2, 0x01, 0, 0, 0, 0, 0, 2}};

constexpr ClassEntry kClasses[] = {ClassEntryFor<Named>("Probe.Named", kNamedClsid)};

// The in-process server of this test executable: the same code that each
// module links, with this executable's own counts.
class ModuleServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(CanUnloadNow(), kOk) << "a test left an object or lock behind";
        TakeErrorDescription();
    }
    void TearDown() override { EXPECT_EQ(CanUnloadNow(), kOk); }

    ComPtr<IClassFactory> Factory() {
        void* raw = nullptr;
        EXPECT_EQ(GetClassObject(kClasses, &kNamedClsid, &IClassFactory::kIid, &raw), kOk);
        return ComPtr<IClassFactory>::Attach(static_cast<IClassFactory*>(raw));
    }
};

TEST_F(ModuleServer, FactoryCreatesTheClassAsAskedInterface) {
    const auto factory = Factory();
    void* raw = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IProbeName::kIid, &raw), kOk);
    const auto named = ComPtr<IProbeName>::Attach(static_cast<IProbeName*>(raw));
    std::string name;
    named->Name(&name);
    EXPECT_EQ(name, "named");
    EXPECT_EQ(CanUnloadNow(), kFalseResult);
}

TEST_F(ModuleServer, ClassObjectFailuresCarryADescription) {
    // Starts non-null so the test can see a failing call clear the output.
    void* raw = &raw;
    EXPECT_EQ(GetClassObject(kClasses, &kUnservedClsid, &IClassFactory::kIid, &raw),
              kClassNotAvailable);
    EXPECT_EQ(raw, nullptr);
    EXPECT_THAT(TakeErrorDescription(), HasSubstr(kUnservedClsid.ToString()));

    // The class is known, but its class object is asked for an interface it lacks.
    EXPECT_EQ(GetClassObject(kClasses, &kNamedClsid, &IProbeName::kIid, &raw), kNoInterface);
    EXPECT_THAT(TakeErrorDescription(), HasSubstr("\"Probe.Named\" has no interface"));

    EXPECT_EQ(GetClassObject(kClasses, nullptr, &IClassFactory::kIid, &raw), kPointer);
    EXPECT_EQ(GetClassObject(kClasses, &kNamedClsid, &IClassFactory::kIid, nullptr), kPointer);
    // Only the description of the last null-pointer failure is checked.
    EXPECT_THAT(TakeErrorDescription(), HasSubstr("null pointer"));
}

TEST_F(ModuleServer, CreateInstanceFailuresCarryADescription) {
    const auto factory = Factory();
    void* raw = &raw;
    // A non-null outer object asks for aggregation, which the factory refuses.
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IProbeName::kIid, &raw), kNoAggregation);
    EXPECT_EQ(raw, nullptr);
    EXPECT_THAT(TakeErrorDescription(), HasSubstr("cannot be aggregated"));

    EXPECT_EQ(factory->CreateInstance(nullptr, IProbeUnused::kIid, &raw), kNoInterface);
    EXPECT_EQ(raw, nullptr);
    EXPECT_THAT(TakeErrorDescription(),
                HasSubstr("\"Probe.Named\" does not implement the interface " +
                          IProbeUnused::kIid.ToString()));
}

TEST_F(ModuleServer, AFactoryOrALockKeepsTheModuleInUse) {
    auto factory = Factory();
    EXPECT_EQ(CanUnloadNow(), kFalseResult) << "the factory's code is the module's";
    factory->LockServer(kTrue);
    factory.Reset();
    EXPECT_EQ(CanUnloadNow(), kFalseResult) << "locked";

    factory = Factory();
    // This unlock balances the earlier lock. The next one finds the count at zero and must leave
    // it there, so the following lock makes it 1.
    factory->LockServer(kFalse);
    // An unlock too many must not cancel a later lock.
    factory->LockServer(kFalse);
    factory->LockServer(kTrue);
    factory.Reset();
    EXPECT_EQ(CanUnloadNow(), kFalseResult);
    // Releases that last lock so TearDown finds the module unloadable.
    UnlockModule();
    EXPECT_EQ(ModuleLockCount(), 0);
}

}  // namespace
}  // namespace korvane::platform
