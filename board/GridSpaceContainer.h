#pragma once
#include "core/IntrusiveList.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class BubbleAnchor;
class BubbleEntity;
class GameLevel;
class GridSpaceDef;

// The scene object of an occupied head cell: it places the cell's bubble, carries the spring that pulls
// the bubble back after a push, and shows or hides the bubble with its row. Taken from the bubble
// manager's pool when a bubble is attached and given back when it is detached.
class GridSpaceContainer : public engine::Behaviour {
public:
    using Node = IntrusiveList<GridSpaceContainer>::Node;

    Node m_visibleListNode{this};  // in the row visibility's list of shown cells
    GridSpaceDef* m_gridSpace = nullptr;
    BubbleEntity* m_bubbleEntity = nullptr;
    engine::Ref<GameLevel> m_gameLevel;  // the board root

    // Before each use: forgets the record and the bubble, hidden, spring reset.
    void Init(GameLevel* gameLevel);
    // Takes the record and places itself by it; single and pattern cells also get their height bounds
    // (a windmill head's are set once the whole chain exists).
    void SetGridSpace(GridSpaceDef* space);
    void UpdatePosition();
    void UpdateHeightBounds();
    // Shows or hides the cell's bubble; hiding with removeUI also gives the bubble's graphic back.
    // A windmill head shows or hides its whole chain.
    void SetVisible(bool visible, bool removeUI);
    // The bubble is merging a shot or waiting to be destroyed.
    bool IsBusy() const;
    // Forgets the record and the bubble before the object goes back to its pool.
    void OnRecycle();

    BubbleAnchor* m_bubbleAnchor() const { return _bubbleAnchor.get(); }
    engine::Transform* m_cachedTr() const { return _cachedTr; }
    bool m_isVisible() const { return _isVisible; }
    // Where the cell's bubble is drawn, local to the board's bubble container.
    engine::Vector2 m_visualPosition() const { return _visualPosition; }
    // The bubble graphic's position inside the cell object; always zero.
    engine::Vector2 m_offsetPosition() const { return _offsetPosition; }
    // x: the highest row the bubble covers, y: the lowest.
    engine::Vector2 m_heightBounds() const { return _heightBounds; }

private:
    void Awake() override;

    engine::Ref<BubbleAnchor> _bubbleAnchor;  // on the same object
    engine::Transform* _cachedTr = nullptr;   // its own transform, which lives as long as it does
    bool _isVisible = false;
    engine::Vector2 _visualPosition;
    engine::Vector2 _offsetPosition;
    engine::Vector2 _heightBounds;
};

}  // namespace KelvoGame::Bubble
