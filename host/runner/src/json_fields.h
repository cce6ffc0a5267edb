#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/runner/session.h"
#include "host_model/geometry_types.h"

namespace korvane::host::runner {

// Reads the fields of one JSON object of a session. Every problem raises
// SessionError with the object's place first: "graphic 2 (circle): "radius"
// must be a number".
class JsonFields {
  public:
    // Raises when json is not an object.
    JsonFields(const Json& json, std::string where);
    JsonFields(Json&& json, std::string where) = delete;

    const std::string& Where() const { return where_; }
    bool Has(const char* name) const { return json_.contains(name); }
    // Raises for a field that is not among the known ones (a misspelt field
    // would otherwise be ignored silently).
    void OnlyFields(std::span<const std::string_view> known) const;
    void OnlyFields(const std::vector<std::string_view>& known) const {
        OnlyFields(std::span<const std::string_view>(known));
    }

    const Json& Required(const char* name) const;
    double Number(const char* name) const;
    std::optional<double> OptionalNumber(const char* name) const;
    double Number(const char* name, double fallback) const;
    // A size (a radius, a width): a number of 0 or more.
    double NonNegative(const char* name) const;
    double NonNegative(const char* name, double fallback) const;
    std::int32_t Integer(const char* name, std::int32_t fallback) const;
    std::string String(const char* name) const;
    std::optional<std::string> OptionalString(const char* name) const;
    bool Bool(const char* name, bool fallback) const;
    Point2 Point(const char* name) const;
    std::optional<Point2> OptionalPoint(const char* name) const;
    std::vector<Point2> Points(const char* name) const;
    // "pieces": [[[x, y], ...], ...], or "vertices": [[x, y], ...] for one
    // piece; exactly one of the two.
    std::vector<std::vector<Point2>> Pieces() const;

    [[noreturn]] void Fail(const std::string& what) const;

  private:
    Point2 ToPoint(const Json& value, const std::string& field) const;

    // The object read, which outlives the reader: a session's objects are
    // read where they stand, never copied.
    const Json& json_;
    std::string where_;
};

// "\"name\"".
std::string Quote(const std::string& text);

}  // namespace korvane::host::runner
