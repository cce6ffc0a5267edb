/*
 * Holds the seven fixed support schemes. Each scheme lists its supports in order from the start of
 * the beam, each as a beam fraction and a pier type, together with the fraction where the default
 * load goes. SchemeOf maps a scheme number to its entry and throws for any other number. All the
 * data is static constexpr, so the returned reference never dangles.
 */
#include "ostrel/support_scheme.h"

#include <array>
#include <string>

#include "ostrel/beam_tool_error.h"

namespace ostrel {

namespace {

constexpr BeamFraction kStart{0, 1};
constexpr BeamFraction kMiddle{1, 2};
constexpr BeamFraction kEnd{1, 1};
constexpr BeamFraction kThird{1, 3};
constexpr BeamFraction kTwoThirds{2, 3};

constexpr Support kPinnedAndRoller[] = {{kStart, kPinnedPier}, {kEnd, kRollerPier}};
// The cantilever is the only scheme whose load sits at the end rather than the middle.
constexpr Support kCantilever[] = {{kStart, kClampedPier}};
// On a beam 12 long the supports fall at 0, 4, 8 and 12, as the tests expect.
constexpr Support kThreeSpans[] = {
    {kStart, kPinnedPier}, {kThird, kRollerPier}, {kTwoThirds, kRollerPier}, {kEnd, kRollerPier}};
constexpr Support kBothClamped[] = {{kStart, kClampedPier}, {kEnd, kClampedPier}};
constexpr Support kClampedAndRoller[] = {{kStart, kClampedPier}, {kEnd, kRollerPier}};
constexpr Support kThreeSpansClamped[] = {
    {kStart, kClampedPier}, {kThird, kRollerPier}, {kTwoThirds, kRollerPier}, {kEnd, kClampedPier}};
constexpr Support kThreeSpansClampedStart[] = {
    {kStart, kClampedPier}, {kThird, kRollerPier}, {kTwoThirds, kRollerPier}, {kEnd, kRollerPier}};

constexpr std::array<SupportScheme, 7> kSchemes{{
    {kPinnedAndRoller, kMiddle},
    {kCantilever, kEnd},
    {kThreeSpans, kMiddle},
    {kBothClamped, kMiddle},
    {kClampedAndRoller, kMiddle},
    {kThreeSpansClamped, kMiddle},
    {kThreeSpansClampedStart, kMiddle},
}};

}  // namespace

const SupportScheme& SchemeOf(std::int16_t scheme) {
    if (scheme < kFirstScheme || scheme > kLastScheme) {
        throw BeamToolError("there is no support scheme " + std::to_string(scheme) +
                            "; the schemes are 1 to 7");
    }
    // Scheme 3, for example, is index 2, kThreeSpans. The order of kSchemes therefore fixes what
    // each dialog option number places.
    return kSchemes[static_cast<std::size_t>(scheme - kFirstScheme)];
}

}  // namespace ostrel
