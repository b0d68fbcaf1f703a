#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "board/BubbleAnchor.h"
#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleMatchKey.h"
#include "board/BubbleTracker.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelData.h"
#include "board/LevelScroll.h"
#include "core/GameUtil.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {

// A play scene's board objects on the current world, with boards written as rows of letters:
//
//     "r r g"      the top row (row `topRow`), columns 0, 1, 2
//     " r . b"     the row below; an indent only helps the eye, each letter is one column
//
// r b y g p o: regular bubbles of that colour; I, T, K: a red one with Ice, Tint or Cloud; C: a red
// chameleon; R: a red rainbow; S: golden stone; D: dragon shield; H: ghost; A: a one-cell animal;
// L: lava; B: bomb; X: a red bubble chosen for removal but still on the board; '.': empty.
// Bubbles are attached and shown only once the row visibility shows their rows, as in play.
class TestBoard {
public:
    // A play area 11 units wide gives cells one unit wide.
    explicit TestBoard(engine::Rect playArea = {-5.5f, -10.0f, 11.0f, 20.0f}) {
        LevelData::Instance().Reset();
        using engine::GameObject;
        GameObject* root = GameObject::Create("Board");
        env = root->AddComponent<GameEnv>();
        GameObject* translate = GameObject::Create("Translate", root->transform());
        GameObject* rotation = GameObject::Create("Rotation", translate->transform());
        GameObject* bubbles = GameObject::Create("Bubbles", rotation->transform());
        env->_translateObject = translate->transform();
        env->_rotationObjectTr = rotation->transform();
        env->_bubblesObjectTr = bubbles->transform();
        level = root->AddComponent<GameLevel>();
        level->m_gameEnv = env;
        tracker = root->AddComponent<BubbleTracker>();
        visibility = root->AddComponent<GridSpaceVisibilityManager>();
        visibility->m_gameLevel = level;
        scroll = root->AddComponent<LevelScroll>();
        scroll->m_gameEnv = env;
        scroll->m_gameLevel = level;
        finder = root->AddComponent<BubbleFinder>();
        finder->m_bubbleTracker = tracker;
        finder->m_gridSpaceUIVisibilityManager = visibility;
        finder->m_gameLevel = level;
        finder->m_levelScroll = scroll;
        m_playArea = playArea;
    }
    ~TestBoard() { LevelData::Instance().Reset(); }
    TestBoard(const TestBoard&) = delete;
    TestBoard& operator=(const TestBoard&) = delete;

    // Once the components have started: measures the play area, so the scroll takes its limits.
    void MeasurePlayArea() {
        level->UpdatePlayArea(m_playArea);
        visibility->m_visibleRect = level->m_playArea();
    }

    void Load(std::string_view rows, int topRow = 0) {
        level->m_roofPoint = {0, topRow};
        int row = topRow;
        for (std::size_t start = 0; start <= rows.size();) {
            std::size_t end = rows.find('\n', start);
            if (end == std::string_view::npos) end = rows.size();
            int column = 0;
            for (char letter : rows.substr(start, end - start)) {
                if (letter == ' ') continue;
                if (letter != '.') PlaceLetter(letter, column, row);
                ++column;
            }
            --row;
            start = end + 1;
        }
    }

    BubbleEntity& Place(int column, int row, BubbleType::Type type,
                        BubbleColor::Color color = BubbleColor::None, std::uint32_t attr = 0) {
        BubbleEntity& bubble = NewBubble(type, color, attr);
        Attach(bubble, Record(GameUtil::OffsetPointToHexPoint(column, row), BubbleGroupType::Single));
        return bubble;
    }

    // A seven-cell animal: its head at the cell, a body cell in every direction around it.
    BubbleEntity& PlaceSeven(int column, int row, BubbleColor::Color color = BubbleColor::None) {
        BubbleEntity& bubble = NewBubble(BubbleType::Grid7AnimalBubble, color, 0);
        const HexPoint centre = GameUtil::OffsetPointToHexPoint(column, row);
        GridSpaceDef& head = Record(centre, BubbleGroupType::Group_Pattern);
        for (HexPoint direction : HexPoint::MainDirections) {
            GridSpaceDef& body = Record(centre + direction, BubbleGroupType::Group_Pattern);
            head.AddGroupBody(&body);
            LevelData::Instance().AttachItemToGrid(&body, body.m_hexPoint());
        }
        Attach(bubble, head);
        return bubble;
    }

    // A windmill ring: one bubble per cell, chained under the first cell.
    BubbleEntity& PlaceWindmill(const std::vector<Vector2Int>& cells) {
        BubbleEntity* head = nullptr;
        GridSpaceDef* headRecord = nullptr;
        for (Vector2Int cell : cells) {
            BubbleEntity& bubble = NewBubble(BubbleType::WindMillBubble, BubbleColor::None, 0);
            GridSpaceDef& record =
                Record(GameUtil::OffsetPointToHexPoint(cell.x, cell.y), BubbleGroupType::Group_Chain);
            if (headRecord) {
                headRecord->AddGroupBody(&record);
            } else {
                head = &bubble;
                headRecord = &record;
            }
            Attach(bubble, record);
        }
        return *head;
    }

    BubbleEntity* At(int column, int row) const {
        const GridSpaceDef* cell = LevelData::Instance().GetItem(column, row);
        const GridSpaceContainer* container = cell ? cell->m_groupHead()->m_gridSpaceUI.get() : nullptr;
        return container ? container->m_bubbleEntity : nullptr;
    }

    // Takes a single-cell bubble off the board the way the bubble manager detaches one.
    void Detach(int column, int row) {
        BubbleEntity* bubble = At(column, row);
        GridSpaceContainer* container = bubble->m_gridSpaceUI();
        if (container->m_visibleListNode.Owner()) visibility->RemoveFromVisibleList(*container);
        container->SetVisible(false, false);
        LevelData::Instance().RemoveItem(bubble->m_gridSpace);
        tracker->OnRemoveBubbleItem(*bubble);
        GridSpaceDef* record = bubble->m_gridSpace;
        bubble->m_isAttachedToGrid = false;
        bubble->m_gridSpace = nullptr;
        BubbleMatchKey::Refresh(record);
    }

    // The offset cell of each bubble, for comparing with expected cells.
    static std::vector<Vector2Int> Cells(const std::vector<BubbleEntity*>& bubbles) {
        std::vector<Vector2Int> cells;
        for (const BubbleEntity* bubble : bubbles)
            cells.push_back(bubble->m_gridSpace->m_offsetPoint());
        return cells;
    }

    GameEnv* env = nullptr;
    GameLevel* level = nullptr;
    BubbleTracker* tracker = nullptr;
    GridSpaceVisibilityManager* visibility = nullptr;
    LevelScroll* scroll = nullptr;
    BubbleFinder* finder = nullptr;

private:
    void PlaceLetter(char letter, int column, int row) {
        struct Kind {
            BubbleType::Type type;
            BubbleColor::Color color;
            BubbleAttrFlagType attr;
        };
        static const std::map<char, Kind> kinds = {
            {'r', {BubbleType::RegularBubble, BubbleColor::Red, BubbleAttrFlagType::None}},
            {'b', {BubbleType::RegularBubble, BubbleColor::Blue, BubbleAttrFlagType::None}},
            {'y', {BubbleType::RegularBubble, BubbleColor::Yellow, BubbleAttrFlagType::None}},
            {'g', {BubbleType::RegularBubble, BubbleColor::Green, BubbleAttrFlagType::None}},
            {'p', {BubbleType::RegularBubble, BubbleColor::Purple, BubbleAttrFlagType::None}},
            {'o', {BubbleType::RegularBubble, BubbleColor::Orange, BubbleAttrFlagType::None}},
            {'I', {BubbleType::RegularBubble, BubbleColor::Red, BubbleAttrFlagType::Ice}},
            {'T', {BubbleType::RegularBubble, BubbleColor::Red, BubbleAttrFlagType::Tint}},
            {'K', {BubbleType::RegularBubble, BubbleColor::Red, BubbleAttrFlagType::Cloud}},
            {'X', {BubbleType::RegularBubble, BubbleColor::Red, BubbleAttrFlagType::None}},
            {'C', {BubbleType::ChameleonBubble, BubbleColor::Red, BubbleAttrFlagType::None}},
            {'R', {BubbleType::RainbowBubble, BubbleColor::Red, BubbleAttrFlagType::None}},
            {'S', {BubbleType::GoldenStoneBubble, BubbleColor::None, BubbleAttrFlagType::None}},
            {'D', {BubbleType::DragonShieldBubble, BubbleColor::Red, BubbleAttrFlagType::None}},
            {'H', {BubbleType::GhostBubble, BubbleColor::None, BubbleAttrFlagType::None}},
            {'A', {BubbleType::Grid1AnimalBubble, BubbleColor::Red, BubbleAttrFlagType::None}},
            {'L', {BubbleType::LavaBubble, BubbleColor::None, BubbleAttrFlagType::None}},
            {'B', {BubbleType::BombBubble, BubbleColor::None, BubbleAttrFlagType::None}},
        };
        const auto found = kinds.find(letter);
        if (found == kinds.end()) return;
        const Kind& kind = found->second;
        BubbleEntity& bubble =
            Place(column, row, kind.type, kind.color, static_cast<std::uint32_t>(kind.attr));
        bubble.m_isPendingDestroy = letter == 'X';
    }

    BubbleController* Controller(BubbleType::Type type) {
        engine::Ref<BubbleController>& controller = m_controllers[type];
        if (!controller) {
            controller =
                engine::GameObject::Create(BubbleType::TypeToName(type))->AddComponent<BubbleController>();
            controller->_bubbleType = type;
        }
        return controller.get();
    }

    BubbleEntity& NewBubble(BubbleType::Type type, BubbleColor::Color color, std::uint32_t attr) {
        BubbleEntity& bubble = m_bubbles.emplace_back();
        bubble.InitWith(Controller(type));
        bubble.m_bubbleColor = color;
        bubble.SetAttrFlag(attr);
        return bubble;
    }

    GridSpaceDef& Record(HexPoint point, BubbleGroupType group) {
        GridSpaceDef& record = m_records.emplace_back();
        record.Init();
        record.SetHexPoint(point);
        record.m_groupType = group;
        return record;
    }

    // Stores the record and gives it a hidden cell object carrying the bubble and its graphic.
    void Attach(BubbleEntity& bubble, GridSpaceDef& record) {
        using engine::GameObject;
        LevelData::Instance().AttachItemToGrid(&record, record.m_hexPoint());
        GameObject* object = GameObject::Create("Cell", env->bubblesObjectTr());
        object->AddComponent<BubbleAnchor>();
        auto* container = object->AddComponent<GridSpaceContainer>();
        container->Init(level);
        container->m_bubbleEntity = &bubble;
        bubble.m_gridSpace = &record;
        bubble.m_isAttachedToGrid = true;
        record.m_gridSpaceUI = container;
        container->SetGridSpace(&record);
        GameObject* graphicObject = GameObject::Create("Graphic", container->transform());
        auto* graphic = graphicObject->AddComponent<BubbleGraphic>();
        graphic->m_colliderObject = GameObject::Create("Collider", graphicObject->transform());
        bubble.m_bubbleGraphic = graphic;
        object->SetActive(false);
        tracker->OnAddBubbleItem(bubble);
        // Written by hand here, so the colour search's keys are brought in step by hand too.
        BubbleMatchKey::Refresh(bubble);
    }

    engine::Rect m_playArea;
    std::map<BubbleType::Type, engine::Ref<BubbleController>> m_controllers;
    std::deque<BubbleEntity> m_bubbles;  // deques: records are linked by address and never move
    std::deque<GridSpaceDef> m_records;
};

}  // namespace KelvoGame::Bubble
