#include "scenes/ShellBackground.h"

#include "app/CoverFit.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRequest.h"
#include "engine/storage/AssetFolder.h"

namespace KelvoGame::Bubble {

engine::GameObject* ShellBackground::Create(std::string picture, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("Background", parent);
    object->AddComponent<engine::SpriteRenderer>()->sortingOrder = SortingOrder;
    object->AddComponent<ShellBackground>()->m_picture = std::move(picture);
    return object;
}

void ShellBackground::Start() {
    StartRoutine(Load());
}

engine::Routine ShellBackground::Load() {
    auto request = engine::TextureRequest::Get(engine::AssetFolder::StreamingAssetPath(m_picture).string());
    co_yield engine::AsyncOperationPtr(request);
    auto* image = GetComponent<engine::SpriteRenderer>();
    if (!request->texture() || !image) co_return;  // the request has logged why
    image->SetSprite(engine::Sprite::Create(request->texture()));
    CoverMainCamera(*image);
}

}  // namespace KelvoGame::Bubble
