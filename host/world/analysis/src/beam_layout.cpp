#include "beam_layout.h"

#include <algorithm>
#include <utility>

#include "model_validation.h"

namespace korvane::host::world::analysis {

namespace {

// A position that the model names, and where its station goes: the index of
// the support, load or load end it belongs to.
struct Mark {
    double x = 0;
    std::size_t owner = 0;
};

// Indices of the marks: the two beam ends, then the supports, then each load's
// position and end position.
struct MarkIndex {
    std::size_t supports;
    std::size_t loads;
    static constexpr std::size_t kStart = 0;
    static constexpr std::size_t kEnd = 1;
    std::size_t Support(std::size_t k) const { return 2 + k; }
    std::size_t LoadStart(std::size_t k) const { return 2 + supports + 2 * k; }
    std::size_t LoadEnd(std::size_t k) const { return 2 + supports + 2 * k + 1; }
    std::size_t Count() const { return 2 + supports + 2 * loads; }
};

// Clusters the marks along the beam: a mark no farther than the tolerance
// from the first mark of the current cluster joins it. A cluster takes the
// position of its first mark, or the beam's end when it holds that, so that
// the stations begin at 0 and end at the length exactly. Gives the station
// positions and the station of every mark.
std::pair<std::vector<double>, std::vector<std::size_t>> Cluster(std::vector<Mark> marks,
                                                                 double length) {
    const double tolerance = PositionTolerance(length);
    // Marks within the tolerance off the beam lie on its ends; clamping them
    // first keeps each end in the cluster that it closes.
    for (Mark& mark : marks) {
        mark.x = std::clamp(mark.x, 0.0, length);
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.x < b.x; });
    std::vector<double> positions;
    std::vector<std::size_t> stationOf(marks.size());
    double clusterStart = 0;
    for (const Mark& mark : marks) {
        if (positions.empty() || mark.x - clusterStart > tolerance) {
            clusterStart = mark.x;
            positions.push_back(mark.x);
        }
        stationOf[mark.owner] = positions.size() - 1;
    }
    positions.front() = 0;
    positions.back() = length;
    return {std::move(positions), std::move(stationOf)};
}

double SignedMoment(const Load& load) {
    return load.sense == Sense::Counterclockwise ? load.value : -load.value;
}

// Clockwise seen from the start looking along the beam is the +x sense.
double SignedTorsion(const Load& load) {
    return load.sense == Sense::Clockwise ? load.value : -load.value;
}

// Sums the distributed loads over the stretches in one sweep: at each station
// the loads that start there add their value and slope, those that end there
// take theirs away, so the work grows with stations plus loads, however long
// the loads are.
std::vector<LinearLoad> StretchLoads(const BeamModel& model, const std::vector<Station>& stations,
                                     const MarkIndex& index,
                                     const std::vector<std::size_t>& stationOf) {
    const std::size_t count = stations.size();
    std::vector<double> jump(count, 0);
    std::vector<double> slopeChange(count, 0);
    for (std::size_t k = 0; k < model.loads.size(); ++k) {
        const Load& load = model.loads[k];
        if (load.kind != LoadKind::Distributed) {
            continue;
        }
        std::size_t first = stationOf[index.LoadStart(k)];
        std::size_t last = stationOf[index.LoadEnd(k)];
        double firstValue = load.value;
        double lastValue = load.endValue;
        if (first > last) {
            std::swap(first, last);
            std::swap(firstValue, lastValue);
        }
        if (first == last) {
            continue;  // no length, no load
        }
        const double slope = (lastValue - firstValue) / (stations[last].x - stations[first].x);
        jump[first] += firstValue;
        jump[last] -= lastValue;
        slopeChange[first] += slope;
        slopeChange[last] -= slope;
    }

    std::vector<LinearLoad> loads(count - 1);
    double value = 0;
    double slope = 0;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        value += jump[k];
        slope += slopeChange[k];
        loads[k].atStart = value + model.selfWeight;
        value += slope * (stations[k + 1].x - stations[k].x);
        loads[k].atEnd = value + model.selfWeight;
    }
    return loads;
}

}  // namespace

BeamLayout LayOut(const BeamModel& model) {
    const MarkIndex index{model.supports.size(), model.loads.size()};
    std::vector<Mark> marks(index.Count());
    marks[MarkIndex::kStart] = {0, MarkIndex::kStart};
    marks[MarkIndex::kEnd] = {model.length, MarkIndex::kEnd};
    for (std::size_t k = 0; k < model.supports.size(); ++k) {
        marks[index.Support(k)] = {model.supports[k].position, index.Support(k)};
    }
    for (std::size_t k = 0; k < model.loads.size(); ++k) {
        const Load& load = model.loads[k];
        const double end = load.kind == LoadKind::Distributed ? load.endPosition : load.position;
        marks[index.LoadStart(k)] = {load.position, index.LoadStart(k)};
        marks[index.LoadEnd(k)] = {end, index.LoadEnd(k)};
    }
    auto [positions, stationOf] = Cluster(std::move(marks), model.length);

    BeamLayout layout;
    layout.stations.resize(positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        layout.stations[k].x = positions[k];
    }
    for (std::size_t k = 0; k < model.supports.size(); ++k) {
        const Support& support = model.supports[k];
        Station& station = layout.stations[stationOf[index.Support(k)]];
        station.holdsDeflection = true;
        station.holdsRotation = station.holdsRotation || support.kind == SupportKind::Clamp;
        station.holdsTwist = station.holdsTwist || support.torsionFixed;
        layout.supportStations.push_back(stationOf[index.Support(k)]);
    }
    for (std::size_t k = 0; k < model.loads.size(); ++k) {
        const Load& load = model.loads[k];
        Station& station = layout.stations[stationOf[index.LoadStart(k)]];
        switch (load.kind) {
            case LoadKind::PointForce:
                station.force += load.value;
                break;
            case LoadKind::Moment:
                station.moment += SignedMoment(load);
                break;
            case LoadKind::TorsionMoment:
                station.torsion += SignedTorsion(load);
                break;
            case LoadKind::Distributed:
                break;
        }
    }
    layout.stretchLoads = StretchLoads(model, layout.stations, index, stationOf);
    return layout;
}

}  // namespace korvane::host::world::analysis
