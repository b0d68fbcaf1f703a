#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Sets off a colour remover: its darts go for every shown, alive regular bubble of the colour of the shot
// that struck it. Bubbles of that colour in rows out of view are spared.
class ColorRemoverHandler : public GameHandler {
public:
    void Handle() override;

private:
    void Handle(BubbleEntity& starBubble);
};

}  // namespace KelvoGame::Bubble::Play
