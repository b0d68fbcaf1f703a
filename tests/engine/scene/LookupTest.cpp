/*
 * Checks how components and objects are found: by class or interface on one object, down through
 * children, up through parents, and by name, path or tag. The fixture builds one small tree before
 * each test, and the tests compare what comes back with it, so the order of results counts as well
 * as their content. One inactive object in the tree tells searches that skip inactive objects from
 * those asked to include them. Layer names and masks are checked apart, without the fixture.
 */
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;

// The interface is unrelated to the engine's classes, so a lookup by it depends on the object's
// real class. The virtual destructor makes it polymorphic, which the dynamic_cast in Names needs.
struct IHittable {
    virtual ~IHittable() = default;
};
class Target : public engine::Behaviour, public IHittable {};
class Other : public engine::Behaviour {};

// Root
//   A        (Target)
//     A1     (Target, inactive)
//   B        (Other, Target)
class Lookup : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        root = GameObject::Create("Root");
        a = GameObject::Create("A", root->transform());
        a->AddComponent<Target>();
        a1 = GameObject::Create("A1", a->transform());
        a1->AddComponent<Target>();
        a1->SetActive(false);
        b = GameObject::Create("B", root->transform());
        // Other goes in ahead of Target, so a lookup for Target on B has to pass over a component
        // that does not match.
        b->AddComponent<Other>();
        b->AddComponent<Target>();
        b->SetTag("Player");
    }
    static std::vector<std::string> Names(const std::vector<IHittable*>& found) {
        std::vector<std::string> names;
        // Each entry must really be a Target: for another implementer, such as Padded, the cast
        // gives null and name() would be called on it.
        for (auto* f : found)
            names.push_back(dynamic_cast<Target*>(f)->name());
        return names;
    }
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* a1 = nullptr;
    GameObject* b = nullptr;
};

TEST_F(Lookup, ComponentsByClassAndByInterface) {
    // The comparison converts Target* to IHittable*, so it holds only if the lookup returned the
    // address of the interface part.
    EXPECT_EQ(b->GetComponent<IHittable>(), b->GetComponent<Target>());
    EXPECT_EQ(b->GetComponents<engine::Behaviour>().size(), 2u);
    EXPECT_EQ(b->GetComponents<engine::Component>().front(), b->transform()) << "the transform comes first";
    EXPECT_EQ(root->GetComponent<IHittable>(), nullptr);
    EXPECT_EQ(b->GetComponent<Other>()->GetComponent<Target>(), b->GetComponent<Target>());
}

// The same interface at another place in the object, and a second one beside it: each class's parts
// are where that class has them, on the first lookup and on every one after it.
struct IScored {
    virtual ~IScored() = default;
    int score = 0;
};
// With IScored ahead of IHittable, the IHittable part sits at another offset here than in Target.
class Padded : public engine::Behaviour, public IScored, public IHittable {
    double padding[3] = {};
};

TEST_F(Lookup, InterfacesAreFoundWhereEachClassHasThem) {
    GameObject* c = GameObject::Create("C");
    auto* padded = c->AddComponent<Padded>();
    auto* target = c->AddComponent<Target>();
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(c->GetComponents<IHittable>(), (std::vector<IHittable*>{static_cast<IHittable*>(padded),
                                                                          static_cast<IHittable*>(target)}));
        EXPECT_EQ(c->GetComponent<IScored>(), static_cast<IScored*>(padded));
        // This miss on a Target falls between hits on a Padded for the same interface, so neither
        // answer may leak into the other.
        EXPECT_EQ(a->GetComponent<IScored>(), nullptr);
        EXPECT_EQ(c->GetComponent<Target>(), target);
    }
}

TEST_F(Lookup, ChildrenDepthFirstSkippingInactiveUnlessAsked) {
    EXPECT_EQ(Names(root->GetComponentsInChildren<IHittable>()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(root->GetComponentsInChildren<IHittable>(true)),
              (std::vector<std::string>{"A", "A1", "B"}));
    // The search begins at a1 itself, which is inactive, so even its own Target is skipped.
    EXPECT_EQ(a1->GetComponentInChildren<Target>(), nullptr);
    EXPECT_EQ(a1->GetComponentInChildren<Target>(true), a1->GetComponent<Target>());
    EXPECT_EQ(root->GetComponentInChildren<Other>(), b->GetComponent<Other>());
}

TEST_F(Lookup, ParentsStartAtTheObject) {
    GameObject* leaf = GameObject::Create("Leaf", a1->transform());
    EXPECT_EQ(leaf->GetComponentInParent<Target>(), a->GetComponent<Target>()) << "A1 is inactive";
    EXPECT_EQ(leaf->GetComponentInParent<Target>(true), a1->GetComponent<Target>());
    EXPECT_EQ(a->GetComponentInParent<Target>(), a->GetComponent<Target>());
}

TEST_F(Lookup, FindByNamePathAndTagSeesActiveObjectsOnly) {
    // A bare name matches below the root too, while a name with a slash is walked from a root,
    // with or without a leading slash.
    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(GameObject::Find("Root/A"), a);
    EXPECT_EQ(GameObject::Find("/Root/B"), b);
    EXPECT_EQ(GameObject::Find("A/A1"), nullptr) << "a path starts at a root";
    EXPECT_EQ(GameObject::Find("A1"), nullptr);
    EXPECT_EQ(root->transform()->Find("A/A1"), a1->transform())
        << "a transform's Find sees inactive children";
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_TRUE(b->CompareTag("Player") && a->CompareTag("Untagged"));
    a1->SetTag("Player");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{b});
}

TEST(LayerMask, NamesAndMasks) {
    engine::testing::LogCapture log;
    engine::LayerMask::SetLayerName(20, "Wall");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Wall"), 20);
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(engine::LayerMask::GetMask("Wall", "UI"), (1 << 20) | (1 << 5));
    // An unknown name gives layer -1, which has no bit to set, so it adds nothing and is logged:
    // the mask is 1048576 alone.
    EXPECT_EQ(engine::LayerMask::GetMask("Wall", "Nope"), 1 << 20);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Nope'"));
    EXPECT_TRUE(engine::LayerMask(1 << 20).Contains(20));
}

}  // namespace
}  // namespace scenetest
