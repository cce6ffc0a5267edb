/*
 * Turns a DXF file into a DxfDocument. CheckDxfFile validates the file and gives the text, which
 * the library reads in place and feeds as callbacks to Collector. Collector routes each entity to
 * the model space, or to the block being defined, through its Container. Parts that arrive as
 * separate callbacks (polyline vertices, spline knots and points, hatch loops and edges) are
 * appended to the last entity while pending_ names its kind, until the next entity or block
 * begins. ATTRIB entities attach to the INSERT before them. Afterwards the counts of entities the
 * library never reports, from the check, are merged into the skipped counts by space and block,
 * and one paper-space warning is added.
 */
#include "dxf_reader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <numbers>
#include <optional>
#include <streambuf>
#include <string>

#include "dxf_file_check.h"
#include "host/dxf/dxf_error.h"
#include "text_codes.h"

namespace korvane::host::dxf {

namespace {

// Multiplying degrees by this gives radians.
constexpr double kDegree = std::numbers::pi / 180;

// Polyline flags (group code 70).
constexpr int kPolylineClosed = 1;
constexpr int kPolyline3D = 8;
constexpr int kPolygonMesh = 16;
constexpr int kPolyfaceMesh = 64;
// Spline flags.
constexpr int kSplineClosed = 1;
constexpr int kSplinePeriodic = 2;
// Block flags.
constexpr int kBlockExternal = 4;

// Gives uppercase hex with no leading zeros, the form looked up in lightweightPolylines: 255 gives
// "FF", and -2 gives "FFFFFFFE". The values -1 and 0 mean that there is no handle and give "".
std::string HexHandle(int handle) {
    // The library reads handles into an int; those past 0x7FFFFFFF come back
    // negative and are recovered as unsigned.
    if (handle == -1 || handle == 0) return {};
    // 8 hex digits of a 32-bit value plus the terminator fit.
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(handle));
    return text;
}

// Drops z: the import is planar.
Point2 At(double x, double y) {
    return {x, y};
}

// Where the entities of the section being read go, and where the ones the
// import cannot take are counted.
struct Container {
    // Both point into document_, at the model space's members or at those of the block being
    // defined; Begin, Skip and Unsupported write through them.
    std::vector<Entity>* entities = nullptr;
    std::map<std::string, std::int32_t>* skipped = nullptr;
    // For warnings: "" for the model space, else " in block NAME".
    std::string where;
};

// Library callback receiver; it keeps the current container, the pending multi-part entity and the
// INSERT that ATTRIBs join between calls.
class Collector final : public DL_CreationAdapter {
  public:
    Collector(DxfDocument& document, const CheckedDxf& checked)
        : document_(document), checked_(checked) {
        EnterModelSpace();
    }

    // The file's last entity has no successor to end it, so its pending parts are closed here
    // after the library returns.
    void Finish() { FlushPending(); }
    std::int32_t PaperSpaceSkipped() const { return paperSpaceSkipped_; }

    void addLayer(const DL_LayerData& data) override {
        document_.layers.push_back(DecodedString(data.name));
    }

    // The previous container's pending entity is ended before switching containers. A second block
    // of the same name replaces the first one's content. lastInsert_ is cleared so that ATTRIBs in
    // the block cannot attach to a reference outside it.
    void addBlock(const DL_BlockData& data) override {
        FlushPending();
        const std::string name = DecodedString(data.name);
        Block& block = document_.blocks[name];
        block = Block{name, At(data.bpx, data.bpy), {}, {}, (data.flags & kBlockExternal) != 0};
        container_ = {&block.entities, &block.unread, " in block \"" + name + "\""};
        lastInsert_.reset();
    }

    // Entities after a block belong to the model space again.
    void endBlock() override {
        FlushPending();
        EnterModelSpace();
    }

    // The library calls endSection at the end of every entity and header
    // variable as well, between a POLYLINE and its VERTEX entities among
    // them: an entity's parts end only where the next entity begins.

    void setVariableInt(const std::string& key, int value, int) override {
        // Only the unit is taken from the header.
        if (key == "$INSUNITS") document_.unitCode = value;
    }

    void addPoint(const DL_PointData& data) override {
        // POINT and LINE coordinates are world coordinates, so Begin neither checks the plane nor
        // mirrors them.
        if (Entity* entity = Begin("POINT", false))
            entity->geometry = PointEntity{At(data.x, data.y)};
    }

    void addLine(const DL_LineData& data) override {
        if (Entity* entity = Begin("LINE", false)) {
            entity->geometry = LineEntity{At(data.x1, data.y1), At(data.x2, data.y2)};
        }
    }

    void addArc(const DL_ArcData& data) override {
        // ARC and CIRCLE are in object coordinates: Begin skips one outside the plan and marks one
        // seen from below as mirrored.
        if (Entity* entity = Begin("ARC", true)) {
            entity->geometry =
                ArcEntity{At(data.cx, data.cy), data.radius, data.angle1, data.angle2};
        }
    }

    void addCircle(const DL_CircleData& data) override {
        if (Entity* entity = Begin("CIRCLE", true)) {
            entity->geometry = CircleEntity{At(data.cx, data.cy), data.radius};
        }
    }

    void addEllipse(const DL_EllipseData& data) override {
        // Centre and axis are world coordinates; an ellipse seen from below
        // runs the other way round, which the parameter's sign undoes.
        const bool fromBelow = ExtrusionDown();
        // Begin with object coordinates still skips an ellipse outside the plan; mirrored is then
        // forced false because the centre and axis are already world coordinates. From below,
        // parameters 0.5 to 2.0 become -2.0 to -0.5.
        Entity* entity = Begin("ELLIPSE", true);
        if (!entity) return;
        entity->mirrored = false;
        EllipseEntity ellipse{At(data.cx, data.cy), At(data.mx, data.my), data.ratio, data.angle1,
                              data.angle2};
        if (fromBelow)
            ellipse = {ellipse.centre, ellipse.majorAxis, ellipse.ratio, -data.angle2,
                       -data.angle1};
        entity->geometry = ellipse;
    }

    void addPolyline(const DL_PolylineData& data) override {
        const bool is3D = (data.flags & kPolyline3D) != 0;
        // The library reports LWPOLYLINE as POLYLINE, so the handles the check collected restore
        // the type name. 3D polylines carry world coordinates and skip the plane check.
        const bool lightweight =
            checked_.lightweightPolylines.contains(HexHandle(getAttributes().getHandle()));
        Entity* entity = Begin(lightweight ? "LWPOLYLINE" : "POLYLINE", !is3D);
        if (!entity) return;
        // Skip sets pending_ to None, so the mesh's vertices that follow are dropped by addVertex.
        if ((data.flags & (kPolygonMesh | kPolyfaceMesh)) != 0) {
            Skip(*entity, "is a mesh, which no graphic kind stands for");
            return;
        }
        entity->geometry = PolylineEntity{{}, (data.flags & kPolylineClosed) != 0};
        pending_ = Pending::Polyline;
    }

    void addVertex(const DL_VertexData& data) override {
        // Vertices arrive with no pending polyline after a skipped one (paper space, mesh or
        // outside the plan) and are dropped.
        if (pending_ != Pending::Polyline) return;
        std::get<PolylineEntity>(Last().geometry)
            .vertices.push_back({At(data.x, data.y), data.bulge});
    }

    void addSpline(const DL_SplineData& data) override {
        Entity* entity = Begin("SPLINE", false);
        if (!entity) return;
        SplineEntity spline;
        spline.degree = static_cast<std::int32_t>(data.degree);
        // A periodic spline counts as closed as well.
        spline.closed = (data.flags & (kSplineClosed | kSplinePeriodic)) != 0;
        entity->geometry = spline;
        pending_ = Pending::Spline;
    }

    void addControlPoint(const DL_ControlPointData& data) override {
        if (pending_ != Pending::Spline) return;
        SplineEntity& spline = std::get<SplineEntity>(Last().geometry);
        spline.controlPoints.push_back(At(data.x, data.y));
        // One weight per control point, kept in the same order.
        spline.weights.push_back(data.w);
    }

    void addFitPoint(const DL_FitPointData& data) override {
        if (pending_ != Pending::Spline) return;
        std::get<SplineEntity>(Last().geometry).fitPoints.push_back(At(data.x, data.y));
    }

    void addKnot(const DL_KnotData& data) override {
        if (pending_ != Pending::Spline) return;
        std::get<SplineEntity>(Last().geometry).knots.push_back(data.k);
    }

    void addInsert(const DL_InsertData& data) override {
        Entity* entity = Begin("INSERT", true);
        // A skipped reference clears lastInsert_, so its ATTRIBs cannot attach to an earlier
        // reference; they become separate entities instead.
        if (!entity) {
            lastInsert_.reset();
            return;
        }
        // A column or row count below 1 becomes 1: a plain INSERT with 0 columns still places the
        // block once.
        entity->geometry = InsertEntity{
            DecodedString(data.name), At(data.ipx, data.ipy), data.sx,    data.sy,   data.angle,
            std::max(data.cols, 1),   std::max(data.rows, 1), data.colSp, data.rowSp};
        // An index, not a pointer, because later push_backs can reallocate the vector.
        lastInsert_ = container_.entities->size() - 1;
    }

    void addAttribute(const DL_AttributeData& data) override {
        // An ATTRIB belongs to the block reference before it and lies in
        // that reference's container, not in the block.
        const std::optional<std::size_t> owner = lastInsert_;
        Entity* entity = Begin("ATTRIB", true);
        if (!entity) return;
        // Begin pushed the attribute into the container; it is moved out and popped so that it can
        // go into the owner's list. Popping the last element leaves the owner's index valid.
        Entity attribute = std::move(*entity);
        container_.entities->pop_back();
        // Restored so that the reference's next ATTRIB joins the same owner.
        lastInsert_ = owner;
        attribute.geometry = TextEntity{PlainText(DecodedString(data.text)), At(data.ipx, data.ipy),
                                        data.height, data.angle};
        if (owner) {
            (*container_.entities)[*owner].attributes.push_back(std::move(attribute));
        } else {
            container_.entities->push_back(std::move(attribute));
        }
    }

    void addText(const DL_TextData& data) override {
        if (Entity* entity = Begin("TEXT", true)) {
            entity->geometry = TextEntity{PlainText(DecodedString(data.text)),
                                          At(data.ipx, data.ipy), data.height, data.angle};
        }
    }

    // The library delivers the long parts of an MTEXT before addMText; they are collected here and
    // joined with data.text, which comes last.
    void addMTextChunk(const std::string& text) override { mtextChunks_ += text; }

    void addMText(const DL_MTextData& data) override {
        std::string text = std::move(mtextChunks_);
        mtextChunks_.clear();
        text += data.text;
        Entity* entity = Begin("MTEXT", false);
        if (!entity) return;
        // Other writers keep the rotation in degrees; the library's own
        // writer stores it so that its reader hands back radians.
        const double angle = checked_.fromLibraryWriter ? data.angle : data.angle * kDegree;
        // Attached at its top (attachment points 1 to 3), the text's first
        // baseline lies one text height below the insertion point; the
        // others keep the insertion point.
        Point2 anchor = At(data.ipx, data.ipy);
        // With attachment point 1, insertion point (10, 7), height 2 and angle 0, the anchor is
        // (10, 5): this undoes the writer's shift.
        if (data.attachmentPoint >= 1 && data.attachmentPoint <= 3) {
            anchor = {anchor.x + data.height * std::sin(angle),
                      anchor.y - data.height * std::cos(angle)};
        }
        entity->geometry = TextEntity{PlainMText(DecodedString(text)), anchor, data.height, angle};
    }

    void addHatch(const DL_HatchData& data) override {
        if (Entity* entity = Begin("HATCH", true)) {
            entity->geometry = HatchEntity{{}, data.solid, DecodedString(data.pattern)};
            pending_ = Pending::Hatch;
        }
    }

    void addHatchLoop(const DL_HatchLoopData&) override {
        // Each loop opened here collects the edges that follow until the next loop.
        if (pending_ == Pending::Hatch) std::get<HatchEntity>(Last().geometry).loops.emplace_back();
    }

    void addHatchEdge(const DL_HatchEdgeData& data) override {
        if (pending_ != Pending::Hatch) return;
        HatchEntity& hatch = std::get<HatchEntity>(Last().geometry);
        // An edge that arrives before any loop gets a loop of its own.
        if (hatch.loops.empty()) hatch.loops.emplace_back();
        HatchLoop& loop = hatch.loops.back();
        // Type 0 carries a vertex list with an optional bulge in each vertex's third value; types
        // 1 to 4 are line, arc, ellipse and spline edges; other types are dropped.
        switch (data.type) {
            case 0:
                for (const std::vector<double>& v : data.vertices) {
                    // Vertices with fewer than two coordinates are dropped.
                    if (v.size() >= 2)
                        loop.polyline.push_back({At(v[0], v[1]), v.size() > 2 ? v[2] : 0});
                }
                return;
            case 1:
                loop.edges.push_back(HatchLineEdge{At(data.x1, data.y1), At(data.x2, data.y2)});
                return;
            case 2:
                loop.edges.push_back(HatchArcEdge{At(data.cx, data.cy), data.radius, data.angle1,
                                                  data.angle2, data.ccw});
                return;
            case 3:
                loop.edges.push_back(HatchEllipseEdge{{At(data.cx, data.cy), At(data.mx, data.my),
                                                       data.ratio, data.angle1, data.angle2},
                                                      data.ccw});
                return;
            case 4: {
                SplineEntity spline;
                spline.degree = static_cast<std::int32_t>(data.degree);
                spline.knots = data.knots;
                for (const std::vector<double>& p : data.controlPoints) {
                    if (p.size() >= 2) spline.controlPoints.push_back(At(p[0], p[1]));
                }
                spline.weights = data.weights;
                for (const std::vector<double>& p : data.fitPoints) {
                    if (p.size() >= 2) spline.fitPoints.push_back(At(p[0], p[1]));
                }
                loop.edges.push_back(std::move(spline));
                return;
            }
            default:
                return;
        }
    }

    // Filled triangles and quadrilaterals: their corners go 1, 2, 4, 3.
    void addSolid(const DL_SolidData& data) override { AddFilledCorners("SOLID", data); }
    // DL_SolidData is passed here as DL_TraceData; both take the same corner path.
    void addTrace(const DL_TraceData& data) override { AddFilledCorners("TRACE", data); }

    // Unsupported types are counted as skipped with no warning per entity.
    void add3dFace(const DL_3dFaceData&) override { Unsupported("3DFACE"); }
    void addXLine(const DL_XLineData&) override { Unsupported("XLINE"); }
    void addRay(const DL_RayData&) override { Unsupported("RAY"); }
    void addArcAlignedText(const DL_ArcAlignedTextData&) override { Unsupported("ARCALIGNEDTEXT"); }
    void addImage(const DL_ImageData&) override { Unsupported("IMAGE"); }
    void addLeader(const DL_LeaderData&) override { Unsupported("LEADER"); }
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override {
        Unsupported("DIMENSION");
    }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override {
        Unsupported("DIMENSION");
    }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override {
        Unsupported("DIMENSION");
    }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override {
        Unsupported("DIMENSION");
    }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override {
        Unsupported("DIMENSION");
    }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override {
        Unsupported("DIMENSION");
    }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override {
        Unsupported("DIMENSION");
    }

  private:
    // Which kind of multi-part entity is still collecting parts into the last entity of the
    // container.
    enum class Pending { None, Polyline, Spline, Hatch };

    void EnterModelSpace() {
        container_ = {&document_.entities, &document_.skipped, ""};
        lastInsert_.reset();
    }

    // Valid while an entity is pending: Begin pushed it, and nothing else is pushed before the
    // next Begin flushes it.
    Entity& Last() { return container_.entities->back(); }

    // The extrusion's z component is negative: the plane is seen from below.
    bool ExtrusionDown() { return getExtrusion()->getDirection()[2] < 0; }

    // Whether the extrusion lies along the plan's z axis, up or down.
    bool ExtrusionInPlan() {
        const double* d = getExtrusion()->getDirection();
        // The x and y components may be at most 1e-9 of the length: (0, 0, -1) is in the plan, (0,
        // 0.1, 1) is not, and a zero vector is never in the plan.
        const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        return length > 0 && std::abs(d[0]) <= 1e-9 * length && std::abs(d[1]) <= 1e-9 * length;
    }

    // Starts an entity of the container, or skips it: paper-space entities
    // and entities drawn in a plane other than the plan. An entity whose
    // coordinates are object coordinates is mirrored when its plane is seen
    // from below.
    Entity* Begin(const std::string& type, bool objectCoordinates) {
        // The previous entity's parts end here, before the new entity becomes Last.
        FlushPending();
        const DL_Attributes attrib = getAttributes();
        Entity entity;
        entity.type = type;
        entity.handle = HexHandle(attrib.getHandle());
        entity.layer = DecodedString(attrib.getLayer());
        if (entity.layer.empty()) entity.layer = "0";
        // The true colour is kept when it is present (≥ 0); only colour numbers 1 to 255 are kept,
        // so 0 and 256 (by layer, as the writer uses it) leave colourNumber unset.
        if (attrib.getColor24() >= 0) entity.trueColour = attrib.getColor24();
        if (attrib.getColor() >= 1 && attrib.getColor() <= 255) {
            entity.colourNumber = attrib.getColor();
        }
        // Any other entity ends the run of ATTRIBs that follow a reference.
        if (type != "INSERT" && type != "ATTRIB") lastInsert_.reset();
        // Paper-space entities are dropped only outside blocks; they are counted in the model
        // space's skipped map and in the paper-space total.
        if (attrib.isInPaperSpace() && container_.where.empty()) {
            ++document_.skipped[type];
            ++paperSpaceSkipped_;
            return nullptr;
        }
        if (objectCoordinates && !ExtrusionInPlan()) {
            // Pushed first so that Skip, which pops the last entity, counts and warns for it in
            // one place.
            container_.entities->push_back(std::move(entity));
            Skip(Last(), "is drawn in a plane other than the plan");
            return nullptr;
        }
        entity.mirrored = objectCoordinates && ExtrusionDown();
        container_.entities->push_back(std::move(entity));
        return &Last();
    }

    // Takes the entity just begun out again, counted and warned about.
    void Skip(Entity& entity, const std::string& why) {
        // Skip requires the entity to be the container's last element, which it pops below.
        ++(*container_.skipped)[entity.type];
        // Produces text such as "ARC 2A in block "B" is drawn in a plane other than the plan; it
        // was skipped"; with no handle, the type is followed directly by the place.
        document_.warnings.push_back(entity.type + Named(entity) + container_.where + " " + why +
                                     "; it was skipped");
        container_.entities->pop_back();
        pending_ = Pending::None;
    }

    static std::string Named(const Entity& entity) {
        return entity.handle.empty() ? std::string() : " " + entity.handle;
    }

    // Unreported types still end the pending entity and the ATTRIB run, like any entity, and count
    // towards the paper-space warning.
    void Unsupported(const std::string& type) {
        FlushPending();
        lastInsert_.reset();
        if (getAttributes().isInPaperSpace() && container_.where.empty()) ++paperSpaceSkipped_;
        ++(*container_.skipped)[type];
    }

    void AddFilledCorners(const std::string& type, const DL_TraceData& data) {
        Entity* entity = Begin(type, true);
        if (!entity) return;
        HatchLoop loop;
        // The corners are read as 0, 1, 3, 2, and a corner equal to the one before it is dropped:
        // a triangle stored with its last two corners equal gives three points.
        for (const int corner : {0, 1, 3, 2}) {
            const Point2 p = At(data.x[corner], data.y[corner]);
            if (loop.polyline.empty() || !(loop.polyline.back().at == p)) {
                loop.polyline.push_back({p, 0});
            }
        }
        // Turned into a solid hatch with this single loop.
        entity->geometry = HatchEntity{{loop}, true, "SOLID"};
    }

    // Ends the entity whose parts (vertices, knots, boundary edges) were
    // still coming in; drops hatch loops the library opened without edges.
    void FlushPending() {
        // An open hatch's loops without vertices or edges are removed.
        if (pending_ == Pending::Hatch) {
            auto& loops = std::get<HatchEntity>(Last().geometry).loops;
            std::erase_if(loops,
                          [](const HatchLoop& l) { return l.polyline.empty() && l.edges.empty(); });
        }
        pending_ = Pending::None;
    }

    DxfDocument& document_;
    const CheckedDxf& checked_;
    Container container_;
    Pending pending_ = Pending::None;
    std::string mtextChunks_;
    // The block reference that ATTRIB entities attach to.
    std::optional<std::size_t> lastInsert_;
    // Paper-space entities seen in the callbacks; the unreported ones from the check are added in
    // ReadDxfDocument.
    std::int32_t paperSpaceSkipped_ = 0;
};

// The checked text as the library's input stream, read in place rather than
// copied into a string stream.
class TextBuffer final : public std::streambuf {
  public:
    // The get area covers the string's own characters, so the string must outlive the stream and
    // stay unresized while it is read.
    explicit TextBuffer(std::string& text) {
        setg(text.data(), text.data(), text.data() + text.size());
    }
};

}  // namespace

DxfDocument ReadDxfDocument(const std::filesystem::path& file) {
    CheckedDxf checked = CheckDxfFile(file);
    DxfDocument document;
    // The check's warnings come first, then the collector's, in file order.
    document.warnings = std::move(checked.warnings);
    TextBuffer buffer(checked.text);
    std::istream in(&buffer);
    Collector collector(document, checked);
    try {
        DL_Dxf reader;
        if (!reader.in(in, &collector)) throw DxfError(file, "cannot be read");
        collector.Finish();
    } catch (const DxfError&) {
        throw;
    } catch (const std::exception& error) {
        throw DxfError(file, std::string("cannot be read: ") + error.what());
    }
    // Model-space types the library never reported are added to the counts the collector made.
    for (const auto& [type, count] : checked.unreadInModelSpace) document.skipped[type] += count;
    std::int32_t paperSpace = collector.PaperSpaceSkipped();
    for (const auto& [type, count] : checked.unreadInPaperSpace) {
        document.skipped[type] += count;
        paperSpace += count;
    }
    // One warning covers every skipped paper-space entity, whether reported or not.
    if (paperSpace > 0) {
        document.warnings.push_back(std::to_string(paperSpace) +
                                    " paper-space entities were skipped; only the model space is "
                                    "imported");
    }
    for (auto& [name, unread] : checked.unreadInBlocks) {
        // Names are decoded so that they match the keys addBlock made; counts for blocks the
        // collector did not keep are dropped.
        const auto block = document.blocks.find(DecodedString(name));
        if (block == document.blocks.end()) continue;
        for (const auto& [type, count] : unread) block->second.unread[type] += count;
    }
    return document;
}

}  // namespace korvane::host::dxf
