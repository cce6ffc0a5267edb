/*
 * Tests that a Guid survives ToString and Parse, in both the braced upper-case form and the
 * unbraced lower-case form. Malformed text is rejected, and an error description can be taken only
 * once.
 */
#include <gtest/gtest.h>

#include "host_model/com.h"
#include "host_model/host_error.h"
#include "host_model/tool.h"

namespace korvane {
namespace {

TEST(Guid, RoundTripsThroughRegistryFormat) {
    const Guid g = ITool::kIid;
    EXPECT_EQ(g.ToString(), "{6A1E5C30-2B7F-4D1A-9E11-3C5D700A0101}");
    EXPECT_EQ(Guid::Parse(g.ToString()), g);
    EXPECT_EQ(Guid::Parse("6a1e5c30-2b7f-4d1a-9e11-3c5d700a0101"), g);
}

TEST(Guid, RejectsMalformedText) {
    // The cases fail different checks: an empty text, braces with nothing inside, one hex digit
    // too few, and characters that are not hex digits.
    for (const char* text : {"", "{}", "6A1E5C30-2B7F-4D1A-9E11-3C5D700A010",
                             "zzzzzzzz-2B7F-4D1A-9E11-3C5D700A0101"}) {
        EXPECT_THROW(Guid::Parse(text), HostError) << text;
    }
}

TEST(ErrorDescription, IsTakenOnce) {
    SetErrorDescription("beam 3 has no BeamLength");
    EXPECT_EQ(TakeErrorDescription(), "beam 3 has no BeamLength");
    EXPECT_EQ(TakeErrorDescription(), "");
}

}  // namespace
}  // namespace korvane
