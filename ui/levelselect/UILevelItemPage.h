#pragma once
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GridLayoutGroup;
}
namespace KelvoGame {
class PageViewItem;
}

namespace KelvoGame::Bubble::LevelSelect {

class UILevelItem;

// One page of the level grid: a grid of level buttons for the levels from its first to one before its
// end; slots past the last level are hidden. Its buttons drop in one after another with a bounce.
class UILevelItemPage : public engine::Behaviour {
public:
    static constexpr float DropHeight = 100.0f;
    static constexpr float DropDuration = 0.6f;
    static constexpr int DelayColumns = 4;  // the drop's delay steps, whatever the column count

    engine::Ref<engine::GridLayoutGroup> m_groupLayout;  // its children are the buttons; set by the scene
    int m_episodeName = 0;
    int m_levelNameStart = 0;
    int m_levelNameEnd = 0;  // one past the last level on the page
    float m_animDelay = 0.25f;
    float m_animFactor = 12.0f;
    int m_rowCount = 5;
    int m_columnCount = 4;
    engine::Event<int> m_onLevelItemClickEvent;  // the level tapped

    PageViewItem* m_pageItem() const { return _pageItem.get(); }
    const std::vector<engine::Ref<UILevelItem>>& m_itemList() const { return _itemList; }

    // The first time only: the grid's column count and the button list, each button wired to its place.
    void Init();
    void Init(int episodeName, int levelNameStart, int levelNameEnd);
    // Each button shows its level's lock and stars; a slot without a level hides.
    void UpdateLevelItemUI();
    void OnLevelItemClick(int index);
    void PlayAnim();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnItemClick(UILevelItem& item);
    engine::Routine DropIn();

    engine::Ref<PageViewItem> _pageItem;
    std::vector<engine::Ref<UILevelItem>> _itemList;
    bool m_hasItemList = false;
};

}  // namespace KelvoGame::Bubble::LevelSelect
