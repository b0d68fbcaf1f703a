/*
 * Draws a map icon from its level's status. SetupUI finds the icon of a map item, SetupDefaultUI
 * picks the picture and number, and SetupStar lays out the stars through Place.
 */
#include "ui/levelselect/LevelItemIconHelper.h"

#include <string>

#include "app/LevelItemInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "ui/levelselect/MapLevelItem.h"
#include "ui/levelselect/UIMapLevelItem.h"

namespace KelvoGame::Bubble::LevelSelect {

namespace {

// Hidden by default, so a star that a case below leaves unset is switched off rather than kept
// from an earlier drawing.
struct StarPose {
    bool shown = false;
    float x = 0.0f, y = 0.0f, angle = 0.0f, scale = 1.0f;
};

void Place(engine::SpriteRenderer* star, const StarPose& pose) {
    if (!star) return;
    star->gameObject()->SetActive(pose.shown);
    // A hidden star keeps its old transform; that does no harm, as position, rotation and scale
    // are all written when it is next shown.
    if (!pose.shown) return;
    engine::Transform* t = star->transform();
    t->SetLocalPosition({pose.x, pose.y, 0.0f});
    t->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, pose.angle));
    t->SetLocalScale({pose.scale, pose.scale, 1.0f});
}

}  // namespace

void LevelItemIconHelper::SetupDefaultUI(UIMapLevelItem& icon) {
    const MapLevelItem* anchor = icon.m_mapLevelItem.get();
    const LevelItemInfo* level = anchor ? anchor->m_levelItemInfo() : nullptr;
    // An icon with no anchor or no level bound yet is left as it is.
    if (!level) return;
    const bool open = level->m_status.m_isUnlocked;
    if (engine::SpriteRenderer* picture = icon.m_spriteRenderer.get())
        picture->SetSprite(open ? icon.m_spriteUnlock : icon.m_spriteLocked);
    const bool stars = open && level->m_status.m_highestStars > 0;
    // With no stars to show, hiding the container is enough: the stars inside may keep an old
    // layout, because SetupStar runs before they are seen again.
    if (engine::GameObject* container = icon.m_starContainer.get()) container->SetActive(stars);
    if (stars) SetupStar(icon, level->m_status.m_highestStars);
    if (engine::TextMesh* number = icon.m_levelNameRenderer.get())
        number->text = std::to_string(level->m_levelName);
}

void LevelItemIconHelper::SetupUI(MapLevelItem& mapLevelItem) {
    if (UIMapLevelItem* icon = mapLevelItem.m_ui.get()) SetupDefaultUI(*icon);
}

void LevelItemIconHelper::SetupStar(UIMapLevelItem& icon, int starCount) {
    StarPose left, middle, right;
    switch (starCount) {
        case 3:
            left = {true, -0.253f, -0.05f, 10.0f, 0.9f};
            middle = {true, 0.0f, 0.0f, 0.0f, 1.0f};
            right = {true, 0.253f, -0.05f, -10.0f, 0.9f};
            break;
        // Two stars use the left and middle renderers, 0.15 to either side of the centre; the
        // right one stays hidden.
        case 2:
            left = {true, -0.15f, -0.02f, 10.0f, 0.95f};
            middle = {true, 0.15f, -0.02f, -10.0f, 0.95f};
            break;
        case 1:
            middle = {true, 0.0f, 0.0f, 0.0f, 1.0f};
            break;
        default:
            return;
    }
    Place(icon.m_starRendererLeft.get(), left);
    Place(icon.m_starRendererMiddle.get(), middle);
    Place(icon.m_starRendererRight.get(), right);
}

}  // namespace KelvoGame::Bubble::LevelSelect
