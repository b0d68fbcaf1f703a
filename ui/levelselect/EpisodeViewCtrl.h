#pragma once
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace KelvoGame {
class PageScrollRect;
class PageViewItem;
}  // namespace KelvoGame

namespace KelvoGame::Bubble::LevelSelect {

class UIEpisodePage;

// The episode chooser: one card per episode in a pager, a row of page marks that tells the current
// card, a tap on an unlocked card announces its episode and every change of the current card announces
// the episode now selected. It has no start behaviour of its own: a scene that uses it calls Init once,
// then ShowUI and HideUI, and listens to its two events.
class EpisodeViewCtrl : public engine::Behaviour {
public:
    enum class PanelState { None = 0, Openned = 1, Openning = 2, Closed = 3, Closing = 4 };

    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kOpeningAlpha = 0.2f;

    engine::Ref<PageScrollRect> m_pageScroll;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    // Holds the page marks, each with a toggle in its children; the first mark is copied for more.
    engine::Ref<engine::RectTransform> m_paginationRectTr;
    std::vector<engine::Ref<UIEpisodePage>> m_itemList;
    engine::Event<int> m_onPlayerClickEpisodeEvent;
    engine::Event<int> m_onEpisodeSelectionChangeEvent;

    PanelState m_state() const { return _state; }
    // The episode number of the current card; 0 without a current page.
    int m_currentSelectedEpisodeName() const;

    void Init();
    // Binds the cards to the episodes, one card per episode in hierarchy order.
    void Layout();
    void ShowUI(int focusedEpisodeName, bool withAnim);
    void HideUI(bool withAnim);
    void UpdatePagination();
    void OnEpisodeItemClick(UIEpisodePage* episodeItem);
    void OnCurrentLevelItemPageChanged(PageViewItem* curretPage);

private:
    void OnDestroy() override;
    void SetOpened();
    void SetClosed();
    bool IsBound() const;

    PanelState _state = PanelState::None;
    engine::Tweener m_fade;
};

}  // namespace KelvoGame::Bubble::LevelSelect
