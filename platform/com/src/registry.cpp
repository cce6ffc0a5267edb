/*
 * Keeps the table of registered classes, each with a ProgID, a class identifier and a module path,
 * in memory and optionally in a JSON file. Every change goes through State::Apply, which builds
 * the new list on a copy under the mutex and writes it to the file when one is set. Only after
 * that write does it replace the in-memory list, so a failed write leaves the table as it was.
 * Registering merges the new entries, replacing any row that has the same ProgID (compared
 * case-insensitively) or the same class identifier. Lookups scan the list in order.
 */
#include "platform/com/registry.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/com/component_error.h"

namespace korvane::platform {

namespace {

using EntryList = std::vector<RegistryEntry>;

// The four-iterator std::equal first requires equal lengths and then compares each byte through
// tolower. So "Probe.Counter" matches "PROBE.COUNTER" but not "Probe.Counter2".
bool SameProgId(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Two entries collide when either key matches, so an entry always collides with itself.
bool Collides(const RegistryEntry& a, const RegistryEntry& b) {
    return SameProgId(a.progId, b.progId) || a.clsid == b.clsid;
}

// Checks an entry and makes its module path absolute, so that it stays valid
// whatever the working directory of a later reader.
RegistryEntry Validated(RegistryEntry entry) {
    // A whitespace or control character anywhere in the ProgID, for example a trailing newline,
    // rejects it.
    const bool blank = std::any_of(entry.progId.begin(), entry.progId.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0 ||
               std::iscntrl(static_cast<unsigned char>(c)) != 0;
    });
    if (entry.progId.empty() || blank) {
        throw ComponentError("\"" + entry.progId +
                             "\" is not a ProgID: it must be non-empty, without spaces");
    }
    // A default-constructed Guid is refused as a class identifier.
    if (entry.clsid == Guid{}) {
        throw ComponentError("class \"" + entry.progId + "\" has the nil class identifier");
    }
    if (entry.module.empty()) {
        throw ComponentError("class \"" + entry.progId + "\" names no module");
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(entry.module, error);
    if (error) {
        throw ComponentError("class \"" + entry.progId + "\": module path \"" +
                             entry.module.string() +
                             "\" cannot be made absolute: " + error.message());
    }
    // lexically_normal removes "." and ".." segments without touching the file system, so
    // "/opt/app/./lib/../x.so" becomes "/opt/app/x.so". The file need not exist.
    entry.module = absolute.lexically_normal();
    return entry;
}

// Adds entries to current, each replacing whatever entry held its ProgID or
// class identifier.
EntryList Merged(EntryList current, const EntryList& added) {
    // The added entries are first checked against one another, so a conflict among them throws
    // before current is touched.
    EntryList validated;
    for (const RegistryEntry& raw : added) {
        RegistryEntry entry = Validated(raw);
        for (const RegistryEntry& earlier : validated) {
            // Exact duplicates pass this check. Two different entries that share only a ProgID or
            // only a class identifier do not.
            if (Collides(earlier, entry) && !(earlier == entry)) {
                throw ComponentError("classes \"" + earlier.progId + "\" " +
                                     earlier.clsid.ToString() + " and \"" + entry.progId + "\" " +
                                     entry.clsid.ToString() +
                                     " share a ProgID or class identifier");
            }
        }
        validated.push_back(std::move(entry));
    }
    // Each entry removes every current row it collides with and is then appended. An entry that
    // shares its ProgID with one row and its class identifier with another replaces both rows, and
    // an exact duplicate within added ends up only once.
    for (RegistryEntry& entry : validated) {
        std::erase_if(current, [&entry](const RegistryEntry& e) { return Collides(e, entry); });
        current.push_back(std::move(entry));
    }
    // Replaced entries move to the end of the list, so the order reflects the latest registration.
    return current;
}

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

EntryList ReadRegistryFile(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file means an empty registry; only a failure to check whether the file exists is
    // an error.
    if (!std::filesystem::exists(file, error)) {
        if (error) {
            throw ComponentError("cannot read the component registry " + Quoted(file) + ": " +
                                 error.message());
        }
        return {};
    }
    std::ifstream in(file);
    if (!in) throw ComponentError("cannot open the component registry " + Quoted(file));
    const std::string where = "the component registry " + Quoted(file);
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw ComponentError(where + " is not valid JSON: " + e.what());
    }
    // The document must be an object with a "classes" array; any other keys are ignored.
    if (!document.is_object() || !document.contains("classes") || !document["classes"].is_array()) {
        throw ComponentError(where + " has no \"classes\" list");
    }
    EntryList entries;
    std::size_t index = 0;
    for (const nlohmann::json& item : document["classes"]) {
        // The index counts from zero in file order, so messages can name the item at fault.
        const std::string what = where + ", class " + std::to_string(index);
        const auto text = [&](const char* key) {
            if (!item.is_object() || !item.contains(key) || !item[key].is_string()) {
                throw ComponentError(what + " has no text \"" + std::string(key) + "\"");
            }
            return item[key].get<std::string>();
        };
        RegistryEntry entry;
        entry.progId = text("progId");
        try {
            // A malformed identifier is reported with the item's position.
            entry.clsid = Guid::Parse(text("clsid"));
        } catch (const HostError& e) {
            throw ComponentError(what + ": " + e.what());
        }
        entry.module = text("module");
        entries.push_back(std::move(entry));
        ++index;
    }
    try {
        // Items read from the file go through the same validation and merge as new registrations.
        // Relative module paths therefore become absolute against the current working directory,
        // and conflicting items reject the whole file.
        return Merged({}, entries);
    } catch (const ComponentError& e) {
        throw ComponentError(where + ": " + e.what());
    }
}

void WriteRegistryFile(const std::filesystem::path& file, const EntryList& entries) {
    nlohmann::json classes = nlohmann::json::array();
    for (const RegistryEntry& entry : entries) {
        classes.push_back({{"progId", entry.progId},
                           {"clsid", entry.clsid.ToString()},
                           {"module", entry.module.string()}});
    }
    const nlohmann::json document = {{"classes", classes}};

    // A temporary file per process, so that two processes writing the same
    // registry never write into each other's temporary file.
    std::filesystem::path temporary = file;
    // For "registry.json" in process 4242 the temporary is "registry.json.4242.tmp", in the same
    // directory as the target.
    temporary += "." + std::to_string(::getpid()) + ".tmp";
    const std::string where = "cannot write the component registry " + Quoted(file);
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << document.dump(2) << '\n';
        // close flushes the stream, so checking it afterwards also catches write errors that only
        // appear during the flush.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw ComponentError(where + ": cannot write " + Quoted(temporary));
        }
    }
    std::error_code error;
    // rename replaces the target in one step, so a reader sees either the old file or the new one,
    // never a partial write.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw ComponentError(where + ": " + error.message());
    }
}

}  // namespace

// The mutex guards both entries and file. An empty file means the registry lives only in memory.
struct Registry::State {
    mutable std::mutex mutex;
    EntryList entries;
    std::optional<std::filesystem::path> file;

    // Makes the change on a copy and keeps it only once it is written.
    template <class Change>
    void Apply(Change&& change) {
        std::lock_guard lock(mutex);
        EntryList changed = change(entries);
        // An unchanged list is neither written nor stored. For example, unregistering a class that
        // is not present leaves the file untouched.
        if (changed == entries) return;
        // A throw from the write leaves entries as they were, because the assignment comes after
        // it.
        if (file) WriteRegistryFile(*file, changed);
        entries = std::move(changed);
    }
};

Registry::Registry() : state_(std::make_unique<State>()) {}

Registry::Registry(const std::filesystem::path& file) : Registry() {
    UseFile(file);
}

Registry::~Registry() = default;

// The file is read before the lock is taken. The lock then swaps in its entries and the file
// together, discarding whatever the registry held before.
void Registry::UseFile(const std::filesystem::path& file) {
    EntryList entries = ReadRegistryFile(file);
    std::lock_guard lock(state_->mutex);
    state_->entries = std::move(entries);
    state_->file = file;
}

// Forgets all entries and stops using the file, without changing that file.
void Registry::UseMemory() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
    state_->file.reset();
}

std::optional<std::filesystem::path> Registry::File() const {
    std::lock_guard lock(state_->mutex);
    return state_->file;
}

void Registry::Register(const RegistryEntry& entry) {
    Register(EntryList{entry});
}

void Registry::Register(const std::vector<RegistryEntry>& entries) {
    state_->Apply([&entries](const EntryList& current) { return Merged(current, entries); });
}

bool Registry::UnregisterProgId(const std::string& progId) {
    bool removed = false;
    state_->Apply([&](EntryList current) {
        // removed is set from inside the change. When nothing matches, the list is unchanged and
        // Apply writes nothing.
        removed = std::erase_if(current, [&progId](const RegistryEntry& e) {
                      return SameProgId(e.progId, progId);
                  }) > 0;
        return current;
    });
    return removed;
}

bool Registry::UnregisterClass(const Guid& clsid) {
    return UnregisterClasses({clsid}) > 0;
}

// Returns how many rows were removed; identifiers that have no row are ignored.
std::size_t Registry::UnregisterClasses(const std::vector<Guid>& clsids) {
    std::size_t removed = 0;
    state_->Apply([&](EntryList current) {
        removed = std::erase_if(current, [&clsids](const RegistryEntry& e) {
            return std::find(clsids.begin(), clsids.end(), e.clsid) != clsids.end();
        });
        return current;
    });
    return removed;
}

// Returns a copy, so the caller's entry stays valid after later changes.
std::optional<RegistryEntry> Registry::FindByProgId(const std::string& progId) const {
    std::lock_guard lock(state_->mutex);
    for (const RegistryEntry& entry : state_->entries) {
        if (SameProgId(entry.progId, progId)) return entry;
    }
    return std::nullopt;
}

std::optional<RegistryEntry> Registry::FindByClassId(const Guid& clsid) const {
    std::lock_guard lock(state_->mutex);
    for (const RegistryEntry& entry : state_->entries) {
        if (entry.clsid == clsid) return entry;
    }
    return std::nullopt;
}

std::vector<RegistryEntry> Registry::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

// A function-local static, created on first use and kept in memory until a caller selects a file
// with UseFile; every call returns the same instance.
Registry& SystemRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace korvane::platform
