#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {

// Calls an operation of the bubble's controller with the bubble first. A bubble without a controller
// (never bound, or its controller gone with its scene) is refused with an error and answers the
// neutral value (false, null) instead of reaching a dead object.
template <typename Method, typename... Args>
auto CallController(BubbleEntity& bubble, Method method, Args&&... args) {
    using Result = std::invoke_result_t<Method, BubbleController&, BubbleEntity&, Args...>;
    BubbleController* controller = bubble.m_bubbleCtrl.get();
    if (!controller) {
        engine::Log::Error("bubble has no controller");
        if constexpr (std::is_void_v<Result>) {
            return;
        } else {
            return Result{};
        }
    }
    return std::invoke(method, *controller, bubble, std::forward<Args>(args)...);
}

}  // namespace KelvoGame::Bubble
