/*
 * Checks three components that hold a play scene's data: the state record with its change events,
 * the settings taken over from the level choice, and the resource that hands out sprites by
 * colour. Each test puts its component on a new object through Make, drives it with direct calls
 * and assigned fields without stepping a frame, and compares what comes back. The sprite test also
 * reads the log, because a failed lookup leaves a message there besides returning null.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/GamPlaySettings.h"
#include "board/GamePlayResource.h"
#include "board/GameState.h"
#include "board/PlaySceneSettings.h"
#include "engine/render/ImageResources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble {
namespace {

using engine::LogLevel;

class PlaySceneRecords : public engine::testing::WorldTest {
public:
    template <typename T>
    T* Make() {
        return engine::GameObject::Create("Record")->AddComponent<T>();
    }
};

TEST_F(PlaySceneRecords, StateAndResultNoticesComeOnlyOnAChange) {
    auto* state = Make<GameState>();
    EXPECT_EQ(state->m_state(), GameState::State::Invalid);
    // The handlers below append to these by reference, so both lists must stay alive for every
    // change made in this test.
    std::vector<std::pair<GameState::State, GameState::State>> states;
    std::vector<std::pair<GameResultType, GameResultType>> results;
    state->m_stateChangedEvent.Subscribe(
        engine::Event<GameState::State, GameState::State>::Handler::FromCallable(
            [&](GameState::State from, GameState::State to) { states.emplace_back(from, to); }));
    state->m_resultTypeChangedEvent.Subscribe(
        engine::Event<GameResultType, GameResultType>::Handler::FromCallable(
            [&](GameResultType from, GameResultType to) { results.emplace_back(from, to); }));

    state->ChangeState(GameState::State::Initialize);
    // The repeated state must raise no event: the list checked below has Invalid to Initialize
    // once, then Initialize to Running.
    state->ChangeState(GameState::State::Initialize);
    EXPECT_FALSE(state->m_isPlayingState());
    state->ChangeState(GameState::State::Running);
    EXPECT_TRUE(state->m_isPlayingState());
    // A new record's result is already None, so this call is silent and only the move to Lost is
    // recorded.
    state->ChangeResultType(GameResultType::None);
    state->ChangeResultType(GameResultType::Lost);

    using S = GameState::State;
    EXPECT_EQ(states,
              (std::vector<std::pair<S, S>>{{S::Invalid, S::Initialize}, {S::Initialize, S::Running}}));
    EXPECT_EQ(results, (std::vector<std::pair<GameResultType, GameResultType>>{
                           {GameResultType::None, GameResultType::Lost}}));
}

TEST_F(PlaySceneRecords, SettingsKeepTheirBoostersWhenNoneWereChosen) {
    auto* settings = Make<PlaySceneSettings>();
    // Null settings are accepted and leave the level name at 0.
    settings->UpdateFromSceneSettings(nullptr);
    EXPECT_EQ(settings->m_levelName, 0);

    SaleItemInfo::Item booster;
    booster.m_name = GameItem::Type{9};
    // Two entries of the same kind. fromSelect names no boosters, so the update must leave both in
    // place and the count stays 2.
    settings->m_preGameBoosterList = {booster, booster};
    GamPlaySettings fromSelect;
    fromSelect.m_levelName = 5;
    fromSelect.m_levelDefinition = std::make_shared<LevelItemFullDefinition>();
    settings->UpdateFromSceneSettings(&fromSelect);
    EXPECT_EQ(settings->m_levelName, 5);
    EXPECT_EQ(settings->levelDefinition, fromSelect.m_levelDefinition) << "the shared record, not a copy";
    EXPECT_EQ(settings->GetTypeCount(booster.m_name), 2);

    // One call clears both entries of this kind, not just the first.
    settings->RemovePreGameBooster(booster.m_name);
    EXPECT_FALSE(settings->HasPreGameBooster(booster.m_name));

    // Red is listed twice with different colours, so the result shows which entry a lookup picks.
    settings->bubbleColorMap = {{BubbleColor::Red, engine::Color::red()},
                                {BubbleColor::Red, engine::Color::green()}};
    ASSERT_NE(settings->getBubbleColorInfo(BubbleColor::Red), nullptr);
    EXPECT_EQ(settings->getBubbleColorRealColor(BubbleColor::Red), engine::Color::red()) << "the first entry";
    EXPECT_EQ(settings->getBubbleColorInfo(BubbleColor::Blue), nullptr);
}

TEST_F(PlaySceneRecords, ColourSpritesStartAtRed) {
    auto* resource = Make<GamePlayResource>();
    resource->m_colorSpriteList = {engine::ImageResources::LoadSprite("Sprites/Bubbles/ice"),
                                   engine::ImageResources::LoadSprite("Sprites/Bubbles/cloud")};
    // Had this sprite failed to load, the comparison for colour 2 could pass by matching null with
    // null.
    ASSERT_NE(resource->m_colorSpriteList[1], nullptr);
    logs().Clear();
    EXPECT_EQ(resource->GetColorSprite(BubbleColor::Red), resource->m_colorSpriteList[0].get());
    // The list index is the colour's value less one: 2 gives entry 1, while 3, tried below, would
    // need entry 2 of a two-entry list.
    EXPECT_EQ(resource->GetColorSprite(static_cast<BubbleColor::Color>(2)),
              resource->m_colorSpriteList[1].get());
    EXPECT_EQ(resource->GetColorSprite(BubbleColor::None), nullptr);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "cannot get sprite for color none"));
    // The next check compares the whole log, so the message for None has to go first.
    logs().Clear();
    EXPECT_EQ(resource->GetColorSprite(static_cast<BubbleColor::Color>(3)), nullptr);
    EXPECT_EQ(logs().Lines(), std::vector<std::string>{"error: error"});
}

}  // namespace
}  // namespace KelvoGame::Bubble
