#include "scenes/play/PlayRecords.h"

#include <string>

#include "board/BubbleColorMap.h"
#include "board/GamePlayResource.h"
#include "board/PlaySceneSettings.h"
#include "board/PoolableTemplateDB.h"
#include "engine/render/ImageResources.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {

namespace {

// The bubbles' own paint, so that halos, aim lines and particles match what the player sees.
const BubbleColorMap kBubbleColors[] = {
    {BubbleColor::Red, {0.910f, 0.196f, 0.235f, 1.0f}},
    {BubbleColor::Blue, {0.173f, 0.482f, 0.949f, 1.0f}},
    {BubbleColor::Yellow, {1.000f, 0.812f, 0.122f, 1.0f}},
    {BubbleColor::Green, {0.235f, 0.769f, 0.271f, 1.0f}},
    {BubbleColor::Purple, {0.608f, 0.302f, 0.878f, 1.0f}},
    {BubbleColor::Orange, {1.000f, 0.541f, 0.102f, 1.0f}},
    {BubbleColor::Pink, {1.000f, 0.435f, 0.710f, 1.0f}},
};

// Red first, as the colours are numbered.
constexpr const char* kColorSprites[] = {"bubble_red",    "bubble_blue",   "bubble_yellow", "bubble_green",
                                         "bubble_purple", "bubble_orange", "bubble_pink"};

GamePlayResource::SpritePtr BubbleSprite(const char* name) {
    return engine::ImageResources::LoadSprite(std::string("Sprites/Bubbles/") + name);
}

void AddResource(engine::Transform* parent) {
    auto* r = engine::GameObject::Create("GamePlayResource", parent)->AddComponent<GamePlayResource>();
    r->m_iceBubbleSprite = BubbleSprite("ice");
    r->m_punishmentSprite = BubbleSprite("punishment");
    r->m_coverBubbleSprite = BubbleSprite("cloud");
    r->m_shieldSprite = BubbleSprite("shield");
    r->m_emptyBubbleSprite = BubbleSprite("empty");
    r->m_t3BubbleSprite = BubbleSprite("t3");
    r->m_t7BubbleSprite = BubbleSprite("t7");
    r->m_ghostSprite = BubbleSprite("ghost");
    r->m_woodSprite = BubbleSprite("wood");
    r->m_damagedWoodSprite = BubbleSprite("wood_damaged");
    r->m_brickSprite = BubbleSprite("brick");
    r->m_lightSprite = BubbleSprite("light");
    r->m_smallBombSprite = BubbleSprite("small_bomb");
    r->m_blackHoleSprite = BubbleSprite("black_hole");
    r->m_goldenStoneSprite1 = BubbleSprite("golden_stone_1");
    r->m_goldenStoneSprite2 = BubbleSprite("golden_stone_2");
    r->m_goldenStoneSprite3 = BubbleSprite("golden_stone_3");
    r->m_tintSprite = BubbleSprite("tint");
    r->m_attachedAnimalSprite = BubbleSprite("attached_animal");
    for (const char* name : kColorSprites)
        r->m_colorSpriteList.push_back(BubbleSprite(name));
}

}  // namespace

void BuildPlayRecords(engine::Transform* parent) {
    auto* settings =
        engine::GameObject::Create("PlaySceneSettings", parent)->AddComponent<PlaySceneSettings>();
    settings->bubbleColorMap.assign(std::begin(kBubbleColors), std::end(kBubbleColors));
    engine::GameObject::Create("PoolableTemplateDB", parent)->AddComponent<PoolableTemplateDB>();
    AddResource(parent);
}

}  // namespace KelvoGame::Bubble
