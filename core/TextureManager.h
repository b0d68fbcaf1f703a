#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRequest.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

// Pictures loaded by path or "file://" address in the background and kept under that path until
// released. Requests for a path that is loading join its load.
class TextureManager : public Singleton<TextureManager> {
public:
    // Called with the picture, or with null when it could not be loaded (logged).
    using Callback = engine::Delegate<void(std::shared_ptr<engine::Texture>)>;

    struct TaskInfo {
        std::string path;
        std::vector<Callback> callback;  // in the order they joined
        std::shared_ptr<engine::TextureRequest> www;
    };

    // The cached picture, and then the callback is not called; otherwise null, and the callback gets
    // the outcome of the load in a later frame.
    std::shared_ptr<engine::Texture> LoadTexSync(const std::string& path, Callback callback);
    // The same for a method of a scene object, which is not called once the object is gone: a load
    // may outlive the scene that asked for it.
    template <typename T>
    std::shared_ptr<engine::Texture> LoadTexSync(const std::string& path, T* listener,
                                                 void (T::*method)(std::shared_ptr<engine::Texture>)) {
        return LoadTexSync(path, Callback::FromCallable([alive = engine::Ref<T>(listener),
                                                         method](std::shared_ptr<engine::Texture> texture) {
                               if (T* target = alive.get()) (target->*method)(std::move(texture));
                           }));
    }

    std::shared_ptr<engine::Texture> GetTexture(const std::string& path) const;
    // Only forgets the path: whoever holds the picture keeps it.
    void ReleaseTexture(const std::string& path);
    void ClearAllTexture();

private:
    engine::Routine Load(std::string path);

    std::map<std::string, std::shared_ptr<engine::Texture>> _texMap;
    std::map<std::string, TaskInfo> _taskStatus;
};

}  // namespace KelvoGame
