/*
 * Declares the handle classes for graphics, graphic collections, vertices, properties, ties, tie
 * parameters, undo records and layers. Each class implements a public interface and inherits
 * privately from StateRef. A handle stores only an identity, such as a graphic ID, an owner, an
 * index, a tie serial or a name, and its methods resolve that identity against DrawingState when
 * called. New handles are built from WeakState(), so all handles of one drawing share the same
 * state. LayerHandle alone carries no state, only a name.
 */
#pragma once

// The object-model handles that components receive. Each is a thin pointer
// into the drawing: the drawing's state (weakly, so that a component keeping
// a handle cannot keep a closed drawing alive) and an ID. Every operation
// looks its target up anew and raises HostError when it is gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/model/graphic_record.h"
#include "host_model/drawing.h"
#include "host_model/graphic.h"
#include "host_model/graphics.h"
#include "host_model/layer.h"
#include "host_model/properties.h"
#include "host_model/ties.h"
#include "host_model/vertices.h"

namespace korvane::host {

class DrawingState;

// The base of every handle except LayerHandle. Private inheritance keeps State and WeakState out
// of the handles' public interfaces.
class StateRef {
  public:
    explicit StateRef(std::weak_ptr<DrawingState> state) : state_(std::move(state)) {}

  protected:
    // Raises HostError once the drawing is closed.
    std::shared_ptr<DrawingState> State() const;
    // Returns the weak pointer itself, without locking it, so handles can make further handles
    // without extending the drawing's life.
    const std::weak_ptr<DrawingState>& WeakState() const { return state_; }

  private:
    // The handle's only link to its drawing; copying a handle copies this pointer, not the state.
    std::weak_ptr<DrawingState> state_;
};

// The ID of a graphic handed to the host by a component; raises HostError
// for a null graphic.
GraphicId IdOf(const GraphicPtr& graphic, const char* role);

// One graphic by ID. id_ is fixed at construction, and every method works through it.
class GraphicHandle final : public IGraphic, private StateRef {
  public:
    GraphicHandle(std::weak_ptr<DrawingState> state, GraphicId id)
        : StateRef(std::move(state)), id_(id) {}

    std::int32_t ID() override;
    std::string TypeName() override;
    DrawingPtr Drawing() override;
    ApplicationPtr Application() override;
    PropertiesPtr Properties() override;
    VerticesPtr Vertices() override;
    GraphicsPtr Graphics() override;
    void Move(double dx, double dy, double dz) override;
    void Rotate(double angle, double ax, double ay, double az, double cx, double cy,
                double cz) override;
    void Scale(double sx, double sy, double sz, std::optional<Point3> centre) override;
    void Regen() override;
    void Draw(const ViewPtr& view) override;
    void Highlight(Bool16 on) override;
    void Delete(std::int32_t flags) override;
    void SetLayer(const LayerPtr& layer) override;
    Bool16 RegenLocked() override;
    void RegenDone() override;
    VertexPtr ReferencePoint(Bool16 create) override;
    void SetChildFlag(Bool16 on) override;
    Bool16 Closed() override;
    void SetClosed(Bool16 closed) override;
    Bool16 Skip() override;
    void SetSkip(Bool16 skip) override;
    std::string Name() override;
    void SetName(const std::string& name) override;
    Placement GetPlacement() override;
    void SetPlacement(const Placement& placement) override;
    std::vector<double> CircleDefinition() override;

  private:
    GraphicId id_;
};

// The top level (owner kNoGraphic) or the children of one graphic.
class GraphicsHandle final : public IGraphics, private StateRef {
  public:
    GraphicsHandle(std::weak_ptr<DrawingState> state, GraphicId owner)
        : StateRef(std::move(state)), owner_(owner) {}

    std::int32_t Count() override;
    GraphicPtr Item(std::int32_t index) override;
    GraphicPtr Add(std::int32_t kind, const std::string& regenProgId) override;
    GraphicPtr AddCircle(double cx, double cy, double cz, double px, double py, double pz) override;
    GraphicPtr GraphicFromID(std::int32_t id) override;
    GraphicPtr Parent() override;
    GraphicSetPtr Query(const std::string& condition) override;
    void Clear(std::int32_t flags) override;

  private:
    // The graphic whose children are listed, or kNoGraphic for the top level. The list itself is
    // read from the store on each call.
    GraphicId owner_;
};

// A set of graphics by ID: a query result or temporary set, or, when
// bound to the selection, the drawing's selection itself.
class GraphicSetHandle final : public IGraphicSet, private StateRef {
  public:
    GraphicSetHandle(std::weak_ptr<DrawingState> state, std::vector<GraphicId> ids)
        : StateRef(std::move(state)), ids_(std::move(ids)) {}
    // Builds a set bound to the selection. The public constructor always makes a plain set,
    // because selection_ defaults to false.
    static std::shared_ptr<GraphicSetHandle> ForSelection(std::weak_ptr<DrawingState> state);

    std::int32_t Count() override;
    GraphicPtr Item(std::int32_t index) override;
    void Add(const GraphicPtr& graphic) override;
    GraphicPtr Remove(std::int32_t index) override;
    void Clear() override;

  private:
    // The current IDs: the drawing's selection in selection mode, ids_ otherwise.
    std::vector<GraphicId> Ids();

    // The set's own IDs, in insertion order; used only while selection_ is false.
    std::vector<GraphicId> ids_;
    // Set only by ForSelection. It switches every method between the drawing's selection and ids_.
    bool selection_ = false;
};

// The vertex list of graphic id_.
class VerticesHandle final : public IVertices, private StateRef {
  public:
    VerticesHandle(std::weak_ptr<DrawingState> state, GraphicId id)
        : StateRef(std::move(state)), id_(id) {}

    std::int32_t Count() override;
    VertexPtr Item(std::int32_t index) override;
    VertexPtr Add(double x, double y, double z, Bool16 penDown) override;
    void CloseFigure() override;
    void SetUseWorld(Bool16 useWorld) override;

  private:
    GraphicId id_;
};

// One vertex by index; index -1 is the graphic's reference point.
class VertexHandle final : public IVertex, private StateRef {
  public:
    // Records a graphic ID and a vertex position fixed at creation.
    VertexHandle(std::weak_ptr<DrawingState> state, GraphicId id, std::int32_t index)
        : StateRef(std::move(state)), id_(id), index_(index) {}

    double X() override;
    double Y() override;
    double Z() override;
    void SetX(double x) override;
    void SetY(double y) override;
    void SetZ(double z) override;
    Bool16 PenDown() override;
    void SetPenDown(Bool16 penDown) override;

  private:
    template <class Change>
    void Update(Change&& change);

    GraphicId id_;
    std::int32_t index_;
};

// The properties of a graphic, or of the drawing for owner kNoGraphic.
class PropertiesHandle final : public IProperties, private StateRef {
  public:
    // owner_ is passed unchanged to the state's property calls, including kNoGraphic for the
    // drawing.
    PropertiesHandle(std::weak_ptr<DrawingState> state, GraphicId owner)
        : StateRef(std::move(state)), owner_(owner) {}

    PropertyPtr Item(const std::string& name) override;
    std::int32_t Count() override;
    std::string NameAt(std::int32_t index) override;

  private:
    GraphicId owner_;
};

// Holds the property's name rather than its entry. The value is read on each call, and a handle
// can exist before the property is ever written, because PropertiesHandle::Item does not require
// the entry.
class PropertyHandle final : public IProperty, private StateRef {
  public:
    PropertyHandle(std::weak_ptr<DrawingState> state, GraphicId owner, std::string name)
        : StateRef(std::move(state)), owner_(owner), name_(std::move(name)) {}

    // Returns the stored name without touching the state, so it still answers after the drawing is
    // closed.
    std::string Name() override { return name_; }
    Variant Value() override;
    void SetValue(const Variant& value) override;

  private:
    GraphicId owner_;
    std::string name_;
};

class TiesHandle final : public ITies, private StateRef {
  public:
    // Holds no ID: it covers all ties of the drawing.
    explicit TiesHandle(std::weak_ptr<DrawingState> state) : StateRef(std::move(state)) {}

    TiePtr Add(const std::string& tieServerProgId, const GraphicPtr& subject,
               const GraphicPtr& subordinate, std::int32_t flags1, std::int32_t flags2) override;
    TiePtr Item(std::int32_t subjectId, std::int32_t subordinateId) override;
    std::int32_t Count() override;
};

class TieHandle final : public ITie, private StateRef {
  public:
    // serial_ is the value AddTie returns. RequireTie raises once that tie is gone.
    TieHandle(std::weak_ptr<DrawingState> state, std::int64_t serial)
        : StateRef(std::move(state)), serial_(serial) {}

    GraphicPtr Subject() override;
    GraphicPtr Subordinate() override;
    TieParameterPtr AddParameter(const std::string& tieMethodName, double weight,
                                 const Variant& value) override;
    TieParameterPtr Parameter(std::int32_t index) override;
    std::int32_t ParameterCount() override;

  private:
    std::int64_t serial_;
};

// A tie parameter by name, so that a replaced parameter is still reached.
class TieParameterHandle final : public ITieParameter, private StateRef {
  public:
    // Pairs a tie serial with a parameter name; both are resolved anew on each call.
    TieParameterHandle(std::weak_ptr<DrawingState> state, std::int64_t serial, std::string name)
        : StateRef(std::move(state)), serial_(serial), name_(std::move(name)) {}

    Variant Value() override;
    void SetValue(const Variant& value) override;

  private:
    std::int64_t serial_;
    std::string name_;
};

class UndoRecordHandle final : public IUndoRecord, private StateRef {
  public:
    // serial_ identifies the undo record within the state.
    UndoRecordHandle(std::weak_ptr<DrawingState> state, std::int64_t serial)
        : StateRef(std::move(state)), serial_(serial) {}

    void AddGraphic(const GraphicPtr& graphic) override;
    void Close() override;

  private:
    std::int64_t serial_;
};

// Holds no state: Name answers from the stored string alone, even after the drawing is closed.
class LayerHandle final : public ILayer {
  public:
    explicit LayerHandle(std::string name) : name_(std::move(name)) {}
    std::string Name() override { return name_; }

  private:
    std::string name_;
};

}  // namespace korvane::host
