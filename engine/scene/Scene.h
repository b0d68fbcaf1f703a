#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a scene of the world's scene registry. It stays safe to hold after the scene is
// unloaded: it then reads as not loaded and not valid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_handle(handle) {}

    bool IsValid() const;
    bool isLoaded() const;
    // The "DontDestroyOnLoad" scene, which no Single load unloads.
    bool isPersistent() const;
    const std::string& name() const;  // empty for an invalid scene
    int handle() const { return m_handle; }
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& o) const { return m_handle == o.m_handle; }

private:
    int m_handle = 0;
};

}  // namespace engine
