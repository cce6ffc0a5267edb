// The direct stiffness method on the beam's supports.
//
// The stiffness nodes are the stations that hold the deflection, so the
// deflection of every node is zero and the unknowns are the rotations of the
// nodes that are not clamped. Each stretch between neighbouring nodes is one
// Hermite element; the loads inside it (point forces, moments, linear
// distributed loads) enter as its exact fixed-end forces, found by walking its
// segments. The overhangs beyond the outermost nodes are statically
// determinate and hand their resultant to their node.
//
// Load points are not stiffness nodes on purpose: a node with a free
// deflection close to another makes a very short, very stiff element whose
// rigid-body motion the factorisation must recover by cancellation, and the
// deflections lose about three digits for every factor of ten by which the
// element is shorter than its neighbours. Walking the segments of an element
// from its solved end state is exact and keeps full precision, however close
// two loads or a load and a support are.

#include "bending.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>

#include "refusal.h"

namespace korvane::host::world::analysis {

namespace {

// Shear, moment, rotation and deflection just right of a point.
struct BeamState {
    double shear = 0;
    double moment = 0;
    double rotation = 0;
    double deflection = 0;
};

// Forces that the nodes put on an element, upward and counterclockwise.
struct EndForces {
    double forceStart = 0;
    double momentStart = 0;
    double forceEnd = 0;
    double momentEnd = 0;
};

// The segment's polynomials from its start state under its load. With
// dV/dx = -q, dM/dx = V and EI·d(rotation)/dx = M, a linear load makes the
// moment cubic and the deflection quintic.
void Fill(Segment& segment, const BeamState& start, const LinearLoad& load, double stiffness) {
    const double length = segment.end - segment.start;
    const double slope = (load.atEnd - load.atStart) / length;
    segment.moment = Polynomial{start.moment, start.shear, -load.atStart / 2, -slope / 6};
    segment.shear = segment.moment.Derivative();
    segment.rotation = (segment.moment * (1 / stiffness)).Integral(start.rotation);
    segment.deflection = segment.rotation.Integral(start.deflection);
}

BeamState EndOf(const Segment& segment) {
    const double length = segment.end - segment.start;
    return {segment.shear(length), segment.moment(length), segment.rotation(length),
            segment.deflection(length)};
}

// A downward force makes the shear drop by its value; a counterclockwise
// moment makes the sagging moment drop by its value.
BeamState Past(BeamState state, const Station& station) {
    state.shear -= station.force;
    state.moment -= station.moment;
    return state;
}

// Walks the stretches from station `first` to station `last`, from `start`
// (the state just right of `first`), passing the loads of the stations
// strictly between; gives the state just left of `last`. The polynomials go
// into the segments when they are given.
BeamState Walk(const BeamLayout& layout, std::size_t first, std::size_t last, BeamState start,
               double stiffness, std::vector<Segment>* segments) {
    BeamState state = start;
    Segment scratch;
    for (std::size_t k = first; k < last; ++k) {
        if (k > first) {
            state = Past(state, layout.stations[k]);
        }
        Segment& segment = segments != nullptr ? (*segments)[k] : scratch;
        segment.start = layout.stations[k].x;
        segment.end = layout.stations[k + 1].x;
        Fill(segment, state, layout.stretchLoads[k], stiffness);
        state = EndOf(segment);
    }
    return state;
}

// The forces that hold both ends of the element from station a to station b
// fixed under the loads between. Walking from a zero start with unit
// stiffness gives the loads' own end rotation and deflection (times EI); the
// start shear V0 and moment M0 that cancel them solve
//     M0·h + V0·h²/2 = -rotation,  M0·h²/2 + V0·h³/6 = -deflection.
EndForces FixedEndForces(const BeamLayout& layout, std::size_t a, std::size_t b) {
    const double h = layout.stations[b].x - layout.stations[a].x;
    const BeamState loads = Walk(layout, a, b, {}, 1.0, nullptr);
    const double r1 = -loads.rotation;
    const double r2 = -loads.deflection;
    const double shear = 6 * r1 / (h * h) - 12 * r2 / (h * h * h);
    const double moment = -2 * r1 / h + 6 * r2 / (h * h);
    const double endShear = loads.shear + shear;
    const double endMoment = loads.moment + moment + shear * h;
    return {shear, -moment, -endShear, endMoment};
}

// A right overhang is free at the beam's end: past the end's own loads its
// shear and moment are zero. Gives the shear and moment just right of its node.
BeamState RightOverhangStart(const BeamLayout& layout, std::size_t node) {
    const std::size_t end = layout.stations.size() - 1;
    const BeamState loads = Past(Walk(layout, node, end, {}, 1.0, nullptr), layout.stations[end]);
    const double shear = -loads.shear;
    const double moment =
        -loads.moment - shear * (layout.stations[end].x - layout.stations[node].x);
    return {shear, moment, 0, 0};
}

std::string Position(double x) {
    std::ostringstream out;
    out << x;
    return out.str();
}

// A beam held at one point only, and not clamped there, turns about it.
void RefuseMechanism(const BeamLayout& layout, const std::vector<std::size_t>& nodes) {
    if (nodes.empty()) {
        throw Refusal(AnalysisStatus::Mechanism,
                      "The beam has no supports, so nothing holds it up. Add supports.");
    }
    if (nodes.size() == 1 && !layout.stations[nodes[0]].holdsRotation) {
        const std::string place = Position(layout.stations[nodes[0]].x);
        throw Refusal(
            AnalysisStatus::Mechanism,
            layout.supportStations.size() > 1
                ? "The beam is a mechanism: all its supports sit at one point (x = " + place +
                      ") and it can turn about it. Move a support or make one a "
                      "clamp."
                : "The beam is a mechanism: its one support (x = " + place +
                      ") is a pin or roller and it can turn about it. Add a support "
                      "or make it a clamp.");
    }
}

using SparseMatrix = Eigen::SparseMatrix<double>;

// Solves K·x = f, refusing a matrix that is singular in practice: a pivot
// that has lost all but the last few digits of its row's stiffness means the
// supports leave the beam a way to move without bending. The ordering is the
// beam's own, so the factor keeps K's band and the work is linear.
Eigen::VectorXd SolveOrRefuse(const SparseMatrix& stiffness, const Eigen::VectorXd& loads) {
    constexpr double kPivotTolerance = 1e-12;
    Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::NaturalOrdering<int>> solver(
        stiffness);
    bool singular = solver.info() != Eigen::Success;
    if (!singular) {
        const Eigen::VectorXd pivots = solver.vectorD();
        const Eigen::VectorXd diagonal = stiffness.diagonal();
        for (Eigen::Index k = 0; k < pivots.size(); ++k) {
            singular = singular || !(pivots[k] > kPivotTolerance * diagonal[k]);
        }
    }
    if (singular) {
        throw Refusal(AnalysisStatus::Mechanism,
                      "The beam is a mechanism: its supports let it move without bending.");
    }
    return solver.solve(loads);
}

// The stiffness nodes and what acts on them.
struct Nodes {
    std::vector<std::size_t> stations;  // the station of each node, in order
    // Per element (node m to m + 1): its fixed-end forces.
    std::vector<EndForces> fixedEnds;
    // Per node: the forces that the elements and overhangs take from it,
    // upward and counterclockwise; first for the loads alone, then with what
    // the rotations add.
    std::vector<double> force;
    std::vector<double> moment;
    std::vector<double> rotation;
    BeamState leftOverhangStart;  // just right of station 0, for a zero rotation
    BeamState leftOverhangEnd;    // just left of the first node, from that start
    BeamState rightOverhangStart;
};

double ElementLength(const BeamLayout& layout, const Nodes& nodes, std::size_t m) {
    return layout.stations[nodes.stations[m + 1]].x - layout.stations[nodes.stations[m]].x;
}

// The nodes with what the loads alone put on them: the fixed-end forces of
// the elements and the resultants of the overhangs.
Nodes LoadNodes(const BeamLayout& layout, double ei) {
    const std::vector<Station>& stations = layout.stations;
    Nodes nodes;
    for (std::size_t k = 0; k < stations.size(); ++k) {
        if (stations[k].holdsDeflection) {
            nodes.stations.push_back(k);
        }
    }
    RefuseMechanism(layout, nodes.stations);
    const std::size_t count = nodes.stations.size();
    nodes.fixedEnds.resize(count - 1);
    nodes.force.assign(count, 0);
    nodes.moment.assign(count, 0);
    nodes.rotation.assign(count, 0);
    for (std::size_t m = 0; m + 1 < count; ++m) {
        const EndForces& ends = nodes.fixedEnds[m] =
            FixedEndForces(layout, nodes.stations[m], nodes.stations[m + 1]);
        nodes.force[m] += ends.forceStart;
        nodes.moment[m] += ends.momentStart;
        nodes.force[m + 1] += ends.forceEnd;
        nodes.moment[m + 1] += ends.momentEnd;
    }
    if (nodes.stations.front() > 0) {
        nodes.leftOverhangStart = {-stations[0].force, -stations[0].moment, 0, 0};
        nodes.leftOverhangEnd =
            Walk(layout, 0, nodes.stations.front(), nodes.leftOverhangStart, ei, nullptr);
        nodes.force.front() -= nodes.leftOverhangEnd.shear;
        nodes.moment.front() += nodes.leftOverhangEnd.moment;
    }
    if (nodes.stations.back() < stations.size() - 1) {
        nodes.rightOverhangStart = RightOverhangStart(layout, nodes.stations.back());
        nodes.force.back() += nodes.rightOverhangStart.shear;
        nodes.moment.back() -= nodes.rightOverhangStart.moment;
    }
    return nodes;
}

// The rotations of the nodes that are not clamped, from their moment
// balance: each element adds EI/h·[4 2; 2 4] to its two end rotations.
void SolveRotations(const BeamLayout& layout, double ei, Nodes& nodes) {
    const std::size_t count = nodes.stations.size();
    std::vector<int> equation(count, -1);  // -1 where a clamp holds the rotation
    int equations = 0;
    for (std::size_t m = 0; m < count; ++m) {
        if (!layout.stations[nodes.stations[m]].holdsRotation) {
            equation[m] = equations++;
        }
    }
    if (equations == 0) {
        return;
    }
    Eigen::VectorXd loads(equations);
    for (std::size_t m = 0; m < count; ++m) {
        if (equation[m] >= 0) {
            loads[equation[m]] = layout.stations[nodes.stations[m]].moment - nodes.moment[m];
        }
    }
    std::vector<Eigen::Triplet<double>> entries;
    for (std::size_t m = 0; m + 1 < count; ++m) {
        const double k = ei / ElementLength(layout, nodes, m);
        const int a = equation[m];
        const int b = equation[m + 1];
        if (a >= 0) {
            entries.emplace_back(a, a, 4 * k);
        }
        if (b >= 0) {
            entries.emplace_back(b, b, 4 * k);
        }
        if (a >= 0 && b >= 0) {
            entries.emplace_back(a, b, 2 * k);
            entries.emplace_back(b, a, 2 * k);
        }
    }
    SparseMatrix stiffness(equations, equations);
    stiffness.setFromTriplets(entries.begin(), entries.end());
    const Eigen::VectorXd solved = SolveOrRefuse(stiffness, loads);
    for (std::size_t m = 0; m < count; ++m) {
        if (equation[m] >= 0) {
            nodes.rotation[m] = solved[equation[m]];
        }
    }
}

}  // namespace

void SolveBending(const BeamLayout& layout, double bendingStiffness, std::vector<Segment>& segments,
                  std::vector<StationReaction>& reactions) {
    const double ei = bendingStiffness;
    Nodes nodes = LoadNodes(layout, ei);
    SolveRotations(layout, ei, nodes);
    const std::vector<double>& rotation = nodes.rotation;

    // Each element's end forces are its fixed-end forces plus what the
    // rotations make; its segments follow from its start.
    for (std::size_t m = 0; m + 1 < nodes.stations.size(); ++m) {
        const double h = ElementLength(layout, nodes, m);
        const double shear = 6 * ei / (h * h) * (rotation[m] + rotation[m + 1]);
        const double momentStart = ei / h * (4 * rotation[m] + 2 * rotation[m + 1]);
        nodes.force[m] += shear;
        nodes.moment[m] += momentStart;
        nodes.force[m + 1] -= shear;
        nodes.moment[m + 1] += ei / h * (2 * rotation[m] + 4 * rotation[m + 1]);
        const BeamState start{nodes.fixedEnds[m].forceStart + shear,
                              -(nodes.fixedEnds[m].momentStart + momentStart), rotation[m], 0};
        Walk(layout, nodes.stations[m], nodes.stations[m + 1], start, ei, &segments);
    }
    const std::size_t first = nodes.stations.front();
    if (first > 0) {
        // The free end turns and moves so that the overhang meets its node
        // level and at the node's rotation.
        BeamState start = nodes.leftOverhangStart;
        start.rotation = rotation.front() - nodes.leftOverhangEnd.rotation;
        start.deflection =
            -nodes.leftOverhangEnd.deflection - start.rotation * layout.stations[first].x;
        Walk(layout, 0, first, start, ei, &segments);
    }
    const std::size_t last = nodes.stations.back();
    if (last < layout.stations.size() - 1) {
        BeamState start = nodes.rightOverhangStart;
        start.rotation = rotation.back();
        Walk(layout, last, layout.stations.size() - 1, start, ei, &segments);
    }
    for (std::size_t m = 0; m < nodes.stations.size(); ++m) {
        const Station& station = layout.stations[nodes.stations[m]];
        StationReaction& reaction = reactions[nodes.stations[m]];
        reaction.force = station.force + nodes.force[m];
        reaction.moment = station.holdsRotation ? nodes.moment[m] - station.moment : 0;
    }
}

}  // namespace korvane::host::world::analysis
