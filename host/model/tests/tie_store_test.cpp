#include "host/model/tie_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvane::host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The indexes must agree with the ties after removals from the middle,
// where every later tie changes its place.
TEST(TieStore, LookupsFollowRemovalsFromTheMiddle) {
    TieStore store;
    const std::int64_t ab = store.AddPair("S", 1, 2);
    const std::int64_t ac = store.AddPair("S", 1, 3);
    const std::int64_t de = store.AddPair("S", 4, 5);
    const std::int64_t cb = store.AddPair("S", 3, 2);
    EXPECT_THAT(store.PairsTouching({3}), ElementsAre(ac, cb));
    EXPECT_EQ(store.SubjectOf(1).size(), 2u);

    store.RemovePairs({ac, de});
    EXPECT_EQ(store.All().size(), 4u);
    EXPECT_EQ(store.Find(1, 3), nullptr);
    EXPECT_EQ(store.Find(5, 4), nullptr);
    EXPECT_FALSE(store.Tied(3, 1));
    EXPECT_FALSE(store.IsSubject(4));
    EXPECT_THAT(store.PairsTouching({4, 5}), IsEmpty());

    const TieRecord* back = store.Find(2, 3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pair, cb);
    EXPECT_FALSE(back->forward);
    EXPECT_EQ(store.FindSerial(back->serial), back);
    EXPECT_EQ(store.Forward(cb)->subject, 3);
    EXPECT_EQ(store.Forward(ab)->subordinate, 2);
    EXPECT_EQ(store.Forward(ac), nullptr);
    EXPECT_EQ(store.SubjectOf(1), std::vector<std::int64_t>{store.Find(1, 2)->serial});
    EXPECT_THAT(store.PairsTouching({2}), ElementsAre(ab, cb));

    // A new pair after removals goes to the end and is found.
    const std::int64_t ad = store.AddPair("S", 1, 4);
    EXPECT_EQ(store.All().back().pair, ad);
    EXPECT_EQ(store.Find(4, 1)->pair, ad);
    EXPECT_THAT(store.PairsTouching({1}), ElementsAre(ab, ad));
}

}  // namespace
}  // namespace korvane::host
