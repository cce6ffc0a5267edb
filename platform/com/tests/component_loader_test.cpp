/*
 * Drives ComponentLoader end to end against the probe modules, whose paths come in as macros. It
 * covers registering modules into the process-wide SystemRegistry, creating objects by ProgID and
 * interface, and unloading a module once its objects are gone. It also checks that exceptions
 * thrown inside a module come back as result codes, and that a failed creation or folder
 * registration names the ProgID and the reason. The Loader fixture points SystemRegistry at an
 * empty in-memory registry before and after each test, so no registration carries over.
 */
#include "platform/com/component_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "components/probe_interfaces.h"
#include "module_probe.h"
#include "platform/com/component_error.h"
#include "scratch_dir.h"

namespace korvane::platform {
namespace {

using probe::IProbeCounter;
using probe::IProbeName;
using probe::IProbeUnused;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The loader and the registry report module paths in canonical form, so expectations compare with
// this and not with the macro as written. std::filesystem::canonical throws if the file is
// missing, which stops the program before any test runs.
const std::filesystem::path kProbeModule = std::filesystem::canonical(PROBE_MODULE);

// Uses EXPECT because ASSERT cannot return from a function that returns a value; on failure the
// test goes on with serial 0.
std::int32_t SerialOf(const ComPtr<IProbeCounter>& counter) {
    std::int32_t serial = 0;
    EXPECT_EQ(counter->Serial(&serial), kOk);
    return serial;
}

// Each test starts from an empty system registry in memory, as the host
// does by default.
class Loader : public ::testing::Test {
  protected:
    void SetUp() override { SystemRegistry().UseMemory(); }
    // Resetting again detaches any file a test pointed the registry at, before that test's scratch
    // folder is removed.
    void TearDown() override { SystemRegistry().UseMemory(); }

    ComponentLoader loader;
    ScratchDir dir;
};

TEST_F(Loader, CreatesByProgIdAndLoadsTheModuleOnce) {
    loader.RegisterModule(PROBE_MODULE);
    const auto first = loader.CreateAs<IProbeCounter>("Probe.Counter");
    const auto second = loader.CreateAs<IProbeCounter>("probe.counter");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Serials count objects for each load of the module, so 1 then 2 shows that the second
    // creation reused the mapping made by the first.
    EXPECT_EQ(SerialOf(first), 1);
    EXPECT_EQ(SerialOf(second), 2) << "both objects come from one loaded module";
    EXPECT_THAT(loader.LoadedModules(), ElementsAre(kProbeModule));

    std::int32_t value = 0;
    first->Increment(&value);
    first->Increment(&value);
    EXPECT_EQ(value, 2);
    second->Increment(&value);
    EXPECT_EQ(value, 1) << "objects keep their own state";
}

// CreateAs queries the new object for the asked interface. An IProbeName pointer can therefore
// reach IProbeCounter, which ProbeCounter also implements, but not IProbeUnused. Plain Create
// returns a pointer that As can narrow later.
TEST_F(Loader, CreateAsAsksTheObjectForTheInterface) {
    loader.RegisterModule(PROBE_MODULE);
    const auto name = loader.CreateAs<IProbeName>("Probe.Counter");
    std::string text;
    ASSERT_EQ(name->Name(&text), kOk);
    EXPECT_EQ(text, "counter");
    EXPECT_TRUE(name.As<IProbeCounter>());
    EXPECT_FALSE(name.As<IProbeUnused>());
    EXPECT_TRUE(loader.Create("Probe.Counter").As<IProbeName>());
}

TEST_F(Loader, AClassWithoutTheInterfaceIsAnError) {
    loader.RegisterModule(PROBE_MODULE);
    try {
        loader.CreateAs<IProbeUnused>("Probe.Counter");
        FAIL() << "created an interface the class lacks";
    } catch (const ComponentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"Probe.Counter\" does not implement the interface " +
                                        IProbeUnused::kIid.ToString()));
    }
    // A count of 1 means the module itself was unmapped, so the object built before the interface
    // query failed must have been released inside CreateAs.
    EXPECT_EQ(loader.UnloadUnused(), 1u) << "the failed creation left nothing alive";
}

TEST_F(Loader, UnloadsAModuleOnlyAfterItsLastObjectIsReleased) {
    loader.RegisterModule(PROBE_MODULE);
    auto counter = loader.CreateAs<IProbeCounter>("Probe.Counter");
    EXPECT_EQ(loader.UnloadUnused(), 0u);
    EXPECT_TRUE(IsMapped(kProbeModule));

    counter.Reset();
    EXPECT_EQ(loader.UnloadUnused(), 1u);
    EXPECT_TRUE(loader.LoadedModules().empty());
    EXPECT_FALSE(IsMapped(kProbeModule)) << "the module was really unmapped";

    // The next creation loads the module afresh.
    EXPECT_EQ(SerialOf(loader.CreateAs<IProbeCounter>("Probe.Counter")), 1);
}

TEST_F(Loader, ObjectsMayOutliveTheLoader) {
    // A module that is busy when its loader goes stays mapped for the rest of
    // the process: a copy keeps that from reaching the other tests.
    const auto copy = dir / "ProbeCounter.so";
    std::filesystem::copy_file(PROBE_MODULE, copy);
    // Declared outside the block so the object outlives shortLived; calling it afterwards shows
    // that destroying the loader leaves a busy module mapped.
    ComPtr<IProbeCounter> counter;
    {
        ComponentLoader shortLived;
        shortLived.RegisterModule(copy);
        counter = shortLived.CreateAs<IProbeCounter>("Probe.Counter");
    }
    std::int32_t value = 0;
    EXPECT_EQ(counter->Increment(&value), kOk) << "its module stayed loaded";
    EXPECT_EQ(value, 1);
}

// Each failure kind must come back from Fail as kFail, with a description that
// TakeErrorDescription hands over. For a runtime_error that is its own message, for vector::at the
// library's out-of-range text naming the vector, and for a thrown int a generic text. FailQuietly
// instead swallows its exception, returns kOk and records nothing.
TEST_F(Loader, NoExceptionLeavesAComponent) {
    loader.RegisterModule(PROBE_MODULE);
    const auto counter = loader.CreateAs<IProbeCounter>("Probe.Counter");
    const struct {
        probe::Failure how;
        const char* description;
    } cases[] = {
        {probe::Failure::StandardError, "probe failed on purpose"},
        {probe::Failure::OutOfRange, "vector"},
        {probe::Failure::NonStandard, "carries no description"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(counter->Fail(c.how), kFail);
        EXPECT_THAT(TakeErrorDescription(), HasSubstr(c.description));
    }

    std::int32_t value = 0;
    EXPECT_EQ(counter->FailQuietly(&value), kOk);
    EXPECT_EQ(value, -1) << "the documented default";
    EXPECT_EQ(TakeErrorDescription(), "") << "a swallowed failure leaves no description";
}

// One way creation can fail: how the registry is set up, the ProgID asked
// for and what the error must name.
struct CreateFailure {
    const char* name;
    std::function<void(const ScratchDir&)> setUp;
    const char* progId;
    std::vector<std::string> says;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes, as it does for types
// without an output operator.
void PrintTo(const CreateFailure& c, std::ostream* os) {
    *os << c.name;
}

// A class identifier that no probe module serves, so creating it fails wherever its registry entry
// points.
const Guid kGhostClsid{0x0BADC0DE, 0x0001, 0x0002, {3, 4, 5, 6, 7, 8, 9, 10}};

class CreationFails : public Loader, public ::testing::WithParamInterface<CreateFailure> {};

TEST_P(CreationFails, NamingTheProgIdAndTheReason) {
    GetParam().setUp(dir);
    try {
        loader.Create(GetParam().progId);
        FAIL() << "created " << GetParam().progId;
    } catch (const HostError& e) {
        // Catching the HostError base lets an unexpected HostError reach these checks instead of
        // escaping the test; this line then insists on the more specific ComponentError.
        EXPECT_NE(dynamic_cast<const ComponentError*>(&e), nullptr);
        EXPECT_THAT(e.what(), HasSubstr("\"" + std::string(GetParam().progId) + "\""));
        for (const std::string& part : GetParam().says) EXPECT_THAT(e.what(), HasSubstr(part));
    }
}

// Writes an entry straight into the system registry without loading the module, so an entry can
// point at a file that is missing, broken or serving other classes.
void RegisterAs(const char* progId, const Guid& clsid, const std::filesystem::path& module) {
    SystemRegistry().Register({progId, clsid, module});
}

// The cases are a ProgID nothing registers, a module file never written, text that is not a shared
// library, and a module without the DllCanUnloadNow export. Two more ask the real probe module for
// kGhostClsid, where both the loader's and the module's descriptions and the code appear, and use
// the refusing module, registered by a temporary loader whose entry stays behind. The last lambda
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    LoaderErrors, CreationFails,
    ::testing::Values(
        CreateFailure{
            "UnknownProgId", [](const ScratchDir&) {}, "Probe.Nobody", {"no class is registered"}},
        CreateFailure{
            "ModuleFileMissing",
            [](const ScratchDir& dir) { RegisterAs("Probe.Lost", kGhostClsid, dir / "Lost.so"); },
            "Probe.Lost",
            {"Lost.so\" does not exist"}},
        CreateFailure{"ModuleNotLoadable",
                      [](const ScratchDir& dir) {
                          RegisterAs("Probe.Broken", kGhostClsid,
                                     dir.Write("Broken.so", "not a shared library"));
                      },
                      "Probe.Broken",
                      {"cannot load component module", "Broken.so"}},
        CreateFailure{"ModuleWithoutAnExport",
                      [](const ScratchDir&) {
                          RegisterAs("Probe.Incomplete", kGhostClsid, MISSING_EXPORT_MODULE);
                      },
                      "Probe.Incomplete",
                      {"MissingExport.so\" does not export DllCanUnloadNow"}},
        CreateFailure{
            "ClassNotServedByItsModule",
            [](const ScratchDir&) { RegisterAs("Probe.Ghost", kGhostClsid, PROBE_MODULE); },
            "Probe.Ghost",
            {"gives no class factory for " + kGhostClsid.ToString(),
             "serves no class " + kGhostClsid.ToString(), "0x80040111"}},
        CreateFailure{"ConstructorThrows",
                      [](const ScratchDir&) { ComponentLoader().RegisterModule(REFUSING_MODULE); },
                      "Probe.Refusing",
                      {"could not be created: the probe refuses to be made", "0x80004005"}}),
    [](const auto& row) { return std::string(row.param.name); });

// UseFile sends the system registry's writes to a JSON file. A separate Registry opened on it
// shows that RegisterModule wrote the module's class with the canonical path and that
// UnregisterModule removed it again.
TEST_F(Loader, RegistrationWritesTheModulePathToTheSystemRegistry) {
    const auto file = dir / "registry.json";
    SystemRegistry().UseFile(file);
    loader.RegisterModule(PROBE_MODULE);
    EXPECT_THAT(Registry(file).Entries(),
                ElementsAre(RegistryEntry{"Probe.Counter", probe::kCounterClsid, kProbeModule}));

    loader.UnregisterModule(PROBE_MODULE);
    EXPECT_TRUE(Registry(file).Entries().empty());
    EXPECT_FALSE(SystemRegistry().FindByProgId("Probe.Counter"));
}

TEST_F(Loader, RegistersEveryModuleOfAFolder) {
    // The registry started empty, so both ProgIDs resolving afterwards comes only from reading the
    // folder.
    const auto registered = loader.RegisterModulesIn(GOOD_MODULE_DIR);
    EXPECT_EQ(registered.size(), 2u);
    EXPECT_TRUE(SystemRegistry().FindByProgId("Probe.Counter"));
    EXPECT_TRUE(SystemRegistry().FindByProgId("Probe.Refusing"));
}

// The folder holds a good copy, a file with the module suffix that is not a shared library, and a
// text file. The error names only the broken module, so files without the suffix are not tried.
// The good copy is still registered from its scratch path, so one failure neither stops the loop
// nor undoes the others.
TEST_F(Loader, ABrokenModuleDoesNotStopTheRestOfItsFolder) {
    std::filesystem::copy_file(PROBE_MODULE, dir / "ProbeCounter.so");
    dir.Write("AaaBroken.so", "not a shared library");
    dir.Write("notes.txt", "not a module at all, and not tried");
    try {
        loader.RegisterModulesIn(dir.path());
        FAIL() << "a broken module went unreported";
    } catch (const ComponentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("AaaBroken.so"));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("notes.txt")));
    }
    ASSERT_TRUE(SystemRegistry().FindByProgId("Probe.Counter"));
    EXPECT_EQ(SystemRegistry().FindByProgId("Probe.Counter")->module, dir / "ProbeCounter.so");
}

TEST_F(Loader, AFolderOfBrokenModulesNamesEachOfThem) {
    try {
        // BAD_MODULE_DIR holds modules that fail for different reasons, and the one error must
        // name each of them.
        loader.RegisterModulesIn(BAD_MODULE_DIR);
        FAIL() << "registered broken modules";
    } catch (const ComponentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("MissingExport.so\" does not export DllCanUnloadNow"));
        EXPECT_THAT(e.what(), HasSubstr("Unresolved.so"));
    }
    // A folder that does not exist is an error too, not an empty result.
    EXPECT_THROW(loader.RegisterModulesIn(dir / "nowhere"), ComponentError);
}

}  // namespace
}  // namespace korvane::platform
