/*
 * Logs a tap on the icon and passes it on together with the icon itself.
 */
#include "ui/levelselect/UIMapLevelItem.h"

#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble::LevelSelect {

void UIMapLevelItem::OnPointerClick(const engine::PointerEventData&) {
    engine::Log::Info("Click");
    m_onClickedEvent.Raise(*this);
}

}  // namespace KelvoGame::Bubble::LevelSelect
