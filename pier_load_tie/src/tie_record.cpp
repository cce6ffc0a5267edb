/*
 * Converts the tie record to and from the host's variant form. ToVariant builds a GrTieData record
 * with the fields xLoc and BeamXYSum. TieRecordFrom accepts that record or a non-empty list whose
 * first element is the record. FromRecord checks the value's type and the record's type name, and
 * FiniteField then extracts each field. Each mismatch they check becomes a TieError.
 */
#include "tessil/tie_record.h"

#include <cmath>
#include <string>

#include "host_model/host_error.h"
#include "tessil/tie_error.h"

namespace tessil {

using korvane::Variant;

namespace {

double FiniteField(const korvane::Record& record, const char* name) {
    const Variant* field = nullptr;
    // The scan never stops early, so a duplicated field name yields its last occurrence; the order
    // of fields does not matter when reading.
    for (const auto& [fieldName, value] : record.fields) {
        if (fieldName == name) field = &value;
    }
    if (field == nullptr) {
        throw TieError(std::string("the tie record has no field \"") + name + "\"");
    }
    double value = 0.0;
    // A host conversion failure is rethrown as TieError, so a bad record always surfaces as the
    // tie server's own error type.
    try {
        value = field->AsDouble();
    } catch (const korvane::HostError& e) {
        throw TieError(std::string("the tie record's \"") + name +
                       "\" is not a number: " + e.what());
    }
    if (!std::isfinite(value)) {
        throw TieError(std::string("the tie record's \"") + name + "\" is not a finite number");
    }
    return value;
}

GrTieData FromRecord(const Variant& value) {
    if (value.type() != Variant::Type::Record) {
        throw TieError(std::string("the tie parameter holds a value of type ") +
                       Variant::TypeName(value.type()) + ", not a " + kTieRecordType + " record");
    }
    const korvane::Record& record = value.AsRecord();
    if (record.typeName != kTieRecordType) {
        throw TieError("the tie parameter holds a \"" + record.typeName + "\" record, not " +
                       kTieRecordType);
    }
    return GrTieData{FiniteField(record, "xLoc"), FiniteField(record, "BeamXYSum")};
}

}  // namespace

Variant ToVariant(const GrTieData& record) {
    return Variant(korvane::Record{
        kTieRecordType,
        {{"xLoc", Variant(record.xLoc)}, {"BeamXYSum", Variant(record.BeamXYSum)}}});
}

GrTieData TieRecordFrom(const Variant& stored) {
    if (stored.type() != Variant::Type::Array) return FromRecord(stored);
    const std::vector<Variant>& elements = stored.AsArray();
    if (elements.empty()) throw TieError("the tie parameter is an empty list");
    return FromRecord(elements.front());
}

}  // namespace tessil
