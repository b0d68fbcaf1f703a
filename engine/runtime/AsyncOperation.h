#pragma once
#include <memory>

#include "engine/runtime/Event.h"

namespace engine {

// Work that completes over one or more frames (a scene load, a file read). Routines can wait on it.
class AsyncOperation {
public:
    bool isDone() const { return m_isDone; }
    float progress() const { return m_progress; }
    // A scene load holds at 0.9 until this is true, then activates.
    bool allowSceneActivation = true;
    int priority = 0;

    void SetProgress(float progress) { m_progress = progress; }
    // Marks the work finished and raises `completed` once.
    void Complete() {
        if (m_isDone) return;
        m_isDone = true;
        m_progress = 1.0f;
        completed.Raise(*this);
    }

    Event<AsyncOperation&> completed;

private:
    bool m_isDone = false;
    float m_progress = 0.0f;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
