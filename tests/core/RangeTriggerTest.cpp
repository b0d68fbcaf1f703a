/*
 * Checks how range triggers turn visible and hidden as a region moves past them. Each client has a
 * smaller box for appearing and a wider one for disappearing, and the manager compares its clients
 * with one region a frame. The tests replace that region with a box they move by hand, step a
 * frame and read the client's flag and the list of recorded events.
 */
#include <string>
#include <vector>

#include "core/RangeTriggerClient.h"
#include "core/RangeTriggerManager.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::RangeTrigger {
namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vector3;

// Supplies the region from a field in place of a computed one. It starts at x = 100, away from the
// clients' boxes, so nothing is visible until a test moves it. The counter shows how often the
// manager asked.
class ShownRegion : public RangeTriggerManager {
public:
    Bounds region{{100.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
    int asked = 0;

    Bounds GetVisibleRange() override {
        ++asked;
        return region;
    }
};

class RangeTriggers : public engine::testing::WorldTest {
protected:
    void SetUp() override { manager = GameObject::Create("Map")->AddComponent<ShownRegion>(); }

    // Becomes visible when the region touches [-1, 1] on every axis, hidden once it leaves [-2, 2].
    RangeTriggerClient* AddClient(const std::string& name, Vector3 at = {}) {
        auto* client = GameObject::Create(name)->AddComponent<RangeTriggerClient>();
        client->m_visibleRangeBounds = Bounds(at, {2.0f, 2.0f, 2.0f});
        client->m_invisibleRangeBounds = Bounds(at, {4.0f, 4.0f, 4.0f});
        client->m_onRangeVisibilityEvent.Subscribe(
            engine::Delegate<void(RangeTriggerClient&)>::FromCallable([this](RangeTriggerClient& c) {
                // The text is built from the flag inside the handler, so the flag must already
                // hold its new value when the event is raised.
                events.push_back(c.name() + (c.m_isVisible ? " shown" : " hidden"));
            }));
        return client;
    }
    // The move has no effect by itself; the manager compares during the frame that follows.
    void ShowRegionAt(Vector3 centre) {
        manager->region.center = centre;
        StepFrames(1);
    }

    ShownRegion* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(RangeTriggers, UseTheVisibleBoxWhileHiddenAndTheWiderBoxWhileVisible) {
    struct Step {
        const char* what;
        Vector3 regionCentre;  // the region is a unit cube
        bool visible;
    };
    // The rows depend on their order, since each starts from the visibility the previous one left.
    // The region reaches 0.5 to each side: at x = 1.5 it spans 1 to 2 and touches the visible box,
    // at 2.5 it touches the wider box, and at 2.6 it begins at 2.1 and is clear of both. At 2.2 it
    // lies in the margin, where the answer is whatever it was before.
    const Step steps[] = {
        {"far away", {5.0f, 0.0f, 0.0f}, false},
        {"in the margin, coming in", {2.2f, 0.0f, 0.0f}, false},
        {"touching the visible box's face", {1.5f, 0.0f, 0.0f}, true},
        {"back in the margin", {2.2f, 0.0f, 0.0f}, true},
        {"touching the wider box's face", {2.5f, 0.0f, 0.0f}, true},
        {"past the wider box", {2.6f, 0.0f, 0.0f}, false},
        {"touching the wider box's face, coming in", {2.5f, 0.0f, 0.0f}, false},
        {"inside", {0.0f, 0.0f, 0.0f}, true},
        {"below it", {0.0f, -3.0f, 0.0f}, false},
        {"in front of it on z only", {0.0f, 0.0f, 1.4f}, true},
        {"behind it on z only", {0.0f, 0.0f, -2.6f}, false},
    };
    RangeTriggerClient* client = AddClient("MapTile");
    manager->m_enableTrigger = true;
    StepFrames(1);
    int changes = 0;
    bool visible = false;
    for (const Step& step : steps) {
        ShowRegionAt(step.regionCentre);
        EXPECT_EQ(client->m_isVisible, step.visible) << step.what;
        // Adds one when the expected state differs from the row before. The number of events must
        // keep to this running total, so a frame without a change may not raise anything.
        changes += step.visible != visible;
        visible = step.visible;
        EXPECT_EQ(events.size(), static_cast<std::size_t>(changes)) << step.what << ": one event a change";
    }
}

// The enable flag is left at its default, which is off. The manager must not even ask for the
// region, although two of the three positions would show the client.
TEST_F(RangeTriggers, NothingFiresWhileTheChecksAreOff) {
    RangeTriggerClient* client = AddClient("MapTile");
    for (Vector3 centre : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{9.0f, 0.0f, 0.0f}, Vector3{0.5f, 0.5f, 0.5f}})
        ShowRegionAt(centre);
    EXPECT_FALSE(client->m_isVisible);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager->asked, 0);
}

TEST_F(RangeTriggers, ClientsAreTestedInRegistrationOrderAgainstOneRegionAFrame) {
    AddClient("First", {0.0f, 0.0f, 0.0f});
    AddClient("Second", {10.0f, 0.0f, 0.0f});
    AddClient("Third", {0.5f, 0.0f, 0.0f});
    manager->region.center = {};
    manager->m_enableTrigger = true;
    StepFrames(1);  // the clients start and register
    StepFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"First shown", "Third shown"}));
    // One frame plus three gives four requests. With three clients, asking once per client would
    // have given more.
    EXPECT_EQ(manager->asked, 4);

    // One move changes all three clients in the same frame, and the events still come in
    // registration order, with hiding and showing mixed.
    ShowRegionAt({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"First shown", "Third shown", "First hidden", "Second shown",
                                                "Third hidden"}));
}

TEST_F(RangeTriggers, ADestroyedClientIsLeftOutAndAClientWithoutManagerWarns) {
    RangeTriggerClient* gone = AddClient("Gone");
    AddClient("Kept");
    manager->m_enableTrigger = true;
    StepFrames(1);
    // The client goes while the region is still far off, so it has no event of its own yet. Moving
    // the region to the origin would show both clients, and just the surviving one may report.
    engine::Object::Destroy(gone->gameObject());
    StepFrames(1);
    ShowRegionAt({});
    EXPECT_EQ(events, std::vector<std::string>{"Kept shown"});

    // Removed immediately so that no manager is left when the new client starts in the next frame
    // and looks for one.
    engine::Object::DestroyImmediate(manager->gameObject());
    AddClient("Lost");
    StepFrames(1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "no RangeTriggerManager in the scene for 'Lost'"));
}

}  // namespace
}  // namespace KelvoGame::RangeTrigger
