/*
 * Checks the combo count and the praise that appear over the board, and the developer's overlay,
 * in a level in play. The effects are asked for through the animation manager and then looked up
 * under the bubbles' parent object, where they stay until they go back to their pool. Super mode
 * comes from the combo tracker and decides whether a praise appears at all. The overlay is read
 * through a debug interface that draws nothing but keeps its labels, so keys and clicks take
 * effect only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameItem.h"
#include "app/Player.h"
#include "board/GameEnv.h"
#include "board/TemplateName.h"
#include "engine/debug/DebugGuiSystem.h"
#include "engine/debug/NullDebugGui.h"
#include "engine/math/Quaternion.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "goals/CollectionGameTarget.h"
#include "presentation/GamePlayDebug.h"
#include "presentation/UICombo.h"
#include "presentation/UIPraise.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/ComboTracker.h"
#include "rules/GameMode.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

// The words over the board and the developer's overlay, in a level in play.
class PlayHints : public PlayTurnFixture {
protected:
    static Play::BubbleAnimationManager* Animations() {
        return CachedComponent<Play::BubbleAnimationManager>::Instance();
    }
    // Only effects now on the board are found; one that has gone back to its pool is no longer
    // under this parent.
    static std::vector<Play::UICombo*> Combos() {
        return GamePlayScene::m_gameEnv()->bubblesObjectTr()->GetComponentsInChildren<Play::UICombo>();
    }
    static std::vector<Play::UIPraise*> Praises() {
        return GamePlayScene::m_gameEnv()->bubblesObjectTr()->GetComponentsInChildren<Play::UIPraise>();
    }
};

// A combo count and the digit sprites expected for it. An empty list means that no digit is shown.
struct DigitCase {
    int combo;
    std::vector<std::string> digits;  // the sprites shown, first then second
};

TEST_F(PlayHints, TheComboShowsItsCountInDigitsUpToNinetyNine) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    for (const DigitCase& c : {DigitCase{3, {"num_3"}}, DigitCase{10, {"num_1", "num_0"}},
                               DigitCase{47, {"num_4", "num_7"}}, DigitCase{100, {}}}) {
        // No frames pass between the cases, so the earlier combos are still on the board and the
        // newest is taken from the end of the list.
        Animations()->ShowComboEffect({0.5f, 1.0f, 0.0f}, c.combo);
        ASSERT_FALSE(Combos().empty()) << c.combo;
        const Play::UICombo* combo = Combos().back();
        // The caller passes a depth of 0; the effect sets its own.
        EXPECT_EQ(combo->transform()->position().z, -4.0f);
        std::vector<std::string> shown;
        // Digits that are not needed are switched off, not removed, so only the active ones are
        // collected. 47 gives num_4, then num_7; 3 uses the first alone; 100 does not fit in two
        // digits and shows none.
        for (const auto& digit : combo->comboNumSpriteRenders)
            if (digit->gameObject()->activeSelf()) shown.push_back(digit->sprite()->name());
        EXPECT_EQ(shown, c.digits) << c.combo;
        if (c.digits.size() == 2) {
            const engine::SpriteRenderer* first = combo->comboNumSpriteRenders[0].get();
            const engine::SpriteRenderer* second = combo->comboNumSpriteRenders[1].get();
            // The centres lie half of each width apart, so the digits touch: widths of 0.4 and 0.6
            // would put them 0.5 apart.
            EXPECT_NEAR(second->transform()->localPosition().x,
                        first->transform()->localPosition().x + first->bounds().size().x / 2.0f +
                            second->bounds().size().x / 2.0f,
                        1e-4f)
                << "side by side";
        }
    }
    // Each goes back to its pool once it has risen and faded.
    EXPECT_TRUE(StepUntil([] { return Combos().empty(); }, 120));
}

TEST_F(PlayHints, APraiseNeedsSuperModeAndSixBubblesAndNamesTheMatchBySize) {
    struct Case {
        int matched;
        int level;
    };
    // The cases sit on the steps: 5 earns nothing, 6 and 7 the first word, 8 the second, 10 and 11
    // the third, and 12 or more the fourth, with no further step at 30.
    for (const Case c :
         {Case{5, 0}, Case{6, 1}, Case{7, 1}, Case{8, 2}, Case{10, 3}, Case{11, 3}, Case{12, 4}, Case{30, 4}})
        EXPECT_EQ(Play::UIPraise::GetPraseLevelByMatchedCount(c.matched), c.level) << c.matched;
    EXPECT_EQ(Play::UIPraise::GetPraseAudioByMatchedCount(5), Audio::SfxSoundType::End);
    EXPECT_EQ(Play::UIPraise::GetPraseAudioByMatchedCount(12), Audio::SfxSoundType::sfx_cheerup_exciting);

    ASSERT_TRUE(OpenLevel(Definition(1)));
    // Tried first with a match large enough for the top word, so only the missing super mode can
    // hold it back.
    Animations()->ShowPlayingParseEffect({}, 12);
    EXPECT_TRUE(Praises().empty()) << "no praise out of super mode";
    Play::ComboTracker* combo = CachedComponent<Play::ComboTracker>::Instance();
    // Three successes in a row switch super mode on, and the third also shows a combo.
    for (int i = 0; i < 3; ++i)
        combo->AddCombo();
    ASSERT_TRUE(combo->m_isSuperMode());
    ASSERT_FALSE(Combos().empty()) << "the third success shows the combo";
    Animations()->ShowPlayingParseEffect({}, 5);
    EXPECT_TRUE(Praises().empty()) << "five bubbles earn no praise";
    Animations()->ShowPlayingParseEffect({}, 12);
    // Exactly one, which also shows that neither of the refused calls left a praise behind.
    ASSERT_EQ(Praises().size(), 1u);
    const Play::UIPraise* praise = Praises().front();
    EXPECT_EQ(praise->pariseSpriteRender->sprite(), praise->m_praiseImg.back()) << "exciting, the last word";
    // Upright under a board that turns.
    GamePlayScene::m_gameEnv()->bubblesObjectTr()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    // The praise rights itself in its own update, so one frame has to pass after the board has
    // turned.
    StepFrames(1);
    // The world rotation is read, not the local one, which has to cancel the board's 30 degrees.
    EXPECT_NEAR(praise->transform()->rotation().eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(PlayHints, TheDebugOverlayStaysHiddenUntilItsKeyAndListsThePlayState) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    // The cast gives null for any other kind of debug interface, and the next line then stops the
    // test before it is used.
    auto* gui = dynamic_cast<engine::NullDebugGui*>(&world().GetSystem<engine::DebugGuiSystem>()->gui());
    ASSERT_NE(gui, nullptr);
    StepFrames(1);
    EXPECT_TRUE(gui->Labels().empty()) << "off by default";
    // A frame runs between press and release, so the overlay sees the key go down; the next frame
    // draws the labels that are read.
    Input().KeyDown(engine::KeyCode::F2);
    StepFrames(1);
    Input().KeyUp(engine::KeyCode::F2);
    StepFrames(1);
    const std::vector<std::string> labels = gui->Labels();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "isStarted = True");
    // Matches only at the start of a label, because the values that follow some of these names
    // depend on the level.
    const auto has = [&](const std::string& start) {
        return std::ranges::any_of(labels, [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    for (const char* line : {"stockcount = ", "comboCount = 0", "collection count = ", "bubble logic count ",
                             "QualityLevel is "})
        EXPECT_TRUE(has(line)) << line << " in " << ::testing::PrintToString(labels);
    // A click is answered while the overlay is being drawn, so frames are stepped before its
    // effect is read.
    gui->Click("Low");
    StepFrames(2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    gui->Click("Unlock All GameItem");
    StepFrames(2);
    // A sample of the items, taken from different kinds, stands for all of them.
    for (GameItem::Type item :
         {GameItem::Type::Award10, GameItem::Type::BombBubble, GameItem::Type::FireBubble,
          GameItem::Type::Shield, GameItem::Type::RainbowBuble})
        EXPECT_TRUE(Player::Instance()->IsItemUnlocked(item)) << static_cast<int>(item);
    // The quality level is static and outlives this game, so it is set here to keep the low one
    // out of later tests in the same process.
    engine::QualitySettings::SetQualityLevel(2);
}

}  // namespace
}  // namespace KelvoGame::Bubble
