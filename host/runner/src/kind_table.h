#pragma once

// A table of kinds, as sessions name them: each kind is one type, its row,
// that says everything about the kind (its name kName, its fields kFields,
// and what it does); the table is the list of those types. Adding a kind is
// writing its row and listing it; a row that lacks a member, or a name used
// twice, does not compile.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace korvane::host::runner {

template <class... Kinds>
class KindTable {
  public:
    static_assert(sizeof...(Kinds) > 0, "a table lists at least one kind");

    // One value of any kind of the table.
    using Variant = std::variant<Kinds...>;

    // The names in the order the table lists them.
    static std::vector<std::string> Names() { return {std::string(Kinds::kName)...}; }

    // Calls visit(std::type_identity<Kind>{}) for the kind of that name;
    // false when the table has none.
    template <class Visit>
    static bool Find(std::string_view name, Visit&& visit) {
        return ((name == Kinds::kName && (visit(std::type_identity<Kinds>{}), true)) || ...);
    }

    // The name of the kind a value is of.
    static std::string_view NameOf(const Variant& value) {
        return std::visit([](const auto& kind) { return std::decay_t<decltype(kind)>::kName; },
                          value);
    }

  private:
    static constexpr bool NamesAreUnique() {
        constexpr std::array<std::string_view, sizeof...(Kinds)> names{Kinds::kName...};
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                if (names[i] == names[j]) return false;
            }
        }
        return true;
    }
    static_assert(NamesAreUnique(), "two kinds of the table have the same name");
};

// "a, b, c": names as messages list them.
inline std::string JoinNames(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace korvane::host::runner
