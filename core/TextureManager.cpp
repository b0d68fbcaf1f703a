#include "core/TextureManager.h"

#include <utility>

#include "engine/runtime/Log.h"

namespace KelvoGame {

std::shared_ptr<engine::Texture> TextureManager::LoadTexSync(const std::string& path, Callback callback) {
    if (std::shared_ptr<engine::Texture> cached = GetTexture(path)) return cached;
    auto loading = _taskStatus.find(path);
    if (loading != _taskStatus.end()) {
        loading->second.callback.push_back(std::move(callback));
        return nullptr;
    }
    _taskStatus.emplace(path, TaskInfo{path, {std::move(callback)}, nullptr});
    StartRoutine(Load(path));
    return nullptr;
}

std::shared_ptr<engine::Texture> TextureManager::GetTexture(const std::string& path) const {
    auto it = _texMap.find(path);
    return it == _texMap.end() ? nullptr : it->second;
}

void TextureManager::ReleaseTexture(const std::string& path) {
    _texMap.erase(path);
}

void TextureManager::ClearAllTexture() {
    _texMap.clear();
}

engine::Routine TextureManager::Load(std::string path) {
    std::shared_ptr<engine::TextureRequest> request = engine::TextureRequest::Get(path);
    _taskStatus[path].www = request;
    co_yield engine::AsyncOperationPtr(request);

    // Taken out first: a callback that asks for the path again starts afresh or finds the cache.
    TaskInfo task = std::move(_taskStatus[path]);
    _taskStatus.erase(path);
    std::shared_ptr<engine::Texture> texture = request->texture();
    if (texture) {
        _texMap[path] = texture;
    } else {
        // A failed load delivers no picture and leaves nothing in the cache, so a later request tries again.
        engine::Log::Error("TextureManager: cannot load '", path, "': ", request->error());
    }
    for (const Callback& callback : task.callback)
        callback(texture);
}

}  // namespace KelvoGame
