/*
 * Exercises ComponentModule, which maps one module file and calls its exports. A failed load must
 * name the path and the reason and leave nothing mapped. GetClassObject hands out a module's class
 * factory, and TryUnload unmaps only once the module itself reports no live objects or locks. Each
 * loaded module keeps its own counts, apart from the test executable's and from other modules'.
 */
#include "platform/com/component_module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "components/probe_interfaces.h"
#include "host_model/class_factory.h"
#include "module_probe.h"
#include "platform/com/component_error.h"
#include "platform/com/server/module_lifetime.h"
#include "scratch_dir.h"

namespace korvane::platform {
namespace {

using ::testing::HasSubstr;

// module builds or names the file to load inside the case's scratch folder; says lists substrings
// the error must hold besides the quoted path.
struct LoadFailure {
    const char* name;
    std::function<std::filesystem::path(const ScratchDir&)> module;
    std::vector<std::string> says;
};

void PrintTo(const LoadFailure& c, std::ostream* os) {
    *os << c.name;
}

class ModuleLoadFails : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(ModuleLoadFails, NamingThePathAndTheReason) {
    ScratchDir dir;
    const std::filesystem::path module = GetParam().module(dir);
    try {
        ComponentModule loaded(module);
        FAIL() << "loaded " << module;
    } catch (const ComponentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"" + module.string() + "\""));
        for (const std::string& part : GetParam().says) EXPECT_THAT(e.what(), HasSubstr(part));
    }
    // This also covers the missing-export case, where the file does map but must be closed again
    // once the lookup fails.
    EXPECT_FALSE(IsMapped(module)) << "a module that failed to load stays unloaded";
}

INSTANTIATE_TEST_SUITE_P(
    ModuleFiles, ModuleLoadFails,
    ::testing::Values(LoadFailure{"MissingFile",
                                  [](const ScratchDir& dir) { return dir / "Nowhere.so"; },
                                  {"does not exist"}},
                      LoadFailure{"NotAModule",
                                  [](const ScratchDir& dir) {
                                      return dir.Write("Broken.so",
                                                       "this text is not a shared library");
                                  },
                                  {"cannot load component module"}},
                      LoadFailure{"UnresolvedSymbol",
                                  [](const ScratchDir&) { return UNRESOLVED_MODULE; },
                                  {"cannot load component module",
                                   "korvane_probe_function_nobody_defines"}},
                      LoadFailure{"MissingExport",
                                  [](const ScratchDir&) { return MISSING_EXPORT_MODULE; },
                                  {"does not export DllCanUnloadNow", "undefined symbol"}}),
    [](const auto& row) { return std::string(row.param.name); });

ComPtr<IClassFactory> CounterFactory(ComponentModule& module) {
    void* raw = nullptr;
    EXPECT_EQ(module.GetClassObject(probe::kCounterClsid, IClassFactory::kIid, &raw), kOk);
    // Attach takes over the reference that GetClassObject returned instead of adding one, so Reset
    // releases it exactly once.
    return ComPtr<IClassFactory>::Attach(static_cast<IClassFactory*>(raw));
}

TEST(ComponentModule, StaysLoadedWhileItsObjectsOrLocksLive) {
    ComponentModule module(PROBE_MODULE);
    auto factory = CounterFactory(module);
    void* raw = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, probe::IProbeCounter::kIid, &raw), kOk);
    auto counter = ComPtr<probe::IProbeCounter>::Attach(static_cast<probe::IProbeCounter*>(raw));
    factory->LockServer(kTrue);
    factory.Reset();

    EXPECT_EQ(ModuleObjectCount(), 0) << "the module's objects are counted in the module";
    EXPECT_FALSE(module.TryUnload()) << "an object lives";
    counter.Reset();
    EXPECT_FALSE(module.TryUnload()) << "a lock is held";
    // The fresh factory is a temporary that unlocks and is released at the end of this statement,
    // so the module's counts reach zero before TryUnload.
    CounterFactory(module)->LockServer(kFalse);
    EXPECT_TRUE(module.TryUnload());
    EXPECT_FALSE(IsMapped(PROBE_MODULE));
    // After TryUnload succeeds, calls through the module throw rather than reach it.
    try {
        module.CanUnloadNow();
        FAIL() << "called into an unloaded module";
    } catch (const ComponentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("was unloaded"));
    }
}

TEST(ComponentModule, ModulesCountTheirObjectsApart) {
    ComponentModule counterModule(PROBE_MODULE);
    ComponentModule refusingModule(REFUSING_MODULE);
    auto factory = CounterFactory(counterModule);
    // The held factory counts in the counter module only, so the refusing module still reports
    // that it can be unloaded.
    EXPECT_EQ(counterModule.CanUnloadNow(), kFalseResult);
    EXPECT_EQ(refusingModule.CanUnloadNow(), kOk) << "another module's factory is not ours";
}

}  // namespace
}  // namespace korvane::platform
