/*
 * Assembles the whole play scene under one root by calling the part builders in turn. Parts find
 * each other through the shared root and the GamePlayScene component, so a builder that looks
 * something up must come after the one that makes it.
 */
#include "scenes/play/PlayScene.h"

#include "board/GamePlayScene.h"
#include "scenes/play/PlayBoard.h"
#include "scenes/play/PlayBoosterBar.h"
#include "scenes/play/PlayCollectors.h"
#include "scenes/play/PlayEffects.h"
#include "scenes/play/PlayEnvironment.h"
#include "scenes/play/PlayGadgets.h"
#include "scenes/play/PlayHints.h"
#include "scenes/play/PlayHud.h"
#include "scenes/play/PlayLogic.h"
#include "scenes/play/PlayScores.h"
#include "scenes/play/PlayScreen.h"
#include "scenes/play/PlayShooter.h"
#include "scenes/play/PlayTurn.h"
#include "scenes/popups/PausePopups.h"
#include "scenes/popups/PopupFrame.h"
#include "scenes/popups/ResultPopups.h"

namespace KelvoGame::Bubble {

void BuildGamePlayScene(engine::Scene&, BoosterBarStyle boosterBar) {
    // Built inactive and woken at once, so that every lookup made when a part first wakes finds all
    // the others.
    engine::GameObject* root = engine::GameObject::Create("GamePlayScene");
    root->SetActive(false);
    auto* scene = root->AddComponent<GamePlayScene>();
    BuildPlayBoard(root->transform(), *scene);
    BuildPlayEnvironment(root->transform(), *scene);
    // The screen comes before the HUD, which builds nothing without the canvas and the manager
    // made here.
    BuildPlayScreen(root->transform(), *scene);
    BuildPlayLogic(root->transform());
    // Also ahead of the HUD, which hangs the shot counter on the shooter and leaves it out if
    // there is none.
    BuildPlayShooter(root->transform(), *scene);
    BuildPlayHud(root->transform(), *scene);
    BuildPlayScores(root->transform());
    BuildPlayHints(root->transform());
    BuildPlayCollectors(root->transform());
    BuildPlayGadgets(root->transform());
    BuildPlayTurn(root->transform(), *scene);
    BuildPlayEffects(root->transform());
    BuildPlayBoosterBar(root->transform(), boosterBar);
    engine::Transform* popups = Popups::BuildPopupCanvas("ResultCanvas", root->transform())->transform();
    Popups::BuildResultPopups(popups);
    Popups::BuildPausePopups(popups);
    // Has to stay last: parts added after this would miss the common wake-up.
    root->SetActive(true);
}

}  // namespace KelvoGame::Bubble
