/*
 * Finds the beam under a click and where along it the click falls. PickBeamAt picks in a square
 * around the click whose size follows the view scale, and takes the first beam graphic in the pick
 * list. It reads that beam's start, length and angle, projects the click's world point onto it,
 * and beeps and returns nothing when no beam was picked.
 */
#include "ostrel/beam_pick.h"

#include <cmath>

#include "host_model/graphic.h"
#include "host_model/view.h"
#include "ostrel/beam_model.h"
#include "platform_ui/beep.h"

namespace ostrel {

BeamProjection ProjectOntoBeam(korvane::Point2 start, double length, double angle,
                               korvane::Point2 click) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // t is the click's offset along the beam's unit direction, clamped to 0..length. Start (0,0),
    // angle 0, length 10 and click (12,3) give t 10 and the point (10,0).
    double t = (click.y - start.y) * s + (click.x - start.x) * c;
    if (t < 0) t = 0;
    if (t > length) t = length;
    return {t, {start.x + t * c, start.y + t * s}};
}

std::optional<PickedBeam> PickBeamAt(korvane::IView& view, korvane::Point2 click) {
    const korvane::Point3 snapped = view.ScreenToWorld3D(click.x, click.y, 0);
    const double tolerance = view.Scale() * kBeamPickTolerance;
    const korvane::PickListPtr picked = view.PickRect(click.x - tolerance, click.y - tolerance,
                                                      click.x + tolerance, click.y + tolerance);
    const std::int32_t count = picked->Count();
    for (std::int32_t i = 0; i < count; ++i) {
        korvane::GraphicPtr graphic = picked->Item(i)->Graphic();
        if (graphic->TypeName() != kBeamProgId) continue;
        PickedBeam beam{std::move(graphic), {}, 0, 0, {}};
        beam.start = WorldVertex(*beam.beam, 0);
        beam.length = ReadDouble(*beam.beam, "BeamLength");
        beam.angle = ReadDouble(*beam.beam, "BeamAngle");
        beam.at = ProjectOntoBeam(beam.start, beam.length, beam.angle, {snapped.x, snapped.y});
        return beam;
    }
    korvane::ui::Beep();
    return std::nullopt;
}

}  // namespace ostrel
