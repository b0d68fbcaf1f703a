#pragma once

namespace engine {
class Transform;
}

namespace KelvoGame::Bubble::Popups {

// The small popups every scene may open, on `canvas`: buy booster, rate after a win and after a
// loss, unlock item, task hint and social login.
void BuildSmallPopups(engine::Transform* canvas);

}  // namespace KelvoGame::Bubble::Popups
