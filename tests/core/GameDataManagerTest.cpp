/*
 * Checks that typed values written through the manager land in the preferences under the expected
 * names, read back with the right defaults and survive a reload. Keys come as enum members or as
 * strings, and both forms must reach the same entry.
 */
#include "core/GameDataManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/storage/Preferences.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

using engine::Preferences;
using Keys = GameDataManager::Keys;

class GameData : public engine::testing::WorldTest {
protected:
    GameDataManager& data = *engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();

    // What is left after the app is killed: only what reached the disk.
    static void KillApp() { Preferences::Reload(); }
};

TEST_F(GameData, NamedKeysAreStoredUnderTheirMemberNames) {
    const struct {
        Keys key;
        const char* name;
    } keys[] = {
        {Keys::PlayCount, "PlayCount"},
        {Keys::LastShowAdPlayCount, "LastShowAdPlayCount"},
        {Keys::UnlimitedLifeTime, "UnlimitedLifeTime"},
        {Keys::OpenMode, "OpenMode"},
        {Keys::LastShowFreeVideoPlayCount, "LastShowFreeVideoPlayCount"},
    };
    // The keys get 11 to 15 in turn, so a value left by an earlier key cannot pass for the current
    // one.
    int value = 10;
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        data.SetInt(k.key, ++value);
        EXPECT_EQ(Preferences::GetInt(k.name), value);
        EXPECT_EQ(data.GetInt(k.name, 0), value);
    }
    data.SetFloat(Keys::UnlimitedLifeTime, 90.5f);
    EXPECT_EQ(data.GetFloat("UnlimitedLifeTime", 0.0f), 90.5f);
    // Replaces the 14 stored by the loop. The default of -1 tells a stored 0 from a missing entry.
    data.SetBool(Keys::OpenMode, false);
    EXPECT_EQ(Preferences::GetInt("OpenMode", -1), 0);
}

// For stored values the default is the opposite of the expected answer, so a result taken from the
// default would fail.
TEST_F(GameData, FlagIsAnIntegerAboveZero) {
    const struct {
        const char* name;
        std::optional<int> stored;
        bool defaultValue;
        bool read;
    } cases[] = {
        {"2", 2, false, true},
        {"1", 1, false, true},
        {"0", 0, true, false},
        {"-1", -1, true, false},
        {"absent, default true", std::nullopt, true, true},
        {"absent, default false", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the absent cases would read the -1 stored just before them.
        Preferences::DeleteKey("Flag");
        if (c.stored) Preferences::SetInt("Flag", *c.stored);
        EXPECT_EQ(data.GetBool("Flag", c.defaultValue), c.read);
    }
    EXPECT_EQ(data.GetInt(Keys::PlayCount, 7), 7);
}

// No explicit save comes before the reload, so each setter has to write through by itself.
TEST_F(GameData, EveryValueReachesTheDiskAtOnce) {
    data.SetFloat(Keys::UnlimitedLifeTime, 30.0f);
    data.SetBool("SoundMute", true);
    data.SetInt(Keys::PlayCount, 4);
    KillApp();
    EXPECT_EQ(data.GetFloat(Keys::UnlimitedLifeTime, -1.0f), 30.0f);
    EXPECT_TRUE(data.GetBool("SoundMute", false));
    EXPECT_EQ(data.GetInt(Keys::PlayCount, 0), 4);
}

}  // namespace
}  // namespace KelvoGame
