#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host_model/com.h"

namespace korvane::platform {

// One registered class: the ProgID the host creates it by, its class
// identifier and the module that serves it (an absolute path).
struct RegistryEntry {
    std::string progId;
    Guid clsid;
    std::filesystem::path module;

    bool operator==(const RegistryEntry&) const = default;
};

// Where classes are found by ProgID or class identifier. A ProgID names one
// class and a class identifier one entry: registering either again replaces
// the entry that held it. ProgIDs compare without regard to ASCII case, as
// registry keys do; the spelling of the last registration is kept.
//
// A registry is in memory or backed by a JSON file. A file-backed registry
// reads the file when it is opened and rewrites it after every change (a
// temporary file renamed over it, so a reader never sees half a file). A
// change that cannot be written is undone and raises ComponentError.
// All operations are safe to call from several threads.
class Registry {
  public:
    // An empty registry in memory.
    Registry();
    // Opens the registry kept in file; a file that does not exist yet is an
    // empty registry. Raises ComponentError when the file cannot be read or
    // is not a registry.
    explicit Registry(const std::filesystem::path& file);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Switches to the registry kept in file (its entries replace the current
    // ones); raises ComponentError and changes nothing when it cannot be read.
    void UseFile(const std::filesystem::path& file);
    // Switches to an empty registry in memory; the file, if any, is kept.
    void UseMemory();
    // The backing file; empty for a registry in memory.
    std::optional<std::filesystem::path> File() const;

    // Adds or replaces entries, all or none. The module path is stored
    // absolute. Raises ComponentError on an empty ProgID or module path, a
    // nil class identifier, two entries of one call that collide, or a file
    // that cannot be written.
    void Register(const RegistryEntry& entry);
    void Register(const std::vector<RegistryEntry>& entries);

    // Remove an entry; false when there was none (which is not an error).
    bool UnregisterProgId(const std::string& progId);
    bool UnregisterClass(const Guid& clsid);
    // Removes the entries of all these classes at once; returns how many.
    std::size_t UnregisterClasses(const std::vector<Guid>& clsids);

    std::optional<RegistryEntry> FindByProgId(const std::string& progId) const;
    std::optional<RegistryEntry> FindByClassId(const Guid& clsid) const;
    std::vector<RegistryEntry> Entries() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The process's one registry, in memory until the host calls UseFile.
// Component modules write to it from DllRegisterServer; the loader reads it.
Registry& SystemRegistry();

}  // namespace korvane::platform
