#pragma once
#include "engine/math/Vector2.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "goals/PanelState.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class TemplatePool;
class Text;
}  // namespace engine
namespace KelvoGame {
class PageScrollRect;
class PageViewItem;
}  // namespace KelvoGame

namespace KelvoGame::Bubble::LevelSelect {

class UILevelItemPage;

// The level grid's panel: an episode's levels as pages of buttons in a pager, with a mark per page
// (or a page counter). It opens by sliding down from above while it fades in, the current page's
// buttons dropping in; pages are built again only for another episode.
class LevelItemViewCtrl : public engine::Behaviour {
public:
    static constexpr float SlideHeight = 1000.0f;
    static constexpr float FadeDuration = 0.25f;
    static constexpr float OpeningAlpha = 0.5f;
    static constexpr int LeastMarks = 5;

    engine::Ref<PageScrollRect> m_pageScroll;
    engine::Ref<UILevelItemPage> m_levelPageTemplate;  // made from a template; set by the scene
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    // Optional: the page marks, each with a toggle; the first made from a template, to be copied.
    engine::Ref<engine::RectTransform> m_paginationRectTr;
    engine::Ref<engine::Button> m_buttonBack;        // optional
    engine::Ref<engine::Text> m_paginationInfoText;  // optional: "page/pages" without marks
    engine::Event<> m_onButtonBackClickEvent;
    engine::Event<int> m_onLevelItemClickEvent;
    float m_animDuration = 0.5f;
    engine::Vector2 m_defaultPos;  // where the open panel rests

    int m_lastEpisodeName() const { return _lastEpisodeName; }
    PanelState m_panelState() const { return _panelState; }

    void Init();
    // From Closed only.
    void ShowUI(int episodeName, int focusLevelName, bool withAnim);
    void HideUI();
    void OnOpenned();
    void OnClosed();
    void SetupLevelItemPageForEpisode(int episodeName);
    void FillPageWithData(UILevelItemPage& page, int episodeName, int levelNameStart, int levelNameEnd);
    void UpdatePagination();
    // The first page holding the level; null when none does.
    UILevelItemPage* GetPageFromLevelName(int levelName) const;
    void OnCurrentLevelItemPageChanged(PageViewItem* curretPage);
    void OnLevelItemClick(int levelName);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnBackClick();
    // Copies of the first mark until there are `count`.
    void AddMarks(int count);
    void SetMarksOff();
    engine::RectTransform* Rect() const;

    engine::Ref<engine::TemplatePool> m_pagePool;
    int _lastEpisodeName = -1;
    PanelState _panelState = PanelState::None;
};

}  // namespace KelvoGame::Bubble::LevelSelect
