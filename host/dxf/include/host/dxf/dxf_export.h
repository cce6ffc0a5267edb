#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/model/drawing.h"

namespace korvane::host::dxf {

// What an export wrote.
struct ExportResult {
    // Entities written, by layer.
    std::map<std::string, std::int32_t> entitiesByLayer;
    // Graphics, or parts of them, that have no DXF form, one sentence each.
    std::vector<std::string> warnings;
};

// Writes every graphic of the drawing to a DXF file (ASCII, AutoCAD 2000
// format) that other CAD programs read: lines and outlines as LINE and
// LWPOLYLINE, circles and arcs as CIRCLE, ARC and ELLIPSE, curves as
// SPLINE, texts as TEXT or MTEXT, points as POINT, filled figures (section
// fills among them) as HATCH with their holes. Groups are written as their
// members. Graphics keep their layers, except the ones the tools made,
// which go on layers named after what they are ("Sections", "Centroids",
// "Beams", "Piers", "Loads"). The drawing's "LinearUnitName" becomes the
// file's unit.
//
// The file is written under a temporary name beside the target and renamed
// at the end, so a failure leaves no half-written file and an existing file
// as it was; it raises DxfError naming the file.
ExportResult ExportDxf(Drawing& drawing, const std::filesystem::path& file);

}  // namespace korvane::host::dxf
