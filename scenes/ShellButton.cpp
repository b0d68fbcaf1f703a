/*
 * Builds a text object with a collider around it and passes a pointer click on to a stored
 * callback. Click holds the shared step, so code can press the button without a pointer event.
 */
#include "scenes/ShellButton.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"

namespace KelvoGame::Bubble {

ShellButton* ShellButton::Create(const std::string& label, engine::Vector3 position,
                                 std::function<void()> onClick, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(label, parent);
    object->transform()->SetPosition(position);
    auto* text = object->AddComponent<engine::TextMesh>();
    text->text = label;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->characterSize = LabelSize;
    // The box is the same for each label, whatever its length; 0.7 just covers the label's height.
    object->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 0.7f});
    auto* button = object->AddComponent<ShellButton>();
    button->onClick = std::move(onClick);
    return button;
}

void ShellButton::OnPointerClick(const engine::PointerEventData&) {
    Click();
}

void ShellButton::Click() {
    if (onClick) onClick();
}

}  // namespace KelvoGame::Bubble
