/*
 * Draws a small picture of a support scheme into a form control. The picture uses lines and
 * circles on a 100 by 32 pixel canvas: a thick beam line, one symbol per support and the load
 * arrow at the scheme's load position. Pinned supports are a triangle over hatched ground, and
 * rollers are a triangle on two wheels and a rail. Any other pier type is drawn as a clamped wall.
 */
#include "ostrel/scheme_picture.h"

namespace ostrel {

namespace {

using korvane::ui::Control;

// Picture pixels, y downwards: the beam runs along kBeamY from kLeft to
// kRight; supports hang below it and the load arrow points down onto it.
constexpr double kWidth = 100;
constexpr double kHeight = 32;
constexpr double kLeft = 8;
constexpr double kRight = 92;
constexpr double kBeamY = 12;
constexpr double kSymbol = 8;

// Maps a beam fraction onto the 84 pixels between kLeft and kRight. Half way gives 8 + 42 = 50.
double PictureX(BeamFraction at) {
    return kLeft + at.Of(kRight - kLeft);
}

// The apex is on the beam at y 12, and the base is 8 wide at y 20.
void Triangle(Control& host, double s) {
    const double base = kBeamY + kSymbol;
    host.AddLine("", s, kBeamY, s - kSymbol / 2, base);
    host.AddLine("", s - kSymbol / 2, base, s + kSymbol / 2, base);
    host.AddLine("", s + kSymbol / 2, base, s, kBeamY);
}

// The ground line lies at y 22 and spans s - 8 to s + 8. The strokes start at s - 6, s - 2, s + 2
// and s + 6 and slant 3 pixels down to the left.
void PinnedSupport(Control& host, double s) {
    Triangle(host, s);
    const double ground = kBeamY + kSymbol + 2;
    host.AddLine("", s - kSymbol, ground, s + kSymbol, ground);
    for (double x = s - kSymbol + 2; x <= s + kSymbol; x += 4) {
        host.AddLine("", x, ground, x - 3, ground + 3);
    }
}

// The two 3-pixel wheels sit under the ends of the base at y 21, and the rail lies at y 25.
void RollerSupport(Control& host, double s) {
    Triangle(host, s);
    const double wheels = kBeamY + kSymbol + 1;
    host.AddShape("", korvane::ui::ShapeKind::Circle, s - kSymbol / 2, wheels, 3, 3);
    host.AddShape("", korvane::ui::ShapeKind::Circle, s + kSymbol / 2 - 3, wheels, 3, 3);
    host.AddLine("", s - kSymbol, wheels + 4, s + kSymbol, wheels + 4);
}

// The clamp's hatching points away from the beam: left at its start, right
// at its end.
void ClampedSupport(Control& host, double s, bool atStart) {
    // The wall runs from y 4 to y 20. The strokes start at y 6, 10, 14 and 18.
    host.AddLine("", s, kBeamY - kSymbol, s, kBeamY + kSymbol).SetLineWidth(2);
    const double out = atStart ? -3 : 3;
    for (double y = kBeamY - kSymbol + 2; y <= kBeamY + kSymbol; y += 4) {
        host.AddLine("", s, y, s + out, y + 3);
    }
}

void LoadArrow(Control& host, double x) {
    // The arrow comes down from the top edge and stops one pixel above the beam, with its barbs
    // rising to y 7.
    host.AddLine("", x, 0, x, kBeamY - 1);
    host.AddLine("", x - 3, kBeamY - 5, x, kBeamY - 1);
    host.AddLine("", x + 3, kBeamY - 5, x, kBeamY - 1);
}

}  // namespace

void DrawSchemePicture(Control& host, const SupportScheme& scheme) {
    host.SetPictureSize(kWidth, kHeight);
    host.AddLine("", kLeft, kBeamY, kRight, kBeamY).SetLineWidth(2);
    for (const Support& support : scheme.supports) {
        const double s = PictureX(support.at);
        switch (support.pierType) {
            case kPinnedPier:
                PinnedSupport(host, s);
                break;
            case kRollerPier:
                RollerSupport(host, s);
                break;
            default:
                // The hatching points outward, using the same start test as BeamShape.
                ClampedSupport(host, s, support.at.step == 0);
                break;
        }
    }
    LoadArrow(host, PictureX(scheme.loadAt));
}

}  // namespace ostrel
