#include "app/LoadingBackground.h"

#include "engine/render/TextureRequest.h"
#include "engine/runtime/Log.h"
#include "engine/storage/AssetFolder.h"

namespace KelvoGame::Bubble {

void LoadingBackground::Start() {
    StartRoutine(Load());
}

engine::Routine LoadingBackground::Load() {
    auto request =
        engine::TextureRequest::Get(engine::AssetFolder::StreamingAssetPath("Loading/Bg.jpg").string());
    co_yield engine::AsyncOperationPtr(request);
    if (!request->texture()) {
        engine::Log::Error("Load loading background fail");
        co_return;
    }
    m_backgroundSprite = engine::Sprite::Create(request->texture());
}

}  // namespace KelvoGame::Bubble
