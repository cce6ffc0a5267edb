/*
 * Loads component modules on demand and creates objects from them by ProgID. CreateInterface looks
 * the ProgID up in the registry and gets the module through ModuleAt, which keeps one shared
 * ComponentModule per canonical file under mutex_. It then asks the module for a class factory,
 * and the factory for the object. Failures become ComponentError messages that carry the module's
 * result code and any description it left. UnloadUnused drops modules that no caller holds and
 * that agree to unload. RegisterModule, UnregisterModule and RegisterModulesIn run a module's own
 * registration exports.
 */
#include "platform/com/component_loader.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "host_model/class_factory.h"
#include "platform/com/component_error.h"

namespace korvane::platform {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// The result code and the description the component left for it.
std::string Outcome(HResult result) {
    // "0x" plus eight hex digits plus the terminator needs 11 bytes, so 16 always fits. For
    // example, a result of 5 prints as 0x00000005.
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
    // With a description the text reads ": text (result 0x00000005)"; without one it reads "
    // (result 0x00000005)".
    const std::string description = TakeErrorDescription();
    return (description.empty() ? std::string() : ": " + description) + " (result " + code + ")";
}

}  // namespace

ComponentLoader::ComponentLoader(Registry& registry) : registry_(registry) {}

ComponentLoader::~ComponentLoader() {
    // Clearing the map drops the loader's references. Each ComponentModule whose last reference
    // goes then tries to unload in its destructor.
    std::lock_guard lock(mutex_);
    modules_.clear();
}

std::shared_ptr<ComponentModule> ComponentLoader::ModuleAt(const std::filesystem::path& path) {
    // One module per file, however the path is spelled. The lock is recursive
    // because loading runs the module's static constructors, which may create
    // components themselves.
    std::error_code error;
    // canonical resolves links and relative parts, so two spellings of one file map to one key. It
    // fails for a missing file, and the message below tells that case apart from other failures.
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error) {
        throw ComponentError(
            "component module file " + Quoted(path) +
            (std::filesystem::exists(path, error) ? " cannot be resolved" : " does not exist"));
    }
    std::lock_guard lock(mutex_);
    auto found = modules_.find(file);
    // A cached module that reports it is no longer loaded is replaced by a fresh load rather than
    // returned.
    if (found != modules_.end() && found->second->IsLoaded()) return found->second;
    auto module = std::make_shared<ComponentModule>(file);
    // Overwriting the map slot releases the loader's reference to any unloaded module held there.
    modules_[file] = module;
    return module;
}

void* ComponentLoader::CreateInterface(const std::string& progId, const Guid& iid) {
    const std::optional<RegistryEntry> entry = registry_.FindByProgId(progId);
    if (!entry) throw ComponentError("no class is registered under the ProgID \"" + progId + "\"");
    const std::string what = "component \"" + progId + "\"";

    std::shared_ptr<ComponentModule> module;
    void* rawFactory = nullptr;
    HResult result = kOk;
    try {
        // Only a ComponentError is rewrapped with the ProgID; any other exception passes through
        // unchanged.
        module = ModuleAt(entry->module);
        TakeErrorDescription();  // a stale description must not be reported as this one
        result = module->GetClassObject(entry->clsid, IClassFactory::kIid, &rawFactory);
    } catch (const ComponentError& e) {
        throw ComponentError(what + ": " + e.what());
    }
    // A success result with a null factory is reported as kPointer, so the message never shows a
    // success code.
    if (Failed(result) || rawFactory == nullptr) {
        throw ComponentError(what + ": module " + Quoted(module->Path()) +
                             " gives no class factory for " + entry->clsid.ToString() +
                             Outcome(Failed(result) ? result : kPointer));
    }
    // Attach takes over the reference that GetClassObject handed out. The reference is released
    // when factory leaves scope, after CreateInstance has run.
    const auto factory = ComPtr<IClassFactory>::Attach(static_cast<IClassFactory*>(rawFactory));

    // module stays held until this method returns. Until then UnloadUnused sees a use count above
    // one and leaves the module loaded while its factory is in use.
    void* object = nullptr;
    result = factory->CreateInstance(nullptr, iid, &object);
    if (result == kNoInterface) {
        throw ComponentError(what + " does not implement the interface " + iid.ToString() +
                             Outcome(result));
    }
    if (Failed(result) || object == nullptr) {
        throw ComponentError(what + " could not be created" +
                             Outcome(Failed(result) ? result : kPointer));
    }
    return object;
}

std::size_t ComponentLoader::UnloadUnused() {
    std::lock_guard lock(mutex_);
    std::size_t unloaded = 0;
    for (auto it = modules_.begin(); it != modules_.end();) {
        bool gone = false;
        // A module that a call in progress holds (a creation on another
        // thread, or one further up this thread's stack) is in use.
        if (it->second.use_count() == 1) {
            try {
                // TryUnload asks the module's CanUnloadNow and closes it only on kOk; a module
                // that is already closed counts as gone.
                gone = it->second->TryUnload();
            } catch (const ComponentError&) {
                // A module that cannot answer stays loaded.
            }
        }
        if (gone) {
            // erase returns the following iterator, which keeps the loop valid while entries are
            // removed.
            it = modules_.erase(it);
            ++unloaded;
        } else {
            ++it;
        }
    }
    return unloaded;
}

void ComponentLoader::RegisterModule(const std::filesystem::path& module) {
    const auto loaded = ModuleAt(module);
    // Clears any stale description, so that Outcome reports only what this registration left.
    TakeErrorDescription();
    const HResult result = loaded->RegisterServer();
    if (Failed(result)) {
        throw ComponentError("component module " + Quoted(loaded->Path()) +
                             " could not register its classes" + Outcome(result));
    }
}

void ComponentLoader::UnregisterModule(const std::filesystem::path& module) {
    const auto loaded = ModuleAt(module);
    TakeErrorDescription();
    const HResult result = loaded->UnregisterServer();
    if (Failed(result)) {
        throw ComponentError("component module " + Quoted(loaded->Path()) +
                             " could not unregister its classes" + Outcome(result));
    }
}

std::vector<std::filesystem::path> ComponentLoader::RegisterModulesIn(
    const std::filesystem::path& dir) {
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        throw ComponentError("component folder " + Quoted(dir) + " does not exist");
    }
    std::vector<std::filesystem::path> candidates;
    // Listing failures are reported through error rather than thrown, and are checked after the
    // loop.
    for (const auto& item : std::filesystem::directory_iterator(dir, error)) {
        if (item.is_regular_file(error) && item.path().extension() == ".so") {
            candidates.push_back(item.path());
        }
    }
    if (error) {
        throw ComponentError("cannot list the component folder " + Quoted(dir) + ": " +
                             error.message());
    }
    // Sorting makes the registration order, and the order of the failure lines, independent of the
    // order in which the directory lists its files.
    std::sort(candidates.begin(), candidates.end());

    std::vector<std::filesystem::path> registered;
    std::string failures;
    for (const std::filesystem::path& module : candidates) {
        // One module's failure does not stop the rest. Every candidate is tried, each failure adds
        // a line, and the registrations that succeeded stay in effect when the combined error is
        // raised.
        try {
            RegisterModule(module);
            registered.push_back(module);
        } catch (const ComponentError& e) {
            failures += std::string("\n  ") + e.what();
        }
    }
    if (!failures.empty()) {
        throw ComponentError("some component modules in " + Quoted(dir) +
                             " could not be registered:" + failures);
    }
    return registered;
}

std::vector<std::filesystem::path> ComponentLoader::LoadedModules() const {
    std::lock_guard lock(mutex_);
    std::vector<std::filesystem::path> loaded;
    for (const auto& [path, module] : modules_) {
        // Only modules that are still loaded are listed. An entry whose module has closed stays in
        // the map until ModuleAt replaces it or UnloadUnused erases it.
        if (module->IsLoaded()) loaded.push_back(path);
    }
    return loaded;
}

}  // namespace korvane::platform
