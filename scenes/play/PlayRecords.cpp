/*
 * Creates the data objects that the play scene's other parts read: colour settings, a template
 * registry and a set of bubble sprites. Each is a component on its own object under the given
 * parent. Sprites are loaded by short name through BubblePicture, which other scene builders can
 * call too.
 */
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

// Loads each special look into its own field, and the plain colours into a list.
void AddResource(engine::Transform* parent) {
    auto* r = engine::GameObject::Create("GamePlayResource", parent)->AddComponent<GamePlayResource>();
    r->m_iceBubbleSprite = BubblePicture("ice");
    r->m_punishmentSprite = BubblePicture("punishment");
    r->m_coverBubbleSprite = BubblePicture("cloud");
    r->m_shieldSprite = BubblePicture("shield");
    r->m_emptyBubbleSprite = BubblePicture("empty");
    r->m_t3BubbleSprite = BubblePicture("t3");
    r->m_t7BubbleSprite = BubblePicture("t7");
    r->m_ghostSprite = BubblePicture("ghost");
    r->m_woodSprite = BubblePicture("wood");
    r->m_damagedWoodSprite = BubblePicture("wood_damaged");
    r->m_brickSprite = BubblePicture("brick");
    r->m_lightSprite = BubblePicture("light");
    r->m_smallBombSprite = BubblePicture("small_bomb");
    r->m_blackHoleSprite = BubblePicture("black_hole");
    r->m_goldenStoneSprite1 = BubblePicture("golden_stone_1");
    r->m_goldenStoneSprite2 = BubblePicture("golden_stone_2");
    r->m_goldenStoneSprite3 = BubblePicture("golden_stone_3");
    r->m_tintSprite = BubblePicture("tint");
    r->m_attachedAnimalSprite = BubblePicture("attached_animal");
    // The list is filled in array order, so a sprite's index follows the colour numbering: red at
    // 0, pink at 6. Reordering the names would give bubbles the wrong picture.
    for (const char* name : kColorSprites)
        r->m_colorSpriteList.push_back(BubblePicture(name));
}

}  // namespace

// Puts the folder before the name, so "wood" loads "Sprites/Bubbles/wood". The name carries no
// folder.
std::shared_ptr<engine::Sprite> BubblePicture(const char* name) {
    return engine::ImageResources::LoadSprite(std::string("Sprites/Bubbles/") + name);
}

void BuildPlayRecords(engine::Transform* parent) {
    auto* settings =
        engine::GameObject::Create("PlaySceneSettings", parent)->AddComponent<PlaySceneSettings>();
    // Replaces whatever the map held with the seven entries of the table.
    settings->bubbleColorMap.assign(std::begin(kBubbleColors), std::end(kBubbleColors));
    // The registry gets no templates here; BuildPlayScores, for one, looks it up later and stores
    // its own entry.
    engine::GameObject::Create("PoolableTemplateDB", parent)->AddComponent<PoolableTemplateDB>();
    AddResource(parent);
}

}  // namespace KelvoGame::Bubble
