#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class GamePlayScene;

// The "Handlers" object under `parent` with every turn handler, one object each, in the order a frame
// runs them: the game mode collects them from this object when it is first enabled. The turn tests
// build their handlers here too, so the order lives in this one place.
engine::GameObject* AddTurnHandlers(engine::Transform* parent);
// The board animations the handlers hand their removals to, and the freed ghost's flight, under a new
// "Animations" object under `parent`.
void AddTurnAnimations(engine::Transform* parent);

// The turn of the play scene under `root`: the "Handlers" object with every turn handler in the order
// a frame runs them, the board animations the handlers hand their removals to, the flying ghost, the
// level score and the combo run.
void BuildPlayTurn(engine::Transform* root, GamePlayScene& scene);

}  // namespace KelvoGame::Bubble
