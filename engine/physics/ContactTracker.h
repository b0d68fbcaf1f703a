#pragma once
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/KeyedSlots.h"
#include "engine/scene/Ref.h"

class b2Contact;
class b2World;
struct b2WorldManifold;

namespace engine {

class Behaviour;
class Collider2D;
class GameObject;
class LayerCollisionMatrix;

// Which pairs of colliders touch from one step to the next, and the notices that follow: enter
// when a pair starts touching, stay (collisions only) while it goes on, exit when it ends. A pair
// is a trigger pair when either collider is a trigger. Box2D's contacts say which pairs touch, save
// between two bodies that are not dynamic, where Box2D makes none: trigger overlaps there are found
// here. Pairs are kept by collider, not by Box2D contact, so a contact Box2D remakes (after a body
// type change or a reshaped collider) is no new touch.
//
// Each side gets the notice on every behaviour of the collider's object and, when its body sits on
// another object, of the body's object; an inactive or dying object gets none. Notices go out
// after the step, in the order the colliders were made; handlers may do anything.
class ContactTracker final : public b2ContactListener {
public:
    void BeginStep() { ++m_step; }
    // Inside the step: a pair that starts touching keeps the velocity it met with.
    void BeginContact(b2Contact* contact) override;
    // Inside the step, or when Box2D drops a touching contact.
    void EndContact(b2Contact* contact) override;
    // After the step: the pairs touching now; `triggers` are the trigger colliders in play.
    void Collect(b2World& world, std::span<Collider2D* const> triggers, const LayerCollisionMatrix& layers);
    void Deliver();
    // A collider leaving the simulation: its pairs end at once, with exit notices to those still there.
    void Forget(Collider2D& collider);
    // A collider joining a body: the behaviours that hear of its contacts may have changed.
    void Unquiet(Collider2D& collider);
    // A static or kinematic body changed type, was switched on or off or went, a fixture on one went or
    // changed shape, or what collides with what changed: every still trigger looks again.
    void StillMoved() { ++m_stillMoves; }
    // A static or kinematic body moved or got a fixture: still triggers near it, or with a pair on it, look
    // again.
    void StillPlaced(const b2Body& body);

private:
    enum class Kind { Enter, Stay, Exit };

    struct Point {
        b2Vec2 point;
        b2Vec2 normal;  // from a to b
        float separation;
        float normalImpulse;
        float tangentImpulse;
    };
    // One contact as the step left it: what its world points and its bodies' relative velocity are worked
    // out from. Kept instead of worked out at once, since most stays and exits are told to no one, and a
    // copy gives the same floats later whatever handlers do to the bodies meanwhile.
    struct Moment {
        b2Manifold manifold;
        // By the contact's fixtures, A and B: the bodies' poses, the shapes' radii, the bodies' motion.
        std::array<b2Transform, 2> poses;
        std::array<float, 2> radii;
        std::array<b2Vec2, 2> velocities;
        std::array<float, 2> spins;
        std::array<b2Vec2, 2> centers;
        bool flipped;  // the contact's fixture A is the pair's b
    };
    // What the colliders' quiet marks were learnt against: while it holds, a mark stays true.
    struct Hearing {
        std::uint64_t componentsVersion = 0;
        std::uint64_t unquieted = 0;
        bool operator==(const Hearing&) const = default;
    };
    // What every step reads of each pair comes first.
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider2D> a;  // the one made first
        Ref<Collider2D> b;
        bool trigger = false;
        bool entered = false;  // its enter notice went out
        std::uint32_t seenStep = 0;
        std::uint32_t pointsStep = 0;
        Hearing quietStayAt;       // when both colliders were last found quiet for stays
        Vector2 relativeVelocity;  // of b's body with respect to a's
        std::array<Point, Collision2D::kMaxContacts> points{};
        int pointCount = 0;
        // The step's last contact, not yet in points (and, when it was entered then, in relativeVelocity).
        bool pending = false;
        bool pendingVelocity = false;
        Moment moment{};
        // A trigger pair last found by CollectStillOverlaps: the step (0: never), and the poses of the bodies
        // and the shapes of the colliders (Collider2D::m_shapesVersion) it was found with, by side.
        std::uint32_t stillStep = 0;
        std::array<b2Transform, 2> stillPoses{};
        std::array<std::uint32_t, 2> stillShapes{};
        // The slots of the pairs next to it in a's list of pairs (side 0) and in b's (side 1).
        std::array<std::uint32_t, 2> next{kNoSlot, kNoSlot};
        std::array<std::uint32_t, 2> prev{kNoSlot, kNoSlot};
    };
    // A Box2D contact that touches, from its BeginContact to its EndContact, found by its address: the
    // contacts a step's Collect reads, with the pair each one was last found to belong to.
    struct Touching {
        std::uint64_t key = 0;
        b2Contact* contact = nullptr;
        std::uint64_t pairKey = 0;
        std::uint32_t pairSlot = kNoSlot;
    };
    struct Notice {
        std::uint64_t key;
        Kind kind;
        static bool ByKey(const Notice& x, const Notice& y) { return x.key < y.key; }
    };

    Pair& Touch(Collider2D& x, Collider2D& y, bool trigger);
    Pair& Touch(b2Contact& contact);
    static std::uint64_t KeyOf(const b2Contact& contact);
    // The touching contact's pair, made again when it has ended (or the contact turned to or from a trigger).
    Pair& PairOf(Touching& touching);
    // Gathers the pairs of m_reordered again from their contacts in Box2D's order, which decides the
    // order of their points and the contact whose velocity they keep.
    void GatherInWorldOrder(b2World& world);
    // Of the pair of `x` and `y`, in either order.
    static std::uint64_t KeyOf(const Collider2D& x, const Collider2D& y, bool trigger);
    // Takes a pair in its slot out of its colliders' lists, before it is erased.
    void Release(Pair& pair);
    void Link(Pair& pair, Collider2D& collider, int side);
    void Unlink(Pair& pair, Collider2D& collider, int side);
    static int SideOf(const Pair& pair, const Collider2D& collider);
    // The contact's points and, for a pair going on, its velocity now: kept as a moment until settled.
    void Gather(Pair& pair, b2Contact& contact);
    // Puts the pair's pending moment into its points and velocity; every read of those settles first.
    static void Settle(Pair& pair);
    static void Take(Moment& moment, b2Contact& contact, const Pair& pair);
    static b2WorldManifold WorldOf(const Moment& moment);
    static Vector2 RelativeVelocity(const Moment& moment, const b2WorldManifold& world);
    // Overlaps of a trigger on a static or kinematic body with colliders on other such bodies.
    void CollectStillOverlaps(const b2World& world, Collider2D& trigger, const LayerCollisionMatrix& layers);
    // The pair of a still trigger and a collider, when it was found overlapping in the last step (or in this
    // one) with the bodies where they are and the shapes they have now: it overlaps again.
    Pair* StillOverlapping(Collider2D& trigger, Collider2D& collider);
    void RememberStill(Pair& pair);
    // With nothing it could overlap moved since it looked in the last step, the trigger finds again what it
    // found then: those pairs are seen without asking Box2D.
    bool FoundAgain(Collider2D& trigger);
    // Whether a shape of `body` comes near one of the trigger's, by their boxes in the broad phase.
    static bool Near(const Collider2D& trigger, const b2Body& body);
    Hearing hearing() const;
    static std::uint8_t HookOf(bool trigger, Kind kind);
    // None of the behaviours that hear of `collider`'s contacts has `hook`: telling it would do nothing.
    static bool Quiet(Collider2D& collider, std::uint8_t hook);
    // Brings the collider's quiet marks up to componentsVersion(), or clears them when they no longer hold.
    static void Refresh(Collider2D& collider);
    // Neither collider hears stays; known at once while the hearing is the same as when last found.
    static bool QuietStay(Pair& pair, const Hearing& now) {
        return pair.quietStayAt == now || FindQuietStay(pair, now);
    }
    // Looks at both colliders' marks, and keeps the hearing when both are quiet.
    static bool FindQuietStay(Pair& pair, const Hearing& now);
    // Takes the pair of one of the step's notices on, and tells it.
    void Tell(Notice notice);
    // The stays left out as quiet, for the pairs after `told`, go in among the notices from `next` on.
    void RestoreStays(std::size_t next, std::uint64_t told);
    void Send(const Pair& pair, Kind kind);
    void SendTo(const Ref<Collider2D>& own, const Ref<Collider2D>& other, const Pair& pair, Kind kind,
                bool ownIsB);
    // Pushes the behaviours that hear of `own`'s contacts onto m_recipients; false when an object that
    // carries them hears nothing now.
    bool AddRecipients(const Collider2D& own);
    static bool Receives(const GameObject& object);
    static Collision2D Describe(Collider2D& own, Collider2D& other, const Pair& pair, Kind kind, bool ownIsB);

    KeyedSlots<Pair> m_pairs;
    KeyedSlots<Touching> m_touching;
    std::vector<std::uint64_t> m_reordered;  // the step's pairs with more than one touching contact
    std::vector<Notice> m_notices;
    std::vector<Pair> m_ended;  // a stack of the pairs a Forget is telling of, kept for its capacity
    std::vector<Ref<Behaviour>> m_recipients;  // a stack of the notices being told, kept for its capacity
    std::uint32_t m_step = 0;
    std::uint64_t m_unquieted = 0;             // quiet marks cleared by Unquiet
    std::uint64_t m_stillMoves = 0;            // calls of StillMoved
    std::vector<const b2Body*> m_stillPlaced;  // by StillPlaced since the last Collect
};

}  // namespace engine
