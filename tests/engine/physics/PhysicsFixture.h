/*
 * Helpers for physics tests: a fixture builds objects with colliders and bodies, and a listening
 * behaviour turns the contact notices they get into text a test can compare. Listen attaches that
 * behaviour and points it at the fixture's one list, so lines from different objects stand in the
 * order they arrived. HeardBy then picks out one object's share. Lines identify objects by name
 * alone, so objects a test needs to tell apart need different names.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/WorldTest.h"

namespace engine::testing {

// Writes every contact notice its object hears into a shared list, as "<object>: <notice> <other>",
// and runs an optional handler on trigger enter.
class ContactLog : public Behaviour {
public:
    // Not owned, and Write uses it without a null check, so it must be set before the first notice
    // arrives; Listen does this.
    std::vector<std::string>* lines = nullptr;
    std::function<void(Collider2D*)> onTriggerEnter;
    // Keeps its earlier value when a collision enter brings no contacts.
    Vector2 lastNormal;  // of the first contact of the last collision enter
    // Stays are only counted, across all others touched, and add no lines to the list.
    int stays = 0;

private:
    void OnTriggerEnter2D(Collider2D* other) override {
        Write("trigger enter", other);
        // Runs after the line is written, so notices the handler itself sets off are listed after
        // this one.
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit2D(Collider2D* other) override { Write("trigger exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Write("collision enter", collision.collider());
        if (collision.contactCount() > 0) lastNormal = collision.GetContact(0).normal;
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D& collision) override {
        Write("collision exit", collision.collider());
    }
    void Write(const char* notice, Collider2D* other) {
        lines->push_back(name() + ": " + notice + " " + other->name());
    }
};

class PhysicsTest : public WorldTest {
protected:
    GameObject* Make(const char* name, Vector2 at, int layer = 0, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLayer(layer);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        return object;
    }
    CircleCollider2D* Circle(GameObject* object, float radius, bool trigger = false) {
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(trigger);
        return circle;
    }
    BoxCollider2D* Box(GameObject* object, Vector2 size, bool trigger = false) {
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    EdgeCollider2D* Edge(GameObject* object, std::vector<Vector2> points) {
        auto* edge = object->AddComponent<EdgeCollider2D>();
        edge->SetPoints(std::move(points));
        return edge;
    }
    Rigidbody2D* Body(GameObject* object, RigidbodyType2D type, Vector2 velocity = {},
                      float gravityScale = 1.0f) {
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        body->SetGravityScale(gravityScale);
        body->SetVelocity(velocity);
        return body;
    }
    ContactLog* Listen(GameObject* object) {
        auto* log = object->AddComponent<ContactLog>();
        log->lines = &heard;
        return log;
    }
    // The lines heard that start with the object's name.
    std::vector<std::string> HeardBy(const std::string& name) const {
        // The colon ends the name in the match: "Ball" takes "Ball: trigger enter Wall" but not
        // "Ball2: trigger enter Wall".
        std::vector<std::string> lines;
        for (const auto& line : heard)
            if (line.starts_with(name + ":")) lines.push_back(line);
        return lines;
    }

    std::vector<std::string> heard;
};

}  // namespace engine::testing
