/*
 * Loads a picture in the background and stretches it over the main camera's view. Create only
 * stores the names; the file is requested from Start, and the sprite appears when the request is
 * done.
 */
#include "scenes/ShellBackground.h"

#include "app/CoverFit.h"
#include "core/GameUtil.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRequest.h"

namespace KelvoGame::Bubble {

engine::GameObject* ShellBackground::Create(std::string folder, std::string fileName, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("Background", parent);
    object->AddComponent<engine::SpriteRenderer>()->sortingOrder = SortingOrder;
    auto* background = object->AddComponent<ShellBackground>();
    // Start builds the path from these two names, so they must be in place before it runs.
    background->m_folder = std::move(folder);
    background->m_fileName = std::move(fileName);
    return object;
}

void ShellBackground::Start() {
    StartRoutine(Load());
}

engine::Routine ShellBackground::Load() {
    auto request = engine::TextureRequest::Get(GameUtil::GetStreamAssetFullPath(m_folder, m_fileName));
    co_yield engine::AsyncOperationPtr(request);
    // Looked up after the wait, since the renderer may have been removed meanwhile.
    auto* image = GetComponent<engine::SpriteRenderer>();
    if (!request->texture() || !image) co_return;  // the request has logged why
    image->SetSprite(engine::Sprite::Create(request->texture()));
    CoverMainCamera(*image);
}

}  // namespace KelvoGame::Bubble
