/*
 * Writes an AutoCAD 2000 ASCII DXF file through the DXF library in one forward pass. The
 * constructor writes the header, the tables, the empty model and paper space blocks, and then
 * opens the entities section. Each entity method appends one entity to that open section, so all
 * of them must be called between construction and Finish. Finish closes the entities section,
 * writes the objects section and the end of file, closes the stream, and reads the file's last
 * bytes back to find out whether it was written to its end.
 */
#include "dxf_file_writer.h"

#include <dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include "host/dxf/dxf_error.h"
#include "text_codes.h"

namespace korvane::host::dxf {

namespace {

// AC1015 is the AutoCAD 2000 version the class promises.
constexpr DL_Codes::version kVersion = DL_Codes::AC1015;
// Colour numbers: by layer for entities, white (shown black on paper) for
// layers.
constexpr int kByLayer = 256;
constexpr int kLayerColour = 7;
// Line weights: by layer for entities, the default for layers.
constexpr int kWeightByLayer = -1;
constexpr int kWeightDefault = -3;

// The handles the library's own tables give the model and paper space block
// records, which its BLOCK entries refer to.
constexpr int kBlockRecordTable = 0x1;
constexpr int kModelSpaceRecord = 0x1F;
constexpr int kPaperSpaceRecord = 0x1B;

// Every entity points to its layer for colour number, weight and linetype, with the style's
// 0xRRGGBB value as true colour, or -1 when the style has none; the layer name goes through
// LayerName so that it matches a name in the layer table.
DL_Attributes Attributes(const EntityStyle& style) {
    return DL_Attributes(LayerName(style.layer), kByLayer, style.colour.value_or(-1),
                         kWeightByLayer, "BYLAYER");
}

}  // namespace

// CodePageName runs first, so the reserved characters are replaced in its output: "A/B" becomes
// "A_B". An empty name becomes "0", the layer every DXF file has.
std::string LayerName(const std::string& name) {
    if (name.empty()) return "0";
    std::string out = CodePageName(name);
    for (char& c : out) {
        if (std::string_view("<>/\":;?*|=`").find(c) != std::string_view::npos) c = '_';
    }
    return out;
}

DxfFileWriter::DxfFileWriter(const std::filesystem::path& file, const std::filesystem::path& named,
                             std::int32_t unitCode, const std::vector<std::string>& layers)
    : file_(file), named_(named), dxf_(std::make_unique<DL_Dxf>()) {
    // out returns an owned writer, or one whose openFailed is true; either failure becomes a
    // DxfError naming `named`, not the temporary file.
    out_.reset(dxf_->out(file.string().c_str(), kVersion));
    if (!out_ || out_->openFailed()) {
        out_.reset();
        throw DxfError(named_, "cannot be written: the file cannot be created");
    }
    DL_WriterA& dw = *out_;
    // writeHeader leaves the header section open, so the two variables below are added to it
    // before sectionEnd closes it.
    dxf_->writeHeader(dw);
    // Strings are written in this code page (see TextValue).
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, unitCode);
    dw.sectionEnd();

    dw.sectionTables();
    dxf_->writeVPort(dw);
    // The table count, 3, must equal the number of writeLinetype calls that follow.
    dw.tableLinetypes(3);
    dxf_->writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf_->writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf_->writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    // Names the format cannot hold are mended, so two layers may meet in one.
    std::vector<std::string> names;
    // Duplicates are removed and the first order is kept: "a/b" and "a:b" both become "a_b" and
    // give one layer.
    for (const std::string& layer : layers) {
        const std::string name = LayerName(layer);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    // The count written is the number of distinct mended names, which is what the loop below
    // writes.
    dw.tableLayers(static_cast<int>(names.size()));
    for (const std::string& name : names) {
        // Each layer is white and continuous, so entities that take colour and linetype from their
        // layer get these.
        dxf_->writeLayer(dw, DL_LayerData(name, 0),
                         DL_Attributes("", kLayerColour, -1, kWeightDefault, "CONTINUOUS"));
    }
    dw.tableEnd();
    // The single text style, "Standard", is the one that Text names for both TEXT and MTEXT.
    dw.tableStyle(1);
    dxf_->writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf_->writeView(dw);
    dxf_->writeUcs(dw);
    dw.tableAppid(1);
    dxf_->writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf_->writeDimStyle(dw, 1, 1, 1, 1, 1);
    // The block records of the model and paper space alone: the library's
    // own table adds a second paper space that no layout owns.
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, "BLOCK_RECORD");
    // The records below name this handle as their owner through group 330; the table itself is
    // owned by handle 0.
    dw.dxfHex(5, kBlockRecordTable);
    dw.dxfHex(330, 0);
    dw.dxfString(100, "AcDbSymbolTable");
    // Group 70 holds the number of records, which is the two written by the loop.
    dw.dxfInt(70, 2);
    for (const auto& [handle, name] : {std::pair{kModelSpaceRecord, "*Model_Space"},
                                       std::pair{kPaperSpaceRecord, "*Paper_Space"}}) {
        dw.dxfString(0, "BLOCK_RECORD");
        dw.dxfHex(5, handle);
        dw.dxfHex(330, kBlockRecordTable);
        dw.dxfString(100, "AcDbSymbolTableRecord");
        dw.dxfString(100, "AcDbBlockTableRecord");
        dw.dxfString(2, name);
    }
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    // Both space blocks are written empty, so that the BLOCK_RECORD entries above have their
    // blocks.
    for (const char* space : {"*Model_Space", "*Paper_Space"}) {
        dxf_->writeBlock(dw, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
        dxf_->writeEndBlock(dw, space);
    }
    dw.sectionEnd();
    // The entities section stays open; the entity methods write into it and Finish closes it.
    dw.sectionEntities();
}

DxfFileWriter::~DxfFileWriter() = default;

void DxfFileWriter::Line(const EntityStyle& style, Point2 from, Point2 to) {
    dxf_->writeLine(*out_, DL_LineData(from.x, from.y, 0, to.x, to.y, 0), Attributes(style));
}

void DxfFileWriter::Polyline(const EntityStyle& style, const std::vector<Point2>& points,
                             bool closed) {
    // The vertex count goes into the polyline's record before its vertices, so it is taken from
    // points; each vertex has bulge 0, a straight segment.
    dxf_->writePolyline(*out_,
                        DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0),
                        Attributes(style));
    for (const Point2& p : points) dxf_->writeVertex(*out_, DL_VertexData(p.x, p.y, 0, 0));
    dxf_->writePolylineEnd(*out_);
}

void DxfFileWriter::Point(const EntityStyle& style, Point2 at) {
    dxf_->writePoint(*out_, DL_PointData(at.x, at.y, 0), Attributes(style));
}

void DxfFileWriter::Circle(const EntityStyle& style, Point2 centre, double radius) {
    dxf_->writeCircle(*out_, DL_CircleData(centre.x, centre.y, 0, radius), Attributes(style));
}

void DxfFileWriter::Arc(const EntityStyle& style, Point2 centre, double radius, double startDegrees,
                        double endDegrees) {
    // The angles are handed over in degrees, as the header says, with no conversion.
    dxf_->writeArc(*out_, DL_ArcData(centre.x, centre.y, 0, radius, startDegrees, endDegrees),
                   Attributes(style));
}

void DxfFileWriter::Ellipse(const EntityStyle& style, Point2 centre, Point2 majorAxis, double ratio,
                            double start, double end) {
    dxf_->writeEllipse(
        *out_,
        DL_EllipseData(centre.x, centre.y, 0, majorAxis.x, majorAxis.y, 0, ratio, start, end),
        Attributes(style));
}

void DxfFileWriter::Spline(const EntityStyle& style, const std::vector<Point2>& controlPoints,
                           const std::vector<double>& knots, const std::vector<Point2>& fitPoints) {
    // Flag 8: planar.
    dxf_->writeSpline(
        *out_,
        DL_SplineData(3, static_cast<int>(knots.size()), static_cast<int>(controlPoints.size()),
                      static_cast<int>(fitPoints.size()), 8),
        Attributes(style));
    for (const double k : knots) dxf_->writeKnot(*out_, DL_KnotData(k));
    for (const Point2& p : controlPoints) {
        dxf_->writeControlPoint(*out_, DL_ControlPointData(p.x, p.y, 0, 1));
    }
    for (const Point2& p : fitPoints) dxf_->writeFitPoint(*out_, DL_FitPointData(p.x, p.y, 0));
}

void DxfFileWriter::Text(const EntityStyle& style, const std::string& text, Point2 anchor,
                         double height, double angle) {
    // A text with no CR or LF becomes a left, baseline-justified TEXT whose alignment point is the
    // insertion point.
    if (text.find_first_of("\r\n") == std::string::npos) {
        dxf_->writeText(*out_,
                        DL_TextData(anchor.x, anchor.y, 0, anchor.x, anchor.y, 0, height, 1, 0, 0,
                                    0, TextValue(text), "Standard", angle),
                        Attributes(style));
        return;
    }
    // Attached at its top left corner, one text height above the first
    // baseline.
    const Point2 top{anchor.x - height * std::sin(angle), anchor.y + height * std::cos(angle)};
    // Width 0, attachment point 1 (top left) and line spacing factor 1.0; the direction vector
    // (cos, sin) and the angle describe the same rotation.
    dxf_->writeMText(*out_,
                     DL_MTextData(top.x, top.y, 0, std::cos(angle), std::sin(angle), 0, height, 0,
                                  1, 1, 1, 1.0, MTextValue(text), "Standard", angle),
                     Attributes(style));
}

void DxfFileWriter::Hatch(const EntityStyle& style, const std::vector<std::vector<Point2>>& loops,
                          const std::optional<std::string>& pattern) {
    // The hatch is solid exactly when no pattern is given; the scale is 1 and the angle 0.
    const DL_HatchData data(static_cast<int>(loops.size()), !pattern, 1.0, 0.0,
                            pattern ? CodePageName(*pattern) : "SOLID");
    // The same data and attributes go to writeHatch1 and writeHatch2, which open and close the
    // hatch around its loops.
    const DL_Attributes attributes = Attributes(style);
    dxf_->writeHatch1(*out_, data, attributes);
    for (const std::vector<Point2>& loop : loops) {
        // A loop of n points has n edges, since the last point joins the first: points p0, p1, p2
        // give edges p0–p1, p1–p2, p2–p0. An empty loop has no edges.
        const DL_HatchLoopData edges(static_cast<int>(loop.size()));
        dxf_->writeHatchLoop1(*out_, edges);
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Point2 a = loop[i];
            const Point2 b = loop[(i + 1) % loop.size()];
            dxf_->writeHatchEdge(*out_, DL_HatchEdgeData(a.x, a.y, b.x, b.y));
        }
        dxf_->writeHatchLoop2(*out_, edges);
    }
    dxf_->writeHatch2(*out_, data, attributes);
}

void DxfFileWriter::Finish() {
    DL_WriterA& dw = *out_;
    // Closes the entities section opened by the constructor.
    dw.sectionEnd();
    // The objects an AutoCAD 2000 file needs: the root dictionary, owned by
    // nothing, and its group dictionary.
    dw.sectionObjects();
    // getNextHandle is the handle the next handle() call writes, so the root gets root and the
    // group dictionary gets root + 1, which the root's entry at group 350 names.
    const unsigned long root = dw.getNextHandle();
    dw.dxfString(0, "DICTIONARY");
    dw.handle();
    dw.dxfHex(330, 0);
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    dw.dxfString(3, "ACAD_GROUP");
    dw.dxfHex(350, static_cast<int>(root + 1));
    dw.dxfString(0, "DICTIONARY");
    dw.handle();
    dw.dxfHex(330, static_cast<int>(root));
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    dw.sectionEnd();
    dw.dxfEOF();
    // The stream is closed and released before the file is reopened, so that the bytes checked are
    // the bytes on disk.
    dw.close();
    out_.reset();
    // The library reports no write errors: a file cut short (a full disk)
    // shows by its missing end.
    std::ifstream written(file_, std::ios::binary | std::ios::ate);
    const auto size = static_cast<std::streamoff>(written.tellg());
    std::string tail(8, '\0');
    // A file shorter than 8 bytes keeps a zero-filled tail, and one that cannot be opened leaves
    // the stream failed; both throw below.
    if (written && size >= 8) {
        written.seekg(size - 8);
        written.read(tail.data(), 8);
    }
    if (!written || tail.find("EOF") == std::string::npos) {
        throw DxfError(named_, "cannot be written: the file was not written to its end");
    }
}

}  // namespace korvane::host::dxf
