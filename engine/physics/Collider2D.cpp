/*
 * Keeps a collider's Box2D fixtures in step with its object. Enabling registers it with the
 * physics system and attaches it to a host body, a Rigidbody2D's or a static one of its own;
 * disabling takes that apart again. Changes of shape or transform end in PlaceShapes, which edits
 * the fixtures in place when their number still fits and otherwise makes them anew. m_system is
 * set by OnEnable and cleared by OnDisable, and Attach, Detach and the fixture methods use it
 * without a check, so they may run only in between.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>
#include <cmath>

#include "engine/physics/BodyPose.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeFrame.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

std::uint32_t g_lastSerial = 0;

// Differences below this are float noise from composing transforms, not a move worth a rebuild.
constexpr float kShapeTolerance = 1e-5f;

// One scratch shape of each kind a collider is made of.
struct ScratchShapes {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;

    // The type asked for must be the collider's shapeType(), as WriteShape casts the reference
    // down unchecked.
    b2Shape& Of(b2Shape::Type type) {
        switch (type) {
            case b2Shape::e_circle:
                return circle;
            case b2Shape::e_polygon:
                return polygon;
            default:
                return edge;
        }
    }
};

bool Near(b2Vec2 a, b2Vec2 b) {
    return std::fabs(a.x - b.x) <= kShapeTolerance && std::fabs(a.y - b.y) <= kShapeTolerance;
}

// Both shapes must be of one type, since only a's is looked at before both are cast. Polygon
// vertices are compared in order, so the same outline begun at another corner counts as different.
bool SameShape(const b2Shape& a, const b2Shape& b) {
    switch (a.GetType()) {
        case b2Shape::e_circle: {
            const auto& x = static_cast<const b2CircleShape&>(a);
            const auto& y = static_cast<const b2CircleShape&>(b);
            return Near(x.m_p, y.m_p) && std::fabs(x.m_radius - y.m_radius) <= kShapeTolerance;
        }
        case b2Shape::e_polygon: {
            const auto& x = static_cast<const b2PolygonShape&>(a);
            const auto& y = static_cast<const b2PolygonShape&>(b);
            if (x.m_count != y.m_count) return false;
            for (int i = 0; i < x.m_count; ++i)
                if (!Near(x.m_vertices[i], y.m_vertices[i])) return false;
            return true;
        }
        default: {
            const auto& x = static_cast<const b2EdgeShape&>(a);
            const auto& y = static_cast<const b2EdgeShape&>(b);
            return Near(x.m_vertex1, y.m_vertex1) && Near(x.m_vertex2, y.m_vertex2);
        }
    }
}

// Assigns through the concrete type, as assigning b2Shape references would copy the base part and
// leave out centre and vertices. Both must be of the same type.
void CopyShape(const b2Shape& from, b2Shape& to) {
    switch (from.GetType()) {
        case b2Shape::e_circle:
            static_cast<b2CircleShape&>(to) = static_cast<const b2CircleShape&>(from);
            break;
        case b2Shape::e_polygon:
            static_cast<b2PolygonShape&>(to) = static_cast<const b2PolygonShape&>(from);
            break;
        default:
            static_cast<b2EdgeShape&>(to) = static_cast<const b2EdgeShape&>(from);
            break;
    }
}

// A shape changed in place is in the broad phase at its old extent until its body is placed again.
void Resync(b2Body& body) {
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

}  // namespace

Collider2D::Collider2D() : m_serial(++g_lastSerial) {}

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    RebuildShapes();
}

// Flips the fixtures in place, so no shape is rebuilt. Without fixtures the flag is just stored,
// and CreateFixture applies it later.
void Collider2D::SetIsTrigger(bool isTrigger) {
    m_isTrigger = isTrigger;
    if (m_system) m_system->ListTrigger(*this, isTrigger);
    for (b2Fixture* fixture : m_fixtures)
        fixture->SetSensor(isTrigger);
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    m_material = material;
    // Box2D mixes friction and restitution into a contact when it is created, so contacts that
    // already exist keep their old values.
    for (b2Fixture* fixture : m_fixtures) {
        fixture->SetFriction(material.friction);
        fixture->SetRestitution(material.bounciness);
    }
}

Bounds Collider2D::bounds() const {
    // Transforms may have moved since the last step; without this the box would be that of the old
    // placement.
    if (m_system) m_system->SyncTransforms();
    Vector3 at = transform()->position();
    if (m_fixtures.empty()) return Bounds(at, Vector3::zero());
    // Starts inside out, so the first child's box replaces both corners.
    b2Vec2 lower(b2_maxFloat, b2_maxFloat), upper(-b2_maxFloat, -b2_maxFloat);
    for (b2Fixture* fixture : m_fixtures) {
        const b2Shape& shape = *fixture->GetShape();
        // Polygons and edges carry a thin skin for contacts; the bounds are of the shape itself.
        float skin = shape.GetType() == b2Shape::e_circle ? 0.0f : shape.m_radius;
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            // Takes the skin off again on each side: with a skin of 0.01, an edge at 1 comes back
            // from Box2D as 1.01 and is returned to 1.
            lower = b2Min(lower, box.lowerBound + b2Vec2(skin, skin));
            upper = b2Max(upper, box.upperBound - b2Vec2(skin, skin));
        }
    }
    Bounds bounds;
    bounds.SetMinMax({lower.x, lower.y, at.z}, {upper.x, upper.y, at.z});
    return bounds;
}

// Asks the shapes alone, so a trigger holds a point just as a solid collider does.
bool Collider2D::OverlapPoint(Vector2 point) const {
    if (m_system) m_system->SyncTransforms();
    for (b2Fixture* fixture : m_fixtures)
        if (fixture->TestPoint({point.x, point.y})) return true;
    return false;
}

// Without a host body the new value simply waits in its field until Attach places the shapes. Mass
// is applied last, because it is spread over the shapes as they now are.
void Collider2D::RebuildShapes() {
    b2Body* host = body();
    if (!host || !PlaceShapes(HostPose())) return;
    Resync(*host);
    if (m_rigidbody) m_rigidbody->ApplyMass();
}

void Collider2D::OnEnable() {
    m_system = PhysicsSystem::Current();
    if (!m_system) {
        Log::Warning("Collider2D on '", name(),
                     "': the world has no physics system, so it collides with nothing");
        // m_system stays null, which OnDisable takes to mean that there is nothing to undo.
        return;
    }
    m_system->Add(*this);
    transform()->AddWatch();
    Attach(FindRigidbody());
}

void Collider2D::OnDisable() {
    if (!m_system) return;
    // Needs m_system, so it comes before the pointer is cleared. By the time Remove runs, the
    // collider has no body, fixtures or system, and setters called from there only store their
    // values.
    Detach();
    transform()->RemoveWatch();
    // Last, as the exit notices it sends may run any game code.
    std::exchange(m_system, nullptr)->Remove(*this);
}

Collider2D& Collider2D::Of(b2Fixture& fixture) {
    // Reads back the pointer CreateFixture stored, so it holds only for fixtures made there.
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Null before Attach and after Detach, and also while the joined Rigidbody2D has no body.
b2Body* Collider2D::body() const {
    return m_rigidbody ? m_rigidbody->m_body : m_ownBody;
}

// Starts at the collider's own object. A Rigidbody2D without a Box2D body is passed over and the
// search goes on upwards.
Rigidbody2D* Collider2D::FindRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rigidbody = t->gameObject()->GetComponent<Rigidbody2D>(); rigidbody && rigidbody->m_body)
            return rigidbody;
    return nullptr;
}

// Expects the collider to have no host, which is why Sync calls Detach first.
void Collider2D::Attach(Rigidbody2D* rigidbody) {
    m_system->m_contacts.Unquiet(*this);  // the body's object has behaviours of its own
    BodyPose host;
    if (rigidbody) {
        m_rigidbody = rigidbody;
        rigidbody->ListCollider(*this);
        host = rigidbody->TransformPose();
    } else {
        host = BodyPose::Of(*transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = host.position;
        def.angle = host.angle;
        m_ownBody = m_system->world().CreateBody(&def);
    }
    m_layer = gameObject()->layer();
    // Noted here so that the next Sync does not place the same state a second time.
    m_syncedVersion = transform()->version();
    PlaceShapes(host);
    if (rigidbody) rigidbody->ApplyMass();
}

// Fixtures go first, while their body still exists: destroying the body would free them and leave
// m_fixtures dangling. A Rigidbody2D's body is shared, so it stays and only has its mass worked
// out again without these shapes.
void Collider2D::Detach() {
    DestroyFixtures();
    if (m_ownBody) {
        m_system->m_contacts.StillMoved();
        m_system->world().DestroyBody(std::exchange(m_ownBody, nullptr));
    }
    if (Rigidbody2D* rigidbody = std::exchange(m_rigidbody, nullptr)) {
        rigidbody->UnlistCollider(*this);
        rigidbody->ApplyMass();
    }
}

BodyPose Collider2D::HostPose() const {
    return m_rigidbody ? m_rigidbody->TransformPose() : BodyPose::Of(*transform());
}

// Ends with one fixture for each shape or with none: a single degenerate shape removes them all.
// The count then no longer matches, so a later call takes the rebuilding branch and the collider
// returns once it has a size again.
bool Collider2D::PlaceShapes(const BodyPose& host) {
    ShapeFrame frame = ShapeFrame::Of(*transform(), host);
    const int count = shapeCount();
    ScratchShapes scratch;
    b2Shape& shape = scratch.Of(shapeType());
    bool changed = false;
    bool degenerate = false;
    if (count == static_cast<int>(m_fixtures.size())) {
        // Same number of shapes: change them in place, which keeps the contacts they have.
        for (int i = 0; i < count && !degenerate; ++i) {
            degenerate = !WriteShape(i, frame, shape);
            b2Shape& placed = *m_fixtures[static_cast<std::size_t>(i)]->GetShape();
            // A shape within tolerance is left alone, so an object that moves together with its
            // body causes no rebuild and no new mass.
            if (degenerate || SameShape(shape, placed)) continue;
            CopyShape(shape, placed);
            ++m_shapesVersion;
            m_system->StillMoved(*m_fixtures[static_cast<std::size_t>(i)]->GetBody());
            changed = true;
        }
    } else {
        DestroyFixtures();
        changed = true;
        for (int i = 0; i < count && !degenerate; ++i) {
            degenerate = !WriteShape(i, frame, shape);
            if (!degenerate) CreateFixture(shape);
        }
    }
    if (!degenerate) return changed;
    DestroyFixtures();
    // The flag is set as it is read, so a collider that stays at zero scale does not log again on
    // later calls.
    if (!std::exchange(m_warnedDegenerate, true))
        Log::Warning("Collider2D on '", name(),
                     "': its shape has no size at this scale, so it collides with nothing");
    return true;
}

void Collider2D::CreateFixture(const b2Shape& shape) {
    b2FixtureDef def;
    // Box2D clones the shape, so the caller's scratch on the stack need not outlive the call.
    def.shape = &shape;
    def.density = 1.0f;  // a Rigidbody2D sets its mass directly; density only spreads it over the shapes
    def.friction = m_material.friction;
    def.restitution = m_material.bounciness;
    def.isSensor = m_isTrigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    b2Body& host = *body();
    m_fixtures.push_back(host.CreateFixture(&def));
    m_system->StillPlaced(host);
    ++m_shapesVersion;
}

void Collider2D::DestroyFixtures() {
    // Goes up once however many fixtures are dropped, and not at all when there were none.
    if (!m_fixtures.empty()) ++m_shapesVersion;
    for (b2Fixture* fixture : m_fixtures) {
        // Reported before the destruction, after which the fixture can no longer be asked for its
        // body.
        m_system->StillMoved(*fixture->GetBody());
        fixture->GetBody()->DestroyFixture(fixture);
    }
    m_fixtures.clear();
}

void Collider2D::Sync(bool hierarchyChanged, std::vector<b2Body*>& reshaped) {
    b2Body* host = body();
    if (!host) return;  // its body is going while its own object goes inactive
    // Compared ahead of the version test below, so a change of layer is picked up even when the
    // transform has not changed.
    if (int layer = gameObject()->layer(); layer != m_layer) {
        m_layer = layer;
        Refilter();
    }
    std::uint64_t version = transform()->version();
    if (version == m_syncedVersion) return;
    m_syncedVersion = version;
    // The walk up the parents is made only when the caller reports a changed hierarchy. With a new
    // host, Attach places everything, so nothing is left to do here.
    if (hierarchyChanged) {
        if (Rigidbody2D* rigidbody = FindRigidbody(); rigidbody != m_rigidbody) {
            Detach();
            Attach(rigidbody);
            return;
        }
    }
    BodyPose pose = HostPose();
    // Only the static body of its own is moved here, and not for mere float noise; a Rigidbody2D's
    // body is left where it is.
    if (m_ownBody && !pose.Near({m_ownBody->GetPosition(), m_ownBody->GetAngle()})) {
        m_ownBody->SetTransform(pose.position, pose.angle);
        m_system->m_contacts.StillPlaced(*m_ownBody);
    }
    if (!PlaceShapes(pose)) return;
    // Unlike RebuildShapes, this hands the body to the caller instead of calling Resync. Several
    // changed colliders on one body each add it, so it can be listed more than once.
    reshaped.push_back(host);
    if (m_rigidbody) m_rigidbody->ApplyMass();
}

// Box2D's Refilter marks the existing contacts to be filtered again and touches the broad phase,
// so pairs the new layer forbids can end and pairs it allows can form.
void Collider2D::Refilter() {
    if (m_system) m_system->m_contacts.StillMoved();
    for (b2Fixture* fixture : m_fixtures)
        fixture->Refilter();
}

}  // namespace engine
