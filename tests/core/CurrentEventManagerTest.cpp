#include "core/CurrentEventManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/event/play/OnGameStartEvent.h"

namespace KelvoGame {
namespace {

using Bubble::Play::Event::OnGameStartEvent;

struct Listener {
    std::vector<bool> restarts;
    void OnGameStart(const OnGameStartEvent& e) { restarts.push_back(e.isRestart); }
};

// The way a game mode holds its game-start handler: on the post list, removed by the plain Unsubscribe.
TEST(CurrentEventManager, StaticFormsReachTheOneSharedBus) {
    EXPECT_EQ(&CurrentEventManager::GetInstance(), &CurrentEventManager::GetInstance());

    Listener listener;
    CurrentEventManager::SubscribePost(&listener, &Listener::OnGameStart);
    CurrentEventManager::Publish(OnGameStartEvent{true});
    CurrentEventManager::GetInstance().Publish(OnGameStartEvent{false});
    CurrentEventManager::Unsubscribe(&listener, &Listener::OnGameStart);
    CurrentEventManager::Publish(OnGameStartEvent{true});

    EXPECT_EQ(listener.restarts, (std::vector<bool>{true, false}));
    EXPECT_TRUE(CurrentEventManager::OnEvent<OnGameStartEvent>().Empty());
}

}  // namespace
}  // namespace KelvoGame
