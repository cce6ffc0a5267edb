#include "extremes.h"

#include <cmath>

#include "polynomial_roots.h"

namespace korvane::host::world::analysis {

namespace {

// Keeps the first of the largest magnitudes offered in order along the beam.
// A later value must be larger by more than rounding to take its place, so
// that of two equal peaks (a symmetric beam's) the leftmost is kept.
class Largest {
  public:
    void Offer(double position, double value) {
        constexpr double kTie = 1e-12;
        if (std::abs(value) > std::abs(best_.value) * (1 + kTie)) {
            best_ = {position, value};
        }
    }
    const Extreme& Best() const { return best_; }

  private:
    Extreme best_;
};

// Offers a quantity at the segment's ends and wherever its derivative
// changes sign between them.
void OfferPeaks(Largest& largest, const Segment& segment, const Polynomial& quantity,
                const Polynomial& derivative) {
    const double length = segment.end - segment.start;
    largest.Offer(segment.start, quantity(0));
    for (const double s : SignChangesBetween(derivative, 0, length)) {
        largest.Offer(segment.start + s, quantity(s));
    }
    largest.Offer(segment.end, quantity(length));
}

}  // namespace

Extremes FindExtremes(const std::vector<Segment>& segments) {
    Largest deflection;
    Largest moment;
    Largest shear;
    Largest torque;
    for (const Segment& segment : segments) {
        OfferPeaks(deflection, segment, segment.deflection, segment.rotation);
        OfferPeaks(moment, segment, segment.moment, segment.shear);
        OfferPeaks(shear, segment, segment.shear, segment.shear.Derivative());
        torque.Offer(segment.start, segment.torque);
    }
    return {deflection.Best(), moment.Best(), shear.Best(), torque.Best()};
}

}  // namespace korvane::host::world::analysis
