/*
 * Picks a level's background picture, loads it through the texture cache, scales it to cover a
 * region and sets two side pieces against the side walls. Events drive it: the game-loaded event
 * starts the load, the set-up event brings the region, and the collider event places the side
 * pieces. Once a load has begun, the picture and the region may come in either order;
 * _requestLayout records that the region is there, and whichever comes second runs Layout.
 */
#include "board/GamePlayBackground.h"

#include <algorithm>

#include "board/EnvColliderManager.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"
#include "core/TextureManager.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

namespace {

// Every platform but the phone reads the picture by a file address.
std::string FileAddress(const std::string& path) {
#if defined(__ANDROID__)
    return path;
#else
    return "file://" + path;
#endif
}

// A missing wall reads as x 0, the same as a wall standing at the world's origin.
float WallX(const engine::Ref<WallEntity>& wall) {
    return wall ? wall->transform()->position().x : 0.0f;
}

}  // namespace

void GamePlayBackground::Start() {
    CurrentEventManager::Subscribe(this, &GamePlayBackground::OnGameLoaded);
    CurrentEventManager::Subscribe(this, &GamePlayBackground::OnSetupGamePlayBackground);
    CurrentEventManager::Subscribe(this, &GamePlayBackground::OnEnvColliderSetup);
    m_subscribed = true;
}

void GamePlayBackground::OnDestroy() {
    // An object destroyed before Start ran has subscribed to nothing, so there is nothing to undo.
    if (!m_subscribed) return;
    CurrentEventManager::Unsubscribe(this, &GamePlayBackground::OnGameLoaded);
    CurrentEventManager::Unsubscribe(this, &GamePlayBackground::OnSetupGamePlayBackground);
    CurrentEventManager::Unsubscribe(this, &GamePlayBackground::OnEnvColliderSetup);
    m_subscribed = false;
}

void GamePlayBackground::OnGameLoaded(const Play::Event::OnGameLoadedEvent&) {
    if (PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance())
        LoadBackground(settings->m_levelName);
}

std::string GamePlayBackground::PictureFileName(int levelName) const {
    if (m_episodeFileName.empty()) return {};
    // The index is held inside the list, so a single name serves day and night alike: last is 0
    // and a night result of 1 becomes 0. With two names the same 1 picks the second. The empty
    // check above has to come first, since last would otherwise be -1 and the clamp range
    // reversed.
    const int last = static_cast<int>(m_episodeFileName.size()) - 1;
    return m_episodeFileName[std::clamp(GameUtil::IsNightByLevelName(levelName), 0, last)];
}

void GamePlayBackground::LoadBackground(int levelName) {
    _spriteRender = GetComponent<engine::SpriteRenderer>();
    // Drops a region that came before this load: the new picture is laid out only when a set-up
    // event follows.
    _requestLayout = false;
    const std::string file = PictureFileName(levelName);
    if (file.empty()) {
        engine::Log::Warning("GamePlayBackground: no picture names; the background stays empty");
        return;
    }
    TextureManager* textures = TextureManager::Instance();
    if (!textures) return;
    // Kept in a member because OnTextureLoaded releases the texture under this same path.
    m_path = FileAddress(GameUtil::GetStreamAssetFullPath(kFolder, file));
    // A texture that is returned at once goes through the same handler that is passed along for a
    // later delivery, so both ways end alike.
    if (std::shared_ptr<engine::Texture> cached =
            textures->LoadTexSync(m_path, this, &GamePlayBackground::OnTextureLoaded))
        OnTextureLoaded(std::move(cached));
}

void GamePlayBackground::OnTextureLoaded(std::shared_ptr<engine::Texture> texture) {
    // With no texture or no renderer left, the sprite stays as it was and no layout runs.
    if (!texture || !_spriteRender) return;
    // The picture lives on in the sprite; the cache need not keep it for a scene that shows it once.
    if (TextureManager* textures = TextureManager::Instance()) textures->ReleaseTexture(m_path);
    _spriteRender->SetSprite(engine::Sprite::Create(std::move(texture)));
    if (_requestLayout) Layout();
}

void GamePlayBackground::OnSetupGamePlayBackground(const Play::Event::OnSetupGamePlayBackgroundEvent& e) {
    _requestLayout = true;
    _bounds = e.region;
    // Without a picture yet, the stored region waits and OnTextureLoaded does the layout.
    if (IsBackgroundLoaded()) Layout();
}

// Reads the renderer's sprite without a check, so call it only when a sprite is set, as both
// callers do.
void GamePlayBackground::Layout() {
    const engine::Vector2 size = GameUtil::GetSpriteOriginalSize(*_spriteRender->sprite());
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The larger ratio makes the picture cover the region both ways, with the excess running over
    // the edges. A region of 10 by 20 and a picture of 8 by 10 give 1.25 and 2, so s is 2 and the
    // picture is drawn 16 by 20.
    const float s = std::max(_bounds.width / size.x, _bounds.height / size.y);
    engine::Transform* tr = transform();
    // Only y follows the region's centre; x is fixed at 0, and z is kept so the depth set in the
    // scene survives.
    tr->SetLocalPosition({0.0f, _bounds.center().y, tr->localPosition().z});
    tr->SetLocalScale({s, s, 1.0f});
}

void GamePlayBackground::OnEnvColliderSetup(const Play::Event::OnEnvColliderSetupEvent&) {
    EnvColliderManager* env = EnvColliderManager::Instance();
    if (!env) return;
    const float left = WallX(env->leftWall);
    const float right = WallX(env->rightWall);
    auto place = [](engine::SpriteRenderer* piece, float x) {
        engine::Transform* tr = piece->transform();
        const engine::Vector3 at = tr->position();
        tr->SetPosition({x, at.y, at.z});
        return tr->position();
    };
    // The piece moves outward by half its width, so a centred piece touches the wall with its
    // inner edge: a wall at -5 and a width of 2 give x -6. The move happens inside the log call's
    // argument, so deleting the log line would also stop the placement.
    if (_leftTransRender)
        engine::Log::Info("OnEnvColliderSetup, left = ",
                          place(_leftTransRender.get(), left - _leftTransRender->bounds().size().x / 2.0f));
    if (_rightTransRender)
        engine::Log::Info(
            "OnEnvColliderSetup, right = ",
            place(_rightTransRender.get(), right + _rightTransRender->bounds().size().x / 2.0f));
    engine::Log::Info("OnEnvColliderSetup, left = ", left, " right = ", right);
}

}  // namespace KelvoGame::Bubble
