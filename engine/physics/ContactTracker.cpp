/*
 * Turns Box2D's contact callbacks into enter, stay and exit notices for pairs of colliders. The
 * callbacks keep a table of touching contacts; after the step, Collect stamps the pairs that still
 * touch with the step number and gathers their contact data, and Deliver compares those stamps to
 * pick the notices and tells them in key order. BeginStep has to come before the step and Collect
 * before Deliver, since a pair with an old stamp is taken as ended. Contact data stays raw until
 * somebody will read it, and quiet marks on the colliders let notices without a hearer be skipped.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>
#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureQuery.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A pair's key: the serial of the collider made first, the other's, and whether it is a trigger pair.
constexpr int kFirstShift = 33;
// Bit 0 holds the trigger flag, bits 1 to 32 the second serial and bits 33 to 63 the first, so
// sorting by key sorts by the older collider, then by the younger.
constexpr int kSecondShift = 1;
constexpr std::uint64_t kFirstBits = ~std::uint64_t{0} << kFirstShift;

// Read from the fixtures on each call, so the answer for one contact can change during its life;
// PairOf checks for that.
bool IsTrigger(const b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

}  // namespace

// Files the contact under its address and notes its pair's key and slot, so that Collect can go
// straight to the pair while the slot still holds it.
void ContactTracker::BeginContact(b2Contact* contact) {
    Pair& pair = Touch(*contact);
    bool made = false;
    Touching& touching = m_touching.FindOrMake(KeyOf(*contact), made);
    touching.contact = contact;
    touching.pairKey = pair.key;
    touching.pairSlot = m_pairs.SlotOf(pair);
    // The velocity of the impact: bodies have not been pushed apart yet.
    if (pair.trigger || pair.entered) return;
    // A moment still pending here is of an earlier step and goes unread: the step's Gather drops it.
    Moment moment;
    // Gather leaves this velocity alone until the pair has entered, so the enter notice carries
    // it. If several contacts of a new pair begin in one step, the last to begin sets it.
    Take(moment, *contact, pair);
    pair.relativeVelocity = RelativeVelocity(moment, WorldOf(moment));
}

// Drops the contact's record but not the pair, which exits in Deliver once a step passes without a
// stamp. A pair that begins and ends within one step thus still gets its enter, and its exit a
// step later.
void ContactTracker::EndContact(b2Contact* contact) {
    m_touching.Erase(KeyOf(*contact));
}

void ContactTracker::Collect(b2World& world, std::span<Collider2D* const> triggers,
                             const LayerCollisionMatrix& layers) {
    m_reordered.clear();
    // BeginContact stamps only pairs with a new contact; this pass stamps those whose contacts go
    // on from earlier steps.
    m_touching.ForEach([this](Touching& touching) {
        Pair& pair = PairOf(touching);
        pair.seenStep = m_step;
        if (pair.trigger) return;
        // An old pointsStep means this is the pair's first contact in this step. With three
        // contacts, the first is gathered, the second puts the key in m_reordered and the third
        // finds it there.
        if (pair.pointsStep != m_step) {
            Gather(pair, *touching.contact);
        } else if (std::find(m_reordered.begin(), m_reordered.end(), pair.key) == m_reordered.end()) {
            m_reordered.push_back(pair.key);
        }
    });
    // The table's order need not be Box2D's, which matters only to pairs with several contacts, so
    // the world's whole list is walked just for them.
    if (!m_reordered.empty()) GatherInWorldOrder(world);
    for (Collider2D* trigger : triggers)
        CollectStillOverlaps(world, *trigger, layers);
    // Cleared after the last trigger has looked, since FoundAgain reads the list for each of them.
    m_stillPlaced.clear();
}

void ContactTracker::StillPlaced(const b2Body& body) {
    // A long list between two steps is cheaper to forget.
    constexpr std::size_t kMostPlaced = 64;
    // The 65th body finds 64 listed, empties the list and makes every still trigger look afresh.
    // Nothing is lost, as a full look covers whatever the list named.
    if (m_stillPlaced.size() < kMostPlaced) {
        m_stillPlaced.push_back(&body);
    } else {
        m_stillPlaced.clear();
        StillMoved();
    }
}

// The remembered slot counts only while it holds the same key, since another pair may have taken
// it. The trigger flag is compared too: a contact that turned into a trigger gets a pair under
// another key, and the old pair exits once no contact stamps it.
ContactTracker::Pair& ContactTracker::PairOf(Touching& touching) {
    Pair& known = m_pairs.AtSlot(touching.pairSlot);
    const bool trigger = IsTrigger(*touching.contact);
    if (known.key == touching.pairKey && known.trigger == trigger) return known;
    Pair& pair = Touch(*touching.contact);
    touching.pairKey = pair.key;
    touching.pairSlot = m_pairs.SlotOf(pair);
    return pair;
}

// Walks Box2D's own contact list and appends each contact to its pair, so an entered pair ends
// with the velocity of the last one listed.
void ContactTracker::GatherInWorldOrder(b2World& world) {
    for (std::uint64_t key : m_reordered) {
        // Find succeeds because the keys were noted earlier in this same Collect, which erases no
        // pair.
        Pair& pair = *m_pairs.Find(key);
        // pointsStep stays at the current step, so Gather appends instead of starting over;
        // clearing the pending flag keeps the contact gathered in the first pass from being
        // counted twice.
        pair.pointCount = 0;
        pair.pending = false;
    }
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        // Trigger contacts drop out by their key: m_reordered holds only collision pairs, whose
        // lowest bit is 0.
        const std::uint64_t key = KeyOf(Collider2D::Of(*contact->GetFixtureA()),
                                        Collider2D::Of(*contact->GetFixtureB()), IsTrigger(*contact));
        if (std::find(m_reordered.begin(), m_reordered.end(), key) != m_reordered.end())
            Gather(*m_pairs.Find(key), *contact);
    }
}

// Picks the notices for the whole step before telling the first, so handlers that end or make
// pairs do not disturb the walk over the table.
void ContactTracker::Deliver() {
    m_notices.clear();
    // Stays are left out on the strength of this snapshot; once the hearing differs from it, they
    // have to be reconsidered.
    Hearing heard = hearing();
    m_pairs.ForEach([this, &heard](Pair& pair) {
        // Every pair is seen in the step that makes it, so one not seen now was entered before.
        if (pair.seenStep != m_step) {
            m_notices.push_back({pair.key, Kind::Exit});
        } else if (!pair.entered) {
            m_notices.push_back({pair.key, Kind::Enter});
        } else if (!pair.trigger && !QuietStay(pair, heard)) {
            m_notices.push_back({pair.key, Kind::Stay});
        }
    });
    std::sort(m_notices.begin(), m_notices.end(), Notice::ByKey);
    // Goes by index and reads the size each time, because RestoreStays may grow and reallocate the
    // vector.
    for (std::size_t i = 0; i < m_notices.size(); ++i) {
        Tell(m_notices[i]);
        // A handler gave some collider a new hearer, or one of them moved to another body.
        if (hearing() != heard) {
            RestoreStays(i + 1, m_notices[i].key);
            heard = hearing();
        }
    }
}

// Carries out one notice: works out whether anyone hears it, updates or removes the pair, and only
// then calls handlers.
void ContactTracker::Tell(Notice notice) {
    // A handler before this one may have ended the pair.
    Pair* found = m_pairs.Find(notice.key);
    if (!found) return;
    const std::uint8_t hook = HookOf(found->trigger, notice.kind);
    const bool quiet = found->a && found->b && Quiet(*found->a, hook) && Quiet(*found->b, hook);
    // Done before the pair is copied or moved out, so that the copy sent to the handlers has its
    // points and velocity filled in.
    if (!quiet) Settle(*found);
    if (notice.kind == Kind::Exit) {
        // Unlinking needs the pair's colliders and neighbours, so it comes before the move takes
        // them and the erase frees the slot.
        Release(*found);
        if (quiet) {
            m_pairs.Erase(notice.key);
            return;
        }
        Pair pair = std::move(*found);
        // Erased before anyone is told, so a handler that makes one of these colliders leave
        // cannot bring the same exit about again.
        m_pairs.Erase(notice.key);
        Send(pair, Kind::Exit);
        return;
    }
    // Set before the handlers run: if one of them makes a collider leave, Forget sees an entered
    // pair and sends its exit. It is set for a quiet pair too, or the next step would enter it
    // again.
    found->entered = true;
    if (quiet) return;
    Pair pair = *found;  // a handler may end it while it is being told
    Send(pair, notice.kind);
}

// Adds a stay for each entered collision pair seen this step that is still ahead and has no
// notice. With key 10 told and 20 and 40 pending, a skipped pair 30 goes in between them.
void ContactTracker::RestoreStays(std::size_t next, std::uint64_t told) {
    const std::size_t end = m_notices.size();
    // Worked out anew at each use, since the push_back below may reallocate the vector.
    const auto pending = [&] { return m_notices.begin() + static_cast<std::ptrdiff_t>(next); };
    m_pairs.ForEach([&](const Pair& pair) {
        if (pair.key <= told || pair.seenStep != m_step || !pair.entered || pair.trigger) return;
        const Notice stay{pair.key, Kind::Stay};
        // Searches only the notices present at the start, which are still sorted; the ones pushed
        // behind them are not yet.
        if (!std::binary_search(pending(), m_notices.begin() + static_cast<std::ptrdiff_t>(end), stay,
                                Notice::ByKey))
            m_notices.push_back(stay);
    });
    const auto restored = m_notices.begin() + static_cast<std::ptrdiff_t>(end);
    std::sort(restored, m_notices.end(), Notice::ByKey);
    std::inplace_merge(pending(), restored, m_notices.end(), Notice::ByKey);
}

// Takes all of the collider's pairs out of the table first and tells the exits afterwards, so a
// handler finds none of them half ended.
void ContactTracker::Forget(Collider2D& collider) {
    if (collider.m_firstPair == kNoSlot) return;
    // A handler told of these may make another collider leave, whose pairs stack above these.
    const std::size_t first = m_ended.size();
    // Release moves m_firstPair on to the next pair, which is what ends the loop.
    while (collider.m_firstPair != kNoSlot) {
        Pair& pair = m_pairs.AtSlot(collider.m_firstPair);
        Release(pair);
        const std::uint64_t key = pair.key;
        // A pair whose enter never went out vanishes without an exit. For the others, the velocity
        // an exit carries may still sit in the pending moment.
        if (pair.entered) {
            Settle(pair);
            m_ended.push_back(std::move(pair));
        }
        m_pairs.Erase(key);
    }
    // The collider's list runs from the newest link to the oldest; sorting gives the exits the
    // same key order as in Deliver.
    std::sort(m_ended.begin() + static_cast<std::ptrdiff_t>(first), m_ended.end(),
              [](const Pair& x, const Pair& y) { return x.key < y.key; });
    for (std::size_t i = first; i < m_ended.size(); ++i) {
        const Pair pair = m_ended[i];  // a copy: the stack may grow meanwhile
        Send(pair, Kind::Exit);
    }
    // Handlers' own Forget calls have cut the stack back to where they began, so this removes just
    // the pairs told here.
    m_ended.resize(first);
}

// Clearing the marks is not enough: raising the count also outdates each pair's quietStayAt and
// tells a running Deliver to restore the stays it left out.
void ContactTracker::Unquiet(Collider2D& collider) {
    collider.m_quietTo = 0;
    ++m_unquieted;
}

// Finds or makes the pair and stamps it as seen. Side a is the collider with the lower serial,
// matching the first part of the key, and SideOf depends on that.
ContactTracker::Pair& ContactTracker::Touch(Collider2D& x, Collider2D& y, bool trigger) {
    Collider2D& a = x.serial() < y.serial() ? x : y;
    Collider2D& b = &a == &x ? y : x;
    const std::uint64_t key = KeyOf(a, b, trigger);
    bool made = false;
    Pair& pair = m_pairs.FindOrMake(key, made);
    if (made) {
        pair.a = &a;
        pair.b = &b;
        pair.trigger = trigger;
        Link(pair, a, 0);
        Link(pair, b, 1);
    }
    pair.seenStep = m_step;
    return pair;
}

ContactTracker::Pair& ContactTracker::Touch(b2Contact& contact) {
    return Touch(Collider2D::Of(*contact.GetFixtureA()), Collider2D::Of(*contact.GetFixtureB()),
                 IsTrigger(contact));
}

// An address names one contact only while that contact lives; EndContact erases the record, so a
// later contact at the same address starts a new one.
std::uint64_t ContactTracker::KeyOf(const b2Contact& contact) {
    return reinterpret_cast<std::uintptr_t>(&contact);
}

// Serials 5 and 3, in either order, give 3 << 33 | 10 for a collision pair and 3 << 33 | 11 for a
// trigger pair.
std::uint64_t ContactTracker::KeyOf(const Collider2D& x, const Collider2D& y, bool trigger) {
    const std::uint32_t first = std::min(x.serial(), y.serial());
    const std::uint32_t second = std::max(x.serial(), y.serial());
    // Widened to 64 bits before shifting, since a 32-bit value cannot be shifted by 33.
    return std::uint64_t(first) << kFirstShift | std::uint64_t(second) << kSecondShift |
           std::uint64_t(trigger);
}

// A side whose collider is gone is skipped, because the head of its list lived in the collider.
void ContactTracker::Release(Pair& pair) {
    if (Collider2D* a = pair.a.get()) Unlink(pair, *a, 0);
    if (Collider2D* b = pair.b.get()) Unlink(pair, *b, 1);
}

// Puts the pair at the head of the collider's list, a doubly linked list made of slot numbers.
// Each pair sits in two such lists, one per side.
void ContactTracker::Link(Pair& pair, Collider2D& collider, int side) {
    const std::uint32_t slot = m_pairs.SlotOf(pair);
    const auto at = static_cast<std::size_t>(side);
    pair.prev[at] = kNoSlot;
    pair.next[at] = collider.m_firstPair;
    if (collider.m_firstPair != kNoSlot) {
        Pair& head = m_pairs.AtSlot(collider.m_firstPair);
        // The neighbour may hold this collider on its other side: collider 5 is side 1 in the pair
        // of 3 and 5, but side 0 in the pair of 5 and 8.
        head.prev[static_cast<std::size_t>(SideOf(head, collider))] = slot;
    }
    collider.m_firstPair = slot;
}

// Joins the neighbours to each other and leaves the pair's own links as they were, since both
// callers of Release erase the pair afterwards.
void ContactTracker::Unlink(Pair& pair, Collider2D& collider, int side) {
    const std::uint32_t next = pair.next[static_cast<std::size_t>(side)];
    const std::uint32_t prev = pair.prev[static_cast<std::size_t>(side)];
    if (next != kNoSlot) {
        Pair& after = m_pairs.AtSlot(next);
        after.prev[static_cast<std::size_t>(SideOf(after, collider))] = prev;
    }
    if (prev == kNoSlot) {
        collider.m_firstPair = next;
    } else {
        Pair& before = m_pairs.AtSlot(prev);
        before.next[static_cast<std::size_t>(SideOf(before, collider))] = next;
    }
}

// Compares serials in the key instead of following the pair's refs. The collider has to belong to
// the pair, as anything that is not the first comes out as side 1.
int ContactTracker::SideOf(const Pair& pair, const Collider2D& collider) {
    return (pair.key & kFirstBits) == std::uint64_t(collider.serial()) << kFirstShift ? 0 : 1;
}

void ContactTracker::Gather(Pair& pair, b2Contact& contact) {
    if (pair.pointsStep != m_step) {
        pair.pointsStep = m_step;
        // Also drops last step's moment if nobody settled it, which saves working out points that
        // went unread.
        pair.pointCount = 0;
        pair.pending = false;
    } else {
        Settle(pair);  // another contact of the pair this step: the earlier one's points come first
    }
    Take(pair.moment, contact, pair);
    pair.pending = true;
    // A pair that has not entered yet keeps the velocity BeginContact took at the impact.
    pair.pendingVelocity = pair.entered;
}

// Does nothing when no moment is pending, so callers may settle as often as they like.
void ContactTracker::Settle(Pair& pair) {
    if (!pair.pending) return;
    pair.pending = false;
    const Moment& moment = pair.moment;
    const b2WorldManifold world = WorldOf(moment);
    // Box2D's normal runs from the contact's fixture A to B; turning it when flipped makes stored
    // normals run from the pair's a to b.
    b2Vec2 normal = moment.flipped ? -world.normal : world.normal;
    // Two contacts of two points each fill the four places, and the points of a third are left
    // out.
    for (int i = 0; i < moment.manifold.pointCount && pair.pointCount < Collision2D::kMaxContacts; ++i) {
        const b2ManifoldPoint& point = moment.manifold.points[i];
        pair.points[static_cast<std::size_t>(pair.pointCount++)] = {
            world.points[i], normal, world.separations[i], point.normalImpulse, point.tangentImpulse};
    }
    if (pair.pendingVelocity) pair.relativeVelocity = RelativeVelocity(moment, world);
}

// Copies everything WorldOf and RelativeVelocity use, so that neither has to go back to the
// contact or its bodies.
void ContactTracker::Take(Moment& moment, b2Contact& contact, const Pair& pair) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    const b2Fixture& fixtureB = *contact.GetFixtureB();
    const b2Body& bodyA = *fixtureA.GetBody();
    const b2Body& bodyB = *fixtureB.GetBody();
    moment.manifold = *contact.GetManifold();
    moment.poses = {bodyA.GetTransform(), bodyB.GetTransform()};
    moment.radii = {fixtureA.GetShape()->m_radius, fixtureB.GetShape()->m_radius};
    moment.velocities = {bodyA.GetLinearVelocity(), bodyB.GetLinearVelocity()};
    moment.spins = {bodyA.GetAngularVelocity(), bodyB.GetAngularVelocity()};
    moment.centers = {bodyA.GetWorldCenter(), bodyB.GetWorldCenter()};
    // Box2D orders a contact's fixtures its own way, so fixture A may belong to either side of the
    // pair.
    moment.flipped = &Collider2D::Of(fixtureA) != pair.a.get();
}

b2WorldManifold ContactTracker::WorldOf(const Moment& moment) {
    b2WorldManifold world;
    world.Initialize(&moment.manifold, moment.poses[0], moment.radii[0], moment.poses[1], moment.radii[1]);
    return world;
}

Vector2 ContactTracker::RelativeVelocity(const Moment& moment, const b2WorldManifold& world) {
    // As b2Body::GetLinearVelocityFromWorldPoint works it out, from the bodies' motion the moment kept.
    const auto at = [&](std::size_t side, b2Vec2 point) {
        return moment.velocities[side] + b2Cross(moment.spins[side], point - moment.centers[side]);
    };
    // A manifold without points leaves the world points unset, so body A's centre of mass stands
    // in.
    b2Vec2 point = moment.manifold.pointCount > 0 ? world.points[0] : moment.centers[0];
    // With A moving at (2, 0), B at rest and no spin, this is (-2, 0); if A is the pair's b, the
    // result is turned to (2, 0).
    b2Vec2 velocity = at(1, point) - at(0, point);
    return ToVector2(moment.flipped ? -velocity : velocity);
}

// Asks the broad phase for fixtures near each of the trigger's shapes, tests the real shapes, and
// stamps the pairs that overlap. Two shortcuts avoid the work: FoundAgain for the whole trigger
// and StillOverlapping for a single pair.
void ContactTracker::CollectStillOverlaps(const b2World& world, Collider2D& trigger,
                                          const LayerCollisionMatrix& layers) {
    b2Body* body = trigger.body();
    if (!body || !body->IsEnabled() || body->GetType() == b2_dynamicBody) return;
    if (!layers.CollidesWithAny(trigger.m_layer)) return;  // no overlap could count
    if (FoundAgain(trigger)) return;
    trigger.m_stillFound.clear();
    for (b2Fixture* fixture : trigger.m_fixtures) {
        const b2Shape& shape = *fixture->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            QueryFixtures(world, fixture->GetAABB(child), [&](b2Fixture& other) {
                b2Body* otherBody = other.GetBody();
                // Box2D itself tracks whatever touches a dynamic body.
                if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return;
                Collider2D& collider = Collider2D::Of(other);
                if (!layers.Collides(trigger.m_layer, collider.m_layer)) return;
                // Also catches a collider already found this step through another of its shapes,
                // or by the other side when both are triggers.
                if (Pair* known = StillOverlapping(trigger, collider)) {
                    // The remembered poses and shapes need no update, having just compared equal.
                    known->seenStep = known->stillStep = m_step;
                    trigger.m_stillFound.push_back({known->key, m_pairs.SlotOf(*known)});
                    return;
                }
                // The query matched only boxes, so the shapes themselves are tested here; one
                // overlapping child is enough.
                for (int j = 0; j < other.GetShape()->GetChildCount(); ++j) {
                    if (!b2TestOverlap(&shape, child, other.GetShape(), j, body->GetTransform(),
                                       otherBody->GetTransform()))
                        continue;
                    Pair& pair = Touch(trigger, collider, true);
                    RememberStill(pair);
                    trigger.m_stillFound.push_back({pair.key, m_pairs.SlotOf(pair)});
                    return;
                }
            });
        }
    }
    // Records what this look was valid for, so that FoundAgain can reuse it in the next step.
    trigger.m_stillLookStep = m_step;
    trigger.m_stillLookMoves = m_stillMoves;
}

// A look serves only the step right after it: one from step 7 does for step 8, not for step 9.
// Each success moves m_stillLookStep on, so a scene at rest can go on reusing the same look.
bool ContactTracker::FoundAgain(Collider2D& trigger) {
    // Dynamic bodies are skipped by the look. A kinematic body Box2D moved by its velocity is listed by its
    // write-back, which runs before this look; everything else that would change what the look finds calls
    // StillMoved or StillPlaced. The same poses and shapes give the same overlap tests.
    if (trigger.m_stillLookStep == 0 || trigger.m_stillLookStep + 1 != m_step ||
        trigger.m_stillLookMoves != m_stillMoves)
        return false;
    // The bodies placed since are all still there: a body's going counts as StillMoved.
    const auto placed = [this](const b2Body* body) {
        return std::find(m_stillPlaced.begin(), m_stillPlaced.end(), body) != m_stillPlaced.end();
    };
    // This catches bodies that may have come into reach; the loop below catches those that had a
    // pair here and may have left.
    for (const b2Body* body : m_stillPlaced)
        if (body == trigger.body() || Near(trigger, *body)) return false;
    // A slot keeps its pair until the pair ends, and keys are unique: a slot holding the key holds the pair.
    for (const Collider2D::StillFound& found : trigger.m_stillFound) {
        const Pair& pair = m_pairs.AtSlot(found.slot);
        if (pair.key != found.key || !pair.a || !pair.b) return false;
        const Collider2D& other = pair.a.get() == &trigger ? *pair.b : *pair.a;
        if (placed(other.body())) return false;
    }
    // A separate pass, so that a check failing halfway leaves no pair stamped as seen before the
    // full look has decided.
    for (const Collider2D::StillFound& found : trigger.m_stillFound) {
        Pair& pair = m_pairs.AtSlot(found.slot);
        pair.seenStep = pair.stillStep = m_step;
    }
    trigger.m_stillLookStep = m_step;
    return true;
}

// Compares boxes only, so true means no more than a possible overlap, and its price is one fresh
// look.
bool ContactTracker::Near(const Collider2D& trigger, const b2Body& body) {
    if (!body.IsEnabled()) return false;  // out of the broad phase, with no boxes
    // Shapes that overlap have boxes that overlap; the margin covers the tolerance of the overlap test.
    const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
    for (const b2Fixture* fixture : trigger.m_fixtures)
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB box = fixture->GetAABB(child);
            box.lowerBound -= margin;
            box.upperBound += margin;
            for (const b2Fixture* other = body.GetFixtureList(); other; other = other->GetNext())
                for (int j = 0; j < other->GetShape()->GetChildCount(); ++j)
                    if (b2TestOverlap(box, other->GetAABB(j))) return true;
        }
    return false;
}

ContactTracker::Pair* ContactTracker::StillOverlapping(Collider2D& trigger, Collider2D& collider) {
    Pair* pair = m_pairs.Find(KeyOf(trigger, collider, true));
    // A stillStep of 0 means never found and needs its own test: in step 1, 0 + 1 would otherwise
    // pass for the step before.
    if (!pair || pair->stillStep == 0 || (pair->stillStep != m_step && pair->stillStep + 1 != m_step))
        return nullptr;
    // The same poses to the bit and the same shapes give the same overlap test.
    const auto same = [](const b2Transform& x, const b2Transform& y) {
        // Compares bits, not values: 0 and -0 count as different, which merely costs another
        // overlap test.
        return std::memcmp(&x, &y, sizeof x) == 0;
    };
    // Poses and shape versions are stored by side, and the trigger may be either one, so the
    // comparison goes through the pair's own refs.
    const Collider2D& a = *pair->a;
    const Collider2D& b = *pair->b;
    return same(pair->stillPoses[0], a.body()->GetTransform()) &&
                   same(pair->stillPoses[1], b.body()->GetTransform()) &&
                   pair->stillShapes[0] == a.m_shapesVersion && pair->stillShapes[1] == b.m_shapesVersion
               ? pair
               : nullptr;
}

// Called right after an overlap test succeeds, so what it keeps is what that test saw.
void ContactTracker::RememberStill(Pair& pair) {
    pair.stillStep = m_step;
    pair.stillPoses = {pair.a->body()->GetTransform(), pair.b->body()->GetTransform()};
    pair.stillShapes = {pair.a->m_shapesVersion, pair.b->m_shapesVersion};
}

ContactTracker::Hearing ContactTracker::hearing() const {
    return {GameObject::componentsVersion(), m_unquieted};
}

// Each hook serves as a bit mask against m_quietTo and m_deafTo. Stay has no trigger form, since
// Deliver makes no stays for trigger pairs.
std::uint8_t ContactTracker::HookOf(bool trigger, Kind kind) {
    switch (kind) {
        case Kind::Enter:
            return trigger ? Behaviour::kTriggerEnter : Behaviour::kCollisionEnter;
        case Kind::Stay:
            return Behaviour::kCollisionStay;
        case Kind::Exit:
            return trigger ? Behaviour::kTriggerExit : Behaviour::kCollisionExit;
    }
    return 0;
}

// A missing mark means not known to be quiet, and Refresh can only clear marks, so it is worth
// calling only when the mark is set.
bool ContactTracker::Quiet(Collider2D& collider, std::uint8_t hook) {
    if ((collider.m_quietTo & hook) == 0) return false;
    Refresh(collider);
    return (collider.m_quietTo & hook) != 0;
}

void ContactTracker::Refresh(Collider2D& collider) {
    const std::uint64_t now = GameObject::componentsVersion();
    if (collider.m_quietVersion == now) return;
    // Components came or went elsewhere since: its marks hold while its own hearers' objects kept theirs.
    std::uint64_t changed = collider.gameObject()->componentsChanged();
    if (const Rigidbody2D* rigidbody = collider.attachedRigidbody())
        changed = std::max(changed, rigidbody->gameObject()->componentsChanged());
    // For marks held at version 10 with the count now at 14, a change at 9 leaves them standing
    // and one at 12 clears them; either way they are then current for 14.
    if (changed > collider.m_quietVersion) collider.m_quietTo = 0;
    collider.m_quietVersion = now;
}

// Keeps the hearing only on success, so a pair with a listener is looked at again each step.
bool ContactTracker::FindQuietStay(Pair& pair, const Hearing& now) {
    if (!pair.a || !pair.b || !Quiet(*pair.a, Behaviour::kCollisionStay) ||
        !Quiet(*pair.b, Behaviour::kCollisionStay))
        return false;
    pair.quietStayAt = now;
    return true;
}

// Tells a's side, then b's. The pair has to be a copy outside the table, as Tell and Forget pass
// it, because a handler may erase the stored one.
void ContactTracker::Send(const Pair& pair, Kind kind) {
    if (!pair.a || !pair.b) return;
    SendTo(pair.a, pair.b, pair, kind, false);
    SendTo(pair.b, pair.a, pair, kind, true);
}

void ContactTracker::SendTo(const Ref<Collider2D>& own, const Ref<Collider2D>& other, const Pair& pair,
                            Kind kind, bool ownIsB) {
    if (!own || !other) return;  // gone in an earlier handler
    const std::uint8_t hook = HookOf(pair.trigger, kind);
    // Asked again for this side alone, since the pair is sent when just one of its sides has a
    // hearer.
    if (Quiet(*own, hook)) return;
    // A handler may end other pairs, whose notices stack their recipients above these and take them
    // off again before this loop goes on.
    const std::size_t first = m_recipients.size();
    const Hearing heard = hearing();
    const bool everyHearer = AddRecipients(*own);
    const std::size_t end = m_recipients.size();
    std::optional<Collision2D> collision;
    // Built once and shared by the recipients, and not at all when there are none.
    if (!pair.trigger && end > first) collision = Describe(*own, *other, pair, kind, ownIsB);
    for (std::size_t i = first; i < end; ++i) {
        // What a handler destroys or deactivates hears no more; without the other collider
        // there is nothing left to tell.
        if (!other) break;
        const Ref<Behaviour> recipient = m_recipients[i];  // a copy: the stack may grow meanwhile
        if (!recipient || recipient->IsDestroyed() || !Receives(*recipient->gameObject())) continue;
        switch (kind) {
            case Kind::Enter:
                // Within this loop, an empty `collision` means a trigger pair.
                if (collision) {
                    recipient->OnCollisionEnter2D(*collision);
                } else {
                    recipient->OnTriggerEnter2D(other.get());
                }
                break;
            case Kind::Stay:
                // Dereferenced without a check because stays come only from collision pairs.
                recipient->OnCollisionStay2D(*collision);
                break;
            case Kind::Exit:
                if (collision) {
                    recipient->OnCollisionExit2D(*collision);
                } else {
                    recipient->OnTriggerExit2D(other.get());
                }
                break;
        }
    }
    // No class of the behaviours that heard it has this hook of its own: it needs no more of these
    // notices until its object or its body's gets another component, or it another body.
    if (everyHearer && own && heard == hearing() &&
        std::all_of(
            m_recipients.begin() + static_cast<std::ptrdiff_t>(first), m_recipients.end(),
            [hook](const Ref<Behaviour>& recipient) { return recipient && (recipient->m_deafTo & hook); })) {
        // Refresh comes first because it may wipe older marks; a mark set before it could be lost
        // at once. A collider with no behaviours also gets here, as the test above holds for an
        // empty range.
        Refresh(*own);
        own->m_quietTo |= hook;
    }
    // Sends nested inside the handlers have already removed their own entries, so this takes off
    // just the ones pushed here.
    m_recipients.resize(first);
}

bool ContactTracker::AddRecipients(const Collider2D& own) {
    auto take = [&](GameObject* object) {
        // Answering false keeps SendTo from marking a collider quiet while a possible hearer is
        // merely inactive.
        if (!Receives(*object)) return false;
        for (std::size_t i = 0; i < object->componentCount(); ++i)
            if (auto* behaviour = ComponentType::Cast<Behaviour>(object->GetComponentAt(i)))
                m_recipients.emplace_back(behaviour);
        return true;
    };
    bool every = take(own.gameObject());
    // A body on the collider's own object is left out, or its behaviours would hear twice. `take`
    // stands left of the && so that it runs even when the first object hears nothing.
    if (Rigidbody2D* rigidbody = own.attachedRigidbody();
        rigidbody && rigidbody->gameObject() != own.gameObject())
        every = take(rigidbody->gameObject()) && every;
    return every;
}

// Walks up through the parents because an object also stops hearing when one of its ancestors has
// been destroyed.
bool ContactTracker::Receives(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyed()) return false;
    return true;
}

// Turns the pair's data to the view of one side; the pair has to be settled first, or points still
// pending would be missing.
Collision2D ContactTracker::Describe(Collider2D& own, Collider2D& other, const Pair& pair, Kind kind,
                                     bool ownIsB) {
    Collision2D collision;
    collision.m_collider = &other;
    collision.m_otherCollider = &own;
    collision.m_rigidbody = other.attachedRigidbody();
    collision.m_otherRigidbody = own.attachedRigidbody();
    // The pair's data runs from a to b; each side sees the other's velocity relative to its own and
    // normals pointing from the other towards itself.
    collision.m_relativeVelocity = ownIsB ? -pair.relativeVelocity : pair.relativeVelocity;
    if (kind == Kind::Exit) return collision;
    // A stored normal of (0, 1) runs from a to b, so a receives (0, -1) and b receives (0, 1).
    float towardOwn = ownIsB ? 1.0f : -1.0f;
    for (int i = 0; i < pair.pointCount; ++i) {
        const Point& point = pair.points[static_cast<std::size_t>(i)];
        collision.m_contacts[static_cast<std::size_t>(i)] = {ToVector2(point.point),
                                                             ToVector2(towardOwn * point.normal),
                                                             collision.m_relativeVelocity,
                                                             point.separation,
                                                             point.normalImpulse,
                                                             point.tangentImpulse,
                                                             &other,
                                                             &own,
                                                             collision.m_rigidbody,
                                                             collision.m_otherRigidbody};
    }
    // Fits the array because Settle stops at kMaxContacts.
    collision.m_contactCount = pair.pointCount;
    return collision;
}

}  // namespace engine
