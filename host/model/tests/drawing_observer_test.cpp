/*
 * Checks that a DrawingObserver hears each change as it happens. RecordingObserver turns every
 * callback into a short string, the tests compare the list with the expected order, and
 * RemoveObserver stops further entries.
 */
#include "host/model/drawing_observer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host_fixture.h"

namespace korvane::host::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class RecordingObserver final : public DrawingObserver {
  public:
    void GraphicAdded(GraphicId id) override { events.push_back("added " + std::to_string(id)); }
    void GraphicChanged(GraphicId id, GraphicChange change) override {
        // The names are indexed by the GraphicChange value, so they must follow the enum's order.
        static const char* const kNames[] = {"geometry", "properties", "attributes",
                                             "children", "selection",  "regenerated"};
        events.push_back(std::string(kNames[static_cast<int>(change)]) + " " + std::to_string(id));
    }
    void GraphicDeleted(GraphicId id) override {
        events.push_back("deleted " + std::to_string(id));
    }
    void GraphicHighlighted(GraphicId id, bool on) override {
        events.push_back((on ? "highlighted " : "unhighlighted ") + std::to_string(id));
    }
    void GraphicDrawn(GraphicId id, const ViewPtr& view) override {
        // A null view is recorded as plain "drawn".
        events.push_back((view ? "drawn in view " : "drawn ") + std::to_string(id));
    }

    std::vector<std::string> events;
};

using DrawingObservers = HostFixture;

TEST_F(DrawingObservers, FollowTheDrawingWithoutPolling) {
    RecordingObserver observer;
    drawing->AddObserver(observer);
    // Ids count from 1 here: the line is 1 and its child becomes 2.
    const GraphicPtr line = graphics->Add(kKindGraphic, "");
    line->Vertices()->Add(0, 0, 0, kTrue);
    const GraphicPtr child = line->Graphics()->Add(kKindGraphic, "");
    line->Properties()->Item("PenColor")->SetValue(Variant(255));
    line->Highlight(kTrue);
    line->Draw(nullptr);
    // Deleting the line removes its child too. The parent's deletion is reported first.
    line->Delete(-1);

    EXPECT_THAT(observer.events,
                ElementsAre("added 1", "geometry 1", "added 2", "children 1", "properties 1",
                            "highlighted 1", "drawn 1", "deleted 1", "deleted 2"));
    // The store holds what the observer is told about.
    EXPECT_EQ(drawing->Store().Size(), 0u);

    drawing->RemoveObserver(observer);
    AddLine(0, 0, 1, 1);
    // The line added after RemoveObserver leaves the count at the nine events above.
    EXPECT_EQ(observer.events.size(), 9u);
}

TEST_F(DrawingObservers, HearWhatComponentsChangeToo) {
    RecordingObserver observer;
    // The regen keeps the data child and replaces only the drawn circle.
    piers->onRegen = [](const GraphicPtr& pier) {
        pier->Graphics()->Clear(kClearKeepData);
        pier->Graphics()->AddCircle(0, 0, 0, 1, 0, 0);
        pier->RegenDone();
    };
    // Graphic 2 is the pier's data child, which stays.
    const GraphicPtr pier = AddPier(0, 0);
    // The observer is added after AddPier, so the pier's creation events are not in the list.
    drawing->AddObserver(observer);
    pier->Regen();
    // The first regen adds circle 3. The second clears it and adds circle 4, which gives the
    // "deleted 3" and "added 4" events.
    pier->Regen();
    EXPECT_THAT(observer.events, Contains("deleted 3"));
    EXPECT_THAT(observer.events, Contains("added 4"));
    EXPECT_THAT(observer.events, Contains("regenerated 1"));
    drawing->RemoveObserver(observer);
    // After both regens the pier holds the data child 2 and circle 4.
    EXPECT_THAT(drawing->Store().Members(pier->ID()), ElementsAre(2, 4));
}

}  // namespace
}  // namespace korvane::host::testing
