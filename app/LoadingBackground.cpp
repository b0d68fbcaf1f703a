/*
 * Reads the loading picture in a routine started with the object and keeps it as a sprite. Reading
 * takes time and may fail, so users of the sprite must check it for null.
 */
#include "app/LoadingBackground.h"

#include "core/GameUtil.h"
#include "engine/render/TextureRequest.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

void LoadingBackground::Start() {
    StartRoutine(Load());
}

engine::Routine LoadingBackground::Load() {
    auto request = engine::TextureRequest::Get(GameUtil::GetStreamAssetFullPath("Loading", "Bg.jpg"));
    co_yield engine::AsyncOperationPtr(request);
    if (!request->texture()) {
        engine::Log::Error("Load loading background fail");
        co_return;
    }
    m_backgroundSprite = engine::Sprite::Create(request->texture());
}

}  // namespace KelvoGame::Bubble
