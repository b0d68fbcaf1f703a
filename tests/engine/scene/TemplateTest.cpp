/*
 * Checks making objects from named templates. A template is a registered builder that fills in a
 * root object, and instantiating runs it, places the result and only then lets its components
 * wake. Copying an object runs its template's builder again instead of cloning its current state.
 * The fixture registers a plain template and one with its own transform class, and the tests read
 * back values the builders set.
 */
#include <string>
#include <vector>

#include "HookRecorder.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Object;

// Stands in for the UI's rect transform: a transform class chosen when the object is made.
class PanelTransform : public engine::Transform {
public:
    float width = 0.0f;
};

class Bubble : public engine::Behaviour {
public:
    int colour = 0;
    int colourSeenInAwake = -1;

private:
    void Awake() override { colourSeenInAwake = colour; }
};

class Templates : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        world().templates().Register("Bubble", [](GameObject& root) {
            root.SetLayer(10);
            // Set after AddComponent returns, so Awake sees 3 only if waking waits until the
            // builder is finished.
            root.AddComponent<Bubble>()->colour = 3;
            GameObject::Create("Shine", root.transform())->transform()->SetLocalPosition({0.0f, 0.5f});
        });
        // The type argument decides the class of the root's transform, and the static_cast in the
        // builder is valid only because of it.
        world().templates().Register<PanelTransform>("Panel", [](GameObject& root) {
            static_cast<PanelTransform*>(root.transform())->width = 120.0f;
        });
    }
};

TEST_F(Templates, InstantiateRunsTheBuilderBeforeAnythingWakes) {
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetPosition({2.0f, 0.0f});
    GameObject* bubble = Object::Instantiate("Bubble", board->transform());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->name(), "Bubble");
    EXPECT_EQ(bubble->templateName(), "Bubble");
    EXPECT_EQ(bubble->transform()->parent(), board->transform());
    EXPECT_EQ(bubble->layer(), 10);
    EXPECT_EQ(bubble->GetComponent<Bubble>()->colourSeenInAwake, 3);
    // Board stands at (2, 0), Bubble adds no offset, and Shine is 0.5 above it, which gives (2,
    // 0.5).
    EXPECT_EQ(bubble->transform()->Find("Shine")->position(), engine::Vector3(2.0f, 0.5f));

    // With no parent, the object goes into the active scene at the given position.
    GameObject* placed =
        Object::Instantiate("Bubble", {5.0f, 5.0f}, engine::Quaternion::Euler(0, 0, 90), nullptr);
    EXPECT_EQ(placed->transform()->position(), engine::Vector3(5.0f, 5.0f));
    EXPECT_EQ(placed->scene(), world().scenes().GetActiveScene());
}

TEST_F(Templates, UnderAnInactiveParentNothingWakes) {
    GameObject* pool = GameObject::Create("Pool");
    pool->SetActive(false);
    Bubble* bubble = Object::Instantiate("Bubble", pool->transform())->GetComponent<Bubble>();
    // The component exists and holds its colour, but -1 shows that Awake has not run. It runs when
    // the pool is activated, and then sees the builder's 3.
    EXPECT_EQ(bubble->colourSeenInAwake, -1);
    pool->SetActive(true);
    EXPECT_EQ(bubble->colourSeenInAwake, 3);
}

TEST_F(Templates, ACopyRunsTheTemplateAgainAndKeepsTheActiveFlag) {
    GameObject* container = GameObject::Create("Marks");
    GameObject* first = Object::Instantiate("Bubble", container->transform());
    first->GetComponent<Bubble>()->colour = 9;  // runtime state is not copied
    first->SetActive(false);
    // The builder sets colour 3 again, so the 9 is lost, while the inactive flag is carried over
    // from the source. The copy goes after first, hence sibling index 1.
    GameObject* copy = Object::Instantiate(first, container->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->templateName(), "Bubble");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Bubble>()->colour, 3);
    EXPECT_EQ(copy->transform()->GetSiblingIndex(), 1);
}

TEST_F(Templates, WhatCannotBeInstantiatedIsLoggedAndNull) {
    EXPECT_EQ(Object::Instantiate("Nothing"), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "no template named 'Nothing'"));
    // An object made by hand has no builder to run again, so copying it gives null.
    EXPECT_EQ(Object::Instantiate(GameObject::Create("Handmade")), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "'Handmade' was not made from a template"));
}

TEST_F(Templates, ADerivedTransformIsTheObjectsTransform) {
    GameObject* panel = Object::Instantiate("Panel");
    auto* rect = panel->GetComponent<PanelTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect, panel->transform());
    EXPECT_EQ(rect->width, 120.0f);
    // The transform is passed as the parent here, while the type argument picks the class of the
    // new object's own transform.
    GameObject* made = GameObject::Create<PanelTransform>("Made", rect);
    EXPECT_NE(made->GetComponent<PanelTransform>(), nullptr);
    // Exactly one: the derived transform takes the place of the plain one and is not added beside
    // it.
    EXPECT_EQ(made->GetComponents<engine::Transform>().size(), 1u);
}

}  // namespace
}  // namespace scenetest
