/*
 * Implements JsonFields, the reader of one session JSON object. Each getter looks up a field,
 * checks its JSON type and range, and on any problem calls Fail, which throws SessionError with
 * the object's place in front. Optional and fallback forms test Has first and then defer to the
 * required form, so a field that is present is checked as strictly as a required one. The point
 * readers share ToPoint, which labels a bad point by its field and its 1-based position.
 */
#include "json_fields.h"

#include <cmath>
#include <limits>

#include "host/runner/session.h"

namespace korvane::host::runner {

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

JsonFields::JsonFields(const Json& json, std::string where)
    : json_(json), where_(std::move(where)) {
    // Rejecting a non-object here lets every other method call contains and at without further
    // checks.
    if (!json_.is_object()) Fail("must be a JSON object");
}

void JsonFields::Fail(const std::string& what) const {
    throw SessionError(where_ + ": " + what);
}

// The first field not in known raises. Every field is compared against the whole list.
void JsonFields::OnlyFields(std::span<const std::string_view> known) const {
    for (const auto& [name, value] : json_.items()) {
        bool found = false;
        for (std::string_view k : known) found = found || name == k;
        if (!found) Fail("unknown field " + Quote(name));
    }
}

const Json& JsonFields::Required(const char* name) const {
    // Checking contains before at turns a missing field into a SessionError rather than the
    // library's own exception.
    if (!json_.contains(name)) Fail(Quote(name) + " is missing");
    return json_.at(name);
}

double JsonFields::Number(const char* name) const {
    const Json& value = Required(name);
    // is_number accepts both integers and floats, so 3 is read as 3.0.
    if (!value.is_number()) Fail(Quote(name) + " must be a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) Fail(Quote(name) + " must be a finite number");
    return number;
}

std::optional<double> JsonFields::OptionalNumber(const char* name) const {
    if (!Has(name)) return std::nullopt;
    return Number(name);
}

double JsonFields::Number(const char* name, double fallback) const {
    // The fallback applies only when the field is absent. A present non-number still fails.
    return OptionalNumber(name).value_or(fallback);
}

double JsonFields::NonNegative(const char* name) const {
    const double number = Number(name);
    // -0.0 passes because -0.0 < 0 is false.
    if (number < 0) Fail(Quote(name) + " must not be negative");
    return number;
}

double JsonFields::NonNegative(const char* name, double fallback) const {
    return Has(name) ? NonNegative(name) : fallback;
}

std::int32_t JsonFields::Integer(const char* name, std::int32_t fallback) const {
    if (!Has(name)) return fallback;
    const Json& value = json_.at(name);
    // is_number_integer rejects 2.0 even though it is whole. The range test rejects 3000000000,
    // which exceeds int32.
    if (!value.is_number_integer() ||
        value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
        Fail(Quote(name) + " must be a whole number");
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::string JsonFields::String(const char* name) const {
    const Json& value = Required(name);
    if (!value.is_string()) Fail(Quote(name) + " must be a string");
    return value.get<std::string>();
}

std::optional<std::string> JsonFields::OptionalString(const char* name) const {
    if (!Has(name)) return std::nullopt;
    return String(name);
}

bool JsonFields::Bool(const char* name, bool fallback) const {
    if (!Has(name)) return fallback;
    const Json& value = json_.at(name);
    // Only JSON true and false are accepted. 1 and "true" both fail.
    if (!value.is_boolean()) Fail(Quote(name) + " must be true or false");
    return value.get<bool>();
}

Point2 JsonFields::ToPoint(const Json& value, const std::string& field) const {
    // Exactly two numeric entries are required, so [1, 2, 3] and ["1", 2] both fail.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(field + " must be a point [x, y]");
    }
    const Point2 point{value[0].get<double>(), value[1].get<double>()};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Fail(field + " must have finite coordinates");
    }
    return point;
}

Point2 JsonFields::Point(const char* name) const {
    return ToPoint(Required(name), Quote(name));
}

std::optional<Point2> JsonFields::OptionalPoint(const char* name) const {
    if (!Has(name)) return std::nullopt;
    return Point(name);
}

std::vector<Point2> JsonFields::Points(const char* name) const {
    const Json& value = Required(name);
    if (!value.is_array()) Fail(Quote(name) + " must be a list of points [x, y]");
    std::vector<Point2> points;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Positions count from 1 in messages, as in "\"vertices\" point 1".
        points.push_back(ToPoint(value[i], Quote(name) + " point " + std::to_string(i + 1)));
    }
    return points;
}

std::vector<std::vector<Point2>> JsonFields::Pieces() const {
    // Supplying both fields, or neither, fails.
    if (Has("pieces") == Has("vertices")) Fail("give either \"pieces\" or \"vertices\"");
    // "vertices" becomes a single piece, so callers always receive a list of pieces.
    if (Has("vertices")) return {Points("vertices")};
    const Json& value = json_.at("pieces");
    if (!value.is_array()) Fail("\"pieces\" must be a list of pieces, each a list of points");
    std::vector<std::vector<Point2>> pieces;
    for (std::size_t p = 0; p < value.size(); ++p) {
        const std::string field = "\"pieces\" piece " + std::to_string(p + 1);
        // Neither an empty list of pieces nor an empty piece is rejected here.
        if (!value[p].is_array()) Fail(field + " must be a list of points [x, y]");
        std::vector<Point2> piece;
        for (std::size_t i = 0; i < value[p].size(); ++i) {
            piece.push_back(ToPoint(value[p][i], field + " point " + std::to_string(i + 1)));
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace korvane::host::runner
