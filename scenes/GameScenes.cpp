/*
 * Fills the scene registry, and builds the kernel scene and the level select's root itself. The
 * style choices are captured when the scenes are registered, so each later build of a scene uses
 * the same ones. Parts are joined by raw pointers between components, so a part is created before
 * the field that points to it is filled. Where a component must not wake early, its object is made
 * inactive before the component is added. The loading covers and the frame-rate readout share one
 * range of sorting orders, from 1000 up, and must keep their places in it.
 */
#include "scenes/GameScenes.h"

#include <memory>
#include <string>

#include "app/DefaultScene.h"
#include "app/Definition.h"
#include "app/DeveloperKeys.h"
#include "app/Fps.h"
#include "app/GameApp.h"
#include "app/LevelManager.h"
#include "app/LevelScene.h"
#include "app/LevelSceneLoader.h"
#include "app/LoadingBackground.h"
#include "app/LoadingUIManager.h"
#include "app/MainMenuSceneLoader.h"
#include "app/Player.h"
#include "app/ResourceManager.h"
#include "app/SceneInfo.h"
#include "app/SceneManager.h"
#include "app/SimpleLoadingProgress.h"
#include "app/UIViewDecorService.h"
#include "app/audio/AudioManager.h"
#include "app/audio/MainAudioListener.h"
#include "app/sdk/AdContainer.h"
#include "app/sdk/AttributionService.h"
#include "app/sdk/FacebookManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "board/GamePlaySceneLoader.h"
#include "core/CachedComponent.h"
#include "core/GameDataManager.h"
#include "core/GameServiceManager.h"
#include "core/TextureManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/KernelUI.h"
#include "scenes/MainMenuScene.h"
#include "scenes/levelselect/LevelSelectScreens.h"
#include "scenes/play/PlayScene.h"
#include "ui/levelselect/LevelGame.h"

namespace KelvoGame::Bubble {

namespace {

// Above everything the content scenes draw.
constexpr int kCoverSortingOrder = 1000;
// The native advert's box on the loading overlay, as parts of the screen: the middle band, above the
// spinner.
constexpr engine::Vector2 kNativeAdAnchorMin{0.05f, 0.4f};
constexpr engine::Vector2 kNativeAdAnchorMax{0.95f, 0.8f};

// The box the Android layer draws the loading overlay's native advert over; the canvas takes the
// screen's size, and draws nothing itself.
void BuildNativeAdBox(engine::Transform* overlay) {
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("AdCanvas", overlay);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* box =
        engine::GameObject::Create<engine::RectTransform>("NativeAdContainer", canvas->transform());
    auto* place = static_cast<engine::RectTransform*>(box->transform());
    place->SetAnchorMin(kNativeAdAnchorMin);
    place->SetAnchorMax(kNativeAdAnchorMax);
    // With nothing added to the size, the box is exactly the area between the anchors. On a 720 x
    // 1280 screen that is 648 x 512 pixels, from 512 to 1024 above the bottom edge.
    place->SetSizeDelta({0.0f, 0.0f});
    box->AddComponent<SdkSupportNS::AdContainer>();
}

// Builds the logo cover and the loading overlay under one root, then gives the manager on that
// root a pointer to each. The sorting orders stack them: overlay 1000, spinner 1001, logo 1002, so
// the logo hides the overlay if both are up.
void BuildLoadingCovers() {
    engine::GameObject* root = engine::GameObject::Create("LoadingUI");
    engine::GameObject* logo = engine::GameObject::Create("MainLogo", root->transform());
    engine::GameObject* logoCanvas = engine::GameObject::Create("LogoCanvas", logo->transform());
    auto* logoImage = logoCanvas->AddComponent<engine::SpriteRenderer>();
    logoImage->sortingOrder = kCoverSortingOrder + 2;
    auto* logoUI = logo->AddComponent<MainLogoUI>();
    // The picture is on a child object, so switching that child off leaves the MainLogoUI
    // component on the parent active.
    logoUI->m_canvas = logoCanvas;
    logoUI->m_backgroundRenderer = logoImage;

    engine::GameObject* overlay = engine::GameObject::Create("LoadingOverlay", root->transform());
    auto* overlayImage = overlay->AddComponent<engine::SpriteRenderer>();
    overlayImage->sortingOrder = kCoverSortingOrder;
    auto* overlayUI = overlay->AddComponent<LoadingUI>();
    overlayUI->m_backgroundImage = overlayImage;
    engine::GameObject* spinner = engine::GameObject::Create("Spinner", overlay->transform());
    // In a view 12.8 units high the advert's box reaches down to y -1.28, so a spinner centred at
    // -3 stays clear of it.
    spinner->transform()->SetPosition({0.0f, -3.0f, 0.0f});
    auto* spinnerImage = spinner->AddComponent<engine::SpriteRenderer>();
    spinnerImage->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/spinner"));
    spinnerImage->sortingOrder = kCoverSortingOrder + 1;
    spinner->AddComponent<SimpleLoadingProgress>()->_loadingImage = spinnerImage;
    BuildNativeAdBox(overlay->transform());
    // This hides the spinner and the advert's box too, since they are children of the overlay. The
    // logo is left active, so it is the only one of the two covers that can show at the start.
    overlay->SetActive(false);

    auto* manager = root->AddComponent<LoadingUIManager>();
    manager->m_loadingUI = overlayUI;
    manager->m_mainLogoUI = logoUI;
    engine::GameObject::Create("LoadingBackground", root->transform())->AddComponent<LoadingBackground>();
}

// The frame-rate readout, a developer aid: top left of the portrait view, over everything.
constexpr engine::Vector3 kFpsReadoutPosition{-3.5f, 6.3f, 0.0f};
constexpr int kFpsReadoutFontSize = 24;
constexpr float kFpsReadoutCharacterSize = 0.12f;
// Higher than the loading covers' 1000 to 1002, so the readout can be read during a load as well.
constexpr int kFpsReadoutSortingOrder = 2000;

// Hidden until its key is pressed.
void BuildDeveloperAids() {
    engine::GameObject* readout = engine::GameObject::Create("Fps");
    readout->transform()->SetPosition(kFpsReadoutPosition);
    auto* text = readout->AddComponent<engine::TextMesh>();
    text->fontSize = kFpsReadoutFontSize;
    text->characterSize = kFpsReadoutCharacterSize;
    // The text grows right and down from its position. In a 7.2 x 12.8 view the corner is at
    // (-3.6, 6.4), so text starting at (-3.5, 6.3) stands 0.1 units inside both edges.
    text->anchor = engine::TextAnchor::UpperLeft;
    text->sortingOrder = kFpsReadoutSortingOrder;
    readout->AddComponent<Fps>();
    readout->SetActive(false);
    // The key handler has an active object of its own. On the readout it would be switched off
    // together with it and could not bring it back.
    engine::GameObject::Create("DeveloperKeys")->AddComponent<DeveloperKeys>()->m_fpsReadout = readout;
}

}  // namespace

void RegisterGameScenes(engine::SceneRegistry& scenes, LevelSelectStyle style, BoosterBarStyle boosterBar) {
    scenes.Register(Definition::KernelSceneName, BuildKernelScene);
    scenes.Register(SceneInfo::SceneTypeToName(SceneInfo::Type::MainMenu), BuildMainMenuScene);
    // The style is copied into the lambda, because the builder runs after this call has returned
    // and its parameters are gone.
    scenes.Register(SceneInfo::SceneTypeToName(SceneInfo::Type::Level),
                    [style](engine::Scene&) { BuildLevelSceneGrid(style); });
    scenes.Register(SceneInfo::SceneTypeToName(SceneInfo::Type::GamePlay),
                    [boosterBar](engine::Scene& scene) { BuildGamePlayScene(scene, boosterBar); });
}

// The order runs from camera and input, through covers, popup UI, managers and services, to the
// app. GameApp and DefaultScene are added after the managers and the scene manager, so these
// already exist when the app's components wake.
void BuildKernelScene(engine::Scene&) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>();
    // Lets the event system find 2D colliders through this camera, so that objects in the world
    // can be tapped as well as canvas controls.
    eye->AddComponent<engine::Physics2DRaycaster>();
    eye->AddComponent<engine::AudioListener>();
    eye->AddComponent<Audio::MainAudioListener>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    BuildLoadingCovers();
    BuildKernelUI();
    engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    engine::GameObject::Create("Player")->AddComponent<Player>();
    engine::GameObject::Create("AudioManager")->AddComponent<Audio::AudioManager>();
    engine::GameObject::Create("TextureManager")->AddComponent<TextureManager>();
    engine::GameObject::Create("GameAnalyticsManager")->AddComponent<Analytics::GameAnalyticsManager>();
    engine::GameObject::Create("FacebookManager")->AddComponent<Social::FacebookManager>();

    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<GameServiceManager>();
    engine::GameObject* sceneService = engine::GameObject::Create("SceneManager", services->transform());
    // The three loaders match the three content scenes registered above. They share one object,
    // filled before the scene manager is added, so a single loaderHolder pointer hands over all of
    // them.
    engine::GameObject* loaders = engine::GameObject::Create("SceneLoaders", sceneService->transform());
    loaders->AddComponent<MainMenuSceneLoader>();
    loaders->AddComponent<LevelSceneLoader>();
    loaders->AddComponent<GamePlaySceneLoader>();
    sceneService->AddComponent<SceneManager>()->loaderHolder = loaders;

    engine::GameObject::Create(std::string(SdkSupportNS::SdkSupportManager::ObjectName))
        ->AddComponent<SdkSupportNS::SdkSupportManager>();
    // The attribution service waits inactive until the app has configured it.
    engine::GameObject* app = engine::GameObject::Create("GameApp");
    engine::GameObject* attribution = engine::GameObject::Create("AttributionService", app->transform());
    // Must come before AddComponent: on an active object the service would wake as soon as it was
    // added.
    attribution->SetActive(false);
    attribution->AddComponent<SdkSupportNS::AttributionService>();
    app->AddComponent<GameApp>();
    engine::GameObject::Create("DefaultScene", app->transform())->AddComponent<DefaultScene>();
    BuildDeveloperAids();
}

// Both styles share this root, its name, the LevelScene and the LevelGame; only the screen built
// under the root differs. LevelGame is created under the inactive root, so it sleeps as well until
// the last line wakes the whole tree at once, with the screen already in place.
void BuildLevelSceneGrid(LevelSelectStyle style) {
    engine::GameObject* root = engine::GameObject::Create("LevelSceneGrid");
    root->SetActive(false);  // the scene wakes with its references set
    auto* scene = root->AddComponent<LevelScene>();
    root->AddComponent<UIViewDecorService>();
    auto* game =
        engine::GameObject::Create("LevelGame", root->transform())->AddComponent<LevelSelect::LevelGame>();
    scene->levelGame = game;
    if (style == LevelSelectStyle::Grid)
        BuildLevelGrid(root->transform(), game);
    else
        BuildWorldMap(root->transform(), game);
    root->SetActive(true);
}

}  // namespace KelvoGame::Bubble
