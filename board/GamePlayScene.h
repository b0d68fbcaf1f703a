#pragma once
#include <memory>

#include "app/BaseScene.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

class BubbleFinder;
class BubbleManager;
class BubbleTracker;
class EnvColliderManager;
class GameEnv;
class GameFactory;
class GameLevel;
class GamePlayBackground;
class GameState;
class LevelScroll;

namespace Play {
class BubbleScoreManager;
class BubbleShooterManager;
class GameMode;
class GamePlayUIManager;
}  // namespace Play

// The root of the play scene: the scene's parts for the rest of the play, and the hooks the scene
// manager calls around its set-up.
class GamePlayScene : public BaseScene {
public:
    engine::Ref<BubbleFinder> _bubbleFinder;  // set by the play scene, as are the others
    engine::Ref<LevelScroll> _levelScroll;
    engine::Ref<EnvColliderManager> _envCollider;
    engine::Ref<Play::BubbleShooterManager> _bubbleShooter;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<BubbleTracker> _bubbleTracker;
    engine::Ref<Play::BubbleScoreManager> _scoreManager;
    engine::Ref<engine::GameObject> _canvasRoot;
    engine::Ref<GamePlayBackground> _background;
    int defaultLevelIndexForTest = 1;  // played when the scene opens without a level number

    // The root made last; none once it is gone.
    static GamePlayScene* Instance() { return s_instance.get(); }

    SceneInfo::Type SceneType() const override { return SceneInfo::Type::GamePlay; }
    BubbleFinder* m_bubbleFinder() const { return _bubbleFinder.get(); }
    LevelScroll* m_levelScroll() const { return _levelScroll.get(); }
    EnvColliderManager* envCollider() const { return _envCollider.get(); }
    Play::BubbleShooterManager* bubbleShooter() const { return _bubbleShooter.get(); }
    engine::Camera* mainCamera() const { return _mainCamera.get(); }
    BubbleTracker* bubbleTracker() const { return _bubbleTracker.get(); }
    Play::BubbleScoreManager* scoreManager() const { return _scoreManager.get(); }
    engine::GameObject* canvasRoot() const { return _canvasRoot.get(); }
    GamePlayBackground* background() const { return _background.get(); }
    GameState* m_gameState() const { return _gameState.get(); }
    // The one of each in the loaded scenes.
    static GameLevel* m_gameLevel();
    static BubbleManager* m_bubbleMananger();
    static Play::GamePlayUIManager* m_guiManager();
    static GameFactory* m_templateFactory();
    static GameEnv* m_gameEnv();
    static Play::GameMode* m_gameMode();

    void OnKernelLoaded() override;
    // Starts the game mode's start sequence, which lays the screen out and loads the level.
    engine::Routine SetupSceneAsync(std::shared_ptr<SceneSettings> settings) override;
    engine::Routine UnLoadSceneAsync() override;
    // The game mode's start sequence hides the loading overlay once the level is on the board.
    void OnSceneReady() override {}

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGameStart(const Play::Event::OnGameStartEvent& e);

    static inline engine::Ref<GamePlayScene> s_instance;
    engine::Ref<GameState> _gameState;
    bool m_subscribed = false;
};

}  // namespace KelvoGame::Bubble
