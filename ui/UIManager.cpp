/*
 * Keeps popups in two separate structures: an array with one slot per popup name, and a stack of
 * those opened over one another. Popups enter the array through AddPopup and leave both through
 * RemovePopup. The show and hide calls by name look up the array; pushing and popping change the
 * stack and then call Show or Hide on the popups concerned. Update watches for Escape and passes
 * it to the top of the stack, remembering the frame in which that happened.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/UIPopup.h"

namespace KelvoGame::UI {

namespace {

std::string Describe(const UIPopup& popup) {
    return popup.name() + " (KelvoGame.UI.UIPopup)";
}

}  // namespace

// Checks the range before the enum value is used as an array index; callers treat an empty result
// as an empty slot.
std::optional<int> UIManager::SlotOf(UIPopupNameType name) {
    const int slot = static_cast<int>(name);
    if (slot < 0 || slot >= kSlotCount) {
        engine::Log::Error("UIManager: no popup slot ", ToName(name));
        return std::nullopt;
    }
    return slot;
}

UIPopup* UIManager::GetPopupByName(UIPopupNameType name) const {
    const std::optional<int> slot = SlotOf(name);
    return slot ? _popupList[*slot].get() : nullptr;
}

UIPopup* UIManager::ShowPopup(UIPopupNameType name, bool instant) {
    UIPopup* popup = GetPopupByName(name);
    if (popup) popup->Show(instant, false);
    return popup;
}

UIPopup* UIManager::HidePopup(UIPopupNameType name, bool instant) {
    UIPopup* popup = GetPopupByName(name);
    if (popup) HidePopup(popup, instant);
    return popup;
}

// Three cases. With A below B on the stack, hiding B pops it and shows A again, while hiding A
// only takes A out and leaves B as it is. A popup off the stack is simply hidden, or just logged
// if it is inactive already.
UIPopup* UIManager::HidePopup(UIPopup* popup, bool instant) {
    if (!popup) return nullptr;
    if (popup == Top()) {
        PopFrontPopup(instant);
        return popup;
    }
    const bool wasOnStack = Unlink(popup);
    if (!wasOnStack && !popup->gameObject()->activeSelf()) {
        engine::Log::Info("HidePopup: ", Describe(*popup), " is not shown");
        return popup;
    }
    popup->Hide(instant);
    return popup;
}

UIPopup* UIManager::PushPopup(UIPopupNameType name, bool hidePrev, bool instant) {
    UIPopup* popup = GetPopupByName(name);
    if (popup) PushPopup(popup, hidePrev, instant);
    return popup;
}

// A popup is on the stack at most once, so one that is there already is moved, not added.
void UIManager::PushPopup(UIPopup* popup, bool hidePrev, bool instant) {
    if (!popup) return;
    if (IsOnStack(popup)) {
        engine::Log::Info("popup has been added to stack ", Describe(*popup), " bring it to front");
        BringPopupToFront(popup, hidePrev, instant);
        return;
    }
    // Read before the new entry goes on, as Top would return the new popup afterwards.
    UIPopup* previous = Top();
    _popupStack.emplace_back(popup);
    popup->Show(instant, false);
    // The previous top keeps its place on the stack while hidden, which is how PopFrontPopup can
    // show it again later.
    if (previous && hidePrev && previous->m_canHideOnStack) previous->Hide(instant);
}

void UIManager::BringPopupToFront(UIPopup* popup, bool hidePrev, bool instant) {
    if (!popup) return;
    if (popup == Top()) {
        engine::Log::Info("Popup is the front, ignore");
        return;
    }
    // Must come before PushPopup, which would otherwise find the popup on the stack and call back
    // here without end. For a popup that is not stacked it does nothing, and the push is an
    // ordinary one.
    Unlink(popup);
    PushPopup(popup, hidePrev, instant);
}

bool UIManager::PopFrontPopup(bool instant) {
    // A destroyed popup's node is unlinked when it goes; a dead entry is passed over all the same.
    while (!_popupStack.empty() && !_popupStack.back())
        _popupStack.pop_back();
    if (_popupStack.empty()) return false;
    UIPopup* top = _popupStack.back().get();
    // Removed before the next popup is looked up, so Top then gives the one below.
    _popupStack.pop_back();
    top->Hide(instant);
    // If the one below was never hidden, Show only finishes its animations and draws it over its
    // siblings.
    if (UIPopup* next = Top()) next->Show(instant, false);
    return true;
}

void UIManager::ClearPopupStack(bool instant) {
    // Each turn removes one live entry, so the loop ends. Every popup below the top is shown
    // briefly by the pop above it and hidden in the next turn.
    while (UIPopup* top = Top())
        HidePopup(top, instant);
    // Top skips dead entries, so some may still be left here.
    _popupStack.clear();
}

bool UIManager::BackKeyPressed() {
    UIPopup* top = Top();
    if (!top) {
        engine::Log::Info("BackKeyPressed: no popup on the stack");
        return false;
    }
    // The key counts as taken even when the popup ignores it, as one with m_hideOnBackKey off
    // does; the key then stays away from the scene behind.
    top->BroadcastMessage("OnBackKeyPressed");
    return true;
}

// Comparing frame numbers means the flag needs no reset: it stops being true as soon as the frame
// count moves on.
bool UIManager::BackKeyTaken() const {
    return m_backKeyTakenFrame == engine::Time::frameCount();
}

void UIManager::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && BackKeyPressed())
        m_backKeyTakenFrame = engine::Time::frameCount();
}

// Looks through the slots and not the stack, so popups shown by name count too.
UIPopup* UIManager::GetFirstActivePopup() const {
    for (const engine::Ref<UIPopup>& popup : _popupList)
        if (popup && popup->gameObject()->activeSelf()) return popup.get();
    return nullptr;
}

std::vector<UIPopup*> UIManager::StackedPopups() const {
    std::vector<UIPopup*> stacked;
    for (const engine::Ref<UIPopup>& popup : _popupStack)
        if (popup) stacked.push_back(popup.get());
    return stacked;
}

bool UIManager::IsOnStack(const UIPopup* popup) const {
    return std::any_of(_popupStack.begin(), _popupStack.end(),
                       [popup](const engine::Ref<UIPopup>& node) { return node.get() == popup; });
}

UIPopup* UIManager::Top() const {
    for (auto it = _popupStack.rbegin(); it != _popupStack.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

bool UIManager::Unlink(const UIPopup* popup) {
    const auto found =
        std::find_if(_popupStack.begin(), _popupStack.end(),
                     [popup](const engine::Ref<UIPopup>& node) { return node.get() == popup; });
    if (found == _popupStack.end()) return false;
    _popupStack.erase(found);
    return true;
}

void UIManager::AddPopup(UIPopup* popup) {
    if (!popup) return;
    if (popup->m_popupName == UIPopupNameType::Other) {
        engine::Log::Error("UIPopupNameType.Other cannot be added to list ", Describe(*popup));
        return;
    }
    const std::optional<int> slot = SlotOf(popup->m_popupName);
    if (!slot) return;
    // The first popup to register keeps the slot. A second one of the same name is only logged,
    // and can then be reached by pointer but not by name.
    if (_popupList[*slot]) {
        engine::Log::Error("popup has been added to list ", Describe(*popup));
        return;
    }
    _popupList[*slot] = popup;
}

void UIManager::RemovePopup(UIPopup* popup) {
    if (!popup) return;
    // Only the popup that holds the slot empties it, and its node leaves the stack: a later pop or
    // back key would otherwise reach a popup that is gone, or a second popup of the name lose its slot.
    if (const std::optional<int> slot = SlotOf(popup->m_popupName); slot && _popupList[*slot] == popup)
        _popupList[*slot] = nullptr;
    // Done even when the popup held no slot, because PushPopup accepts popups that were never
    // registered.
    Unlink(popup);
}

}  // namespace KelvoGame::UI
