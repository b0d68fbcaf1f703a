#pragma once
#include "engine/math/Color.h"

namespace KelvoGame::Bubble::Play {

class ShooterIndicator;

// How the aim line is drawn, apart from how its points are found.
class IShooterIndicatorDrawer {
public:
    virtual ~IShooterIndicatorDrawer() = default;
    virtual void StartDraw() = 0;
    virtual void StopDraw() = 0;
    virtual bool m_isDraw() const = 0;
    // The indicator's key points changed.
    virtual void OnRefresh(const ShooterIndicator& shooterIndicator) = 0;
    virtual void SetColor(engine::Color color) = 0;
};

}  // namespace KelvoGame::Bubble::Play
