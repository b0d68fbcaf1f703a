/*
 * Computes the screen rectangle for a native advert from its container. The work is done in the
 * container's local canvas units, where y grows upward: first the banner is cut off at the bottom,
 * then the rest is fitted to the aspect, and at the end two opposite corners go through world
 * space to screen pixels.
 */
#include "app/sdk/AdLayoutHelper.h"

#include <cmath>

#include "core/GameUtil.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace KelvoGame::SdkSupportNS {
namespace {

constexpr float kAspectTolerance = 1e-4f;

}  // namespace

bool AdLayoutHelper::Layout(const AdContainer& container, float aspect, float bannerHeightInPx, float padding,
                            engine::Rect& adRect) {
    adRect = {};
    const engine::RectTransform* element = container.rectTransform();
    engine::Canvas* canvas = GameUtil::GetRootCanvas(element);
    const auto* canvasRect =
        canvas ? dynamic_cast<const engine::RectTransform*>(canvas->transform()) : nullptr;
    if (!canvasRect) {
        engine::Log::Warning("AdLayoutHelper: the advert container \"", container.gameObject()->name(),
                             "\" is not on a canvas");
        return false;
    }
    // Canvas units per screen pixel. With a canvas 1280 high on a 1920-pixel screen it is 2/3, so
    // a 150-pixel banner and a padding of 20 raise the bottom by 120 units.
    const float scale = canvasRect->rect().height / static_cast<float>(engine::Screen::height());
    engine::Rect rect = element->rect();
    const float raise = bannerHeightInPx * scale + padding;
    rect.y += raise;
    rect.height -= raise;

    engine::Rect box = rect;
    // The height test keeps the division valid when the raise has used up the whole container; the
    // box is then not fitted.
    if (aspect != 0.0f && rect.height > 0.0f &&
        std::abs(rect.width / rect.height - aspect) > kAspectTolerance) {
        if (aspect < rect.width / rect.height) {
            // For a 600 by 280 area and an aspect of 1.5, the width becomes 420 and x moves right
            // by 90.
            box.width = rect.height * aspect;
            box.x = rect.x + (rect.width - box.width) * 0.5f;
        } else {
            box.height = rect.width / aspect;
            box.y = rect.yMax() - box.height;
        }
    }
    const engine::Vector3 min = element->TransformPoint({box.xMin(), box.yMin(), 0.0f});
    const engine::Vector3 max = element->TransformPoint({box.xMax(), box.yMax(), 0.0f});
    adRect =
        GameUtil::GetScreenRect(engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y), canvas->viewCamera());
    return true;
}

}  // namespace KelvoGame::SdkSupportNS
