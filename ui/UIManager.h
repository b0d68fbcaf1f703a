#pragma once
#include <array>
#include <list>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Ref.h"
#include "ui/UIPopupNameType.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace KelvoGame::UI {

class UIPopup;

// The popup registry of the whole run, in the kernel scene with the UI camera and the UI container:
// one popup per slot name, registered when the popup is created and emptied when it is destroyed,
// whatever scene holds it, and a stack for popups opened over one another. The level select pushes
// its popups; the play scene and the sequences show and hide them by name off the stack.
//
// The back key (Escape on the desktop) reaches BackKeyPressed here first, before any scene sees it:
// a scene that answers the key itself asks BackKeyTaken, and leaves the key alone when the stack took it.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr int kSlotCount = static_cast<int>(UIPopupNameType::Count);

    engine::Ref<engine::Camera> _UICamera;          // set in the kernel scene
    engine::Ref<engine::Transform> _UIContainerTr;  // set in the kernel scene

    engine::Camera* m_UICamera() const { return _UICamera.get(); }
    engine::Transform* m_UIContainerTr() const { return _UIContainerTr.get(); }

    // Off the stack. Each returns the slot's popup, null for an empty slot.
    UIPopup* ShowPopup(UIPopupNameType name, bool instant);
    UIPopup* HidePopup(UIPopupNameType name, bool instant);
    // The top of the stack pops, showing the one below; any other popup leaves the stack and hides.
    UIPopup* HidePopup(UIPopup* popup, bool instant);

    // On the stack: the popup becomes the top and shows; with `hidePrev`, the previous top hides
    // (staying on the stack) when it may.
    UIPopup* PushPopup(UIPopupNameType name, bool hidePrev, bool instant);
    void PushPopup(UIPopup* popup, bool hidePrev, bool instant);
    void BringPopupToFront(UIPopup* popup, bool hidePrev, bool instant);
    bool PopFrontPopup(bool instant);
    void ClearPopupStack(bool instant);

    // Hands the key to the top popup ("OnBackKeyPressed" to it and its children); false when the
    // stack is empty.
    bool BackKeyPressed();
    // The back key went up in this frame and a popup on the stack took it.
    bool BackKeyTaken() const;

    // The active popup with the lowest slot number (not the one drawn on top).
    UIPopup* GetFirstActivePopup() const;
    bool HasPopupActive() const { return GetFirstActivePopup() != nullptr; }
    UIPopup* GetPopupByName(UIPopupNameType name) const;
    // The stack, bottom first.
    std::vector<UIPopup*> StackedPopups() const;
    bool IsOnStack(const UIPopup* popup) const;

    void AddPopup(UIPopup* popup);
    void RemovePopup(UIPopup* popup);

private:
    void Update() override;

    // The slot of a name, or none with an error for a name outside the slots.
    static std::optional<int> SlotOf(UIPopupNameType name);
    UIPopup* Top() const;
    // Takes the popup's node out of the stack; false when it was not on it.
    bool Unlink(const UIPopup* popup);

    std::array<engine::Ref<UIPopup>, kSlotCount> _popupList;
    std::list<engine::Ref<UIPopup>> _popupStack;  // the last is the top
    int m_backKeyTakenFrame = -1;
};

}  // namespace KelvoGame::UI
