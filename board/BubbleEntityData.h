#pragma once
#include <array>
#include <memory>
#include <span>
#include <utility>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "board/BubbleUtility.h"
#include "board/HexPoint.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
}

namespace KelvoGame::Bubble {

// What one bubble kind is, as a data asset describes it: its kind and colour, how it shoots and takes
// hits, the cells it covers. The game itself gives each kind these settings on its controller in the
// play scene; this record is read-only once made.
class BubbleEntityData {
public:
    struct Values {
        BubbleType::Type _bubbleType = BubbleType::None;
        BubbleColor::Color _bubbleColor = BubbleColor::None;
        engine::Color _realColor = engine::Color::white();
        bool _isSpecialAmmo = false;
        bool _shootable = false;
        bool _canShakeByHit = false;
        int bodyPointIndex = 1;  // 1, 3 or 7 cells
        engine::Vector2 _heightBounds;
        int _defaultHealth = 1;
        bool _invincible = false;
        std::shared_ptr<engine::Sprite> _inventorySprite;
    };

    static constexpr std::array<HexPoint, 1> fixedBodyPoint1{HexPoint::Zero};
    static constexpr std::span<const HexPoint> fixedBodyPoint3{BubbleUtility::T3Points};
    static constexpr std::span<const HexPoint> fixedBodyPoint7{BubbleUtility::T7Points};

    BubbleEntityData() = default;
    explicit BubbleEntityData(Values values) : m_values(std::move(values)) {}

    BubbleType::Type bubbleType() const { return m_values._bubbleType; }
    BubbleColor::Color bubbleColor() const { return m_values._bubbleColor; }
    engine::Color realColor() const { return m_values._realColor; }
    bool isSpecialAmmo() const { return m_values._isSpecialAmmo; }
    bool shootable() const { return m_values._shootable; }
    bool canShakeByHit() const { return m_values._canShakeByHit; }
    int BodyPointIndex() const { return m_values.bodyPointIndex; }
    engine::Vector2 heightBounds() const { return m_values._heightBounds; }
    int defaultHealth() const { return m_values._defaultHealth; }
    bool invincible() const { return m_values._invincible; }
    const std::shared_ptr<engine::Sprite>& inventorySprite() const { return m_values._inventorySprite; }

    // The cells the kind covers, head first, for a body of 1, 3 or 7 cells; empty for any other count.
    std::span<const HexPoint> getFixedBodyPoint() const;

private:
    Values m_values;
};

}  // namespace KelvoGame::Bubble
