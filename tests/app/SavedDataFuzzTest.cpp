/*
 * Damages or alters the saved and shipped data of a game with some progress in it, loads the
 * result and checks that nothing beyond the touched file is lost. The fixture plays six levels,
 * launches again and keeps what the disk then holds as the baseline. Four tests put random byte
 * damage into one kind of file each, and the last puts single odd values into well-formed JSON. A
 * case writes the changed text, reloads, checks what was loaded and compares the other files with
 * the baseline.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>

#include "KernelFixture.h"

namespace KelvoGame::Bubble {
namespace {

using Json = engine::JsonRecord::Json;

constexpr int kCasesPerFile = 600;

// Damage of the kinds a crash, a full disk or a bad edit leaves: cut short, bytes changed, bytes added
// or lost, a part repeated, or nothing at all.
std::string Garble(const std::string& text, std::mt19937& random) {
    // Gives an index from 0 to below - 1. Zero is answered apart, since below - 1 would wrap round
    // to the largest size_t.
    const auto pick = [&random](size_t below) {
        return below == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, below - 1)(random);
    };
    const auto anyByte = [&] { return static_cast<char>(pick(256)); };
    std::string garbled = text;
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
        // May equal the length: resize, insert, erase and substr accept that as a position, and
        // the two cases that overwrite a byte test for it first.
        const size_t at = pick(garbled.size() + 1);
        switch (pick(6)) {
            case 0:
                garbled.resize(at);
                break;
            case 1:
                if (at < garbled.size()) garbled[at] = anyByte();
                break;
            case 2:
                garbled.insert(at, 1 + pick(8), anyByte());
                break;
            case 3:
                garbled.erase(at, 1 + pick(16));
                break;
            case 4:
                garbled.insert(at, garbled.substr(pick(garbled.size() + 1), pick(24)));
                break;
            default:
                // These bytes have a meaning in JSON, so the damage can change the structure or a
                // number. The 11 counts the characters of the literal without its closing null.
                if (at < garbled.size()) garbled[at] = "{}[],:\"0-.e"[pick(11)];
                break;
        }
    }
    return pick(50) == 0 ? std::string() : garbled;
}

// Well-formed files with values the game's own never hold: each case puts one odd value in the place
// of one member (or of a whole list or record) of the file.
class OddValues {
public:
    OddValues(const std::string& text, std::uint32_t seed) : m_file(Json::parse(text)), m_random(seed) {
        Collect(m_file, Json::json_pointer());
    }

    std::string Next() {
        const auto pick = [this](size_t below) {
            return std::uniform_int_distribution<size_t>(0, below - 1)(m_random);
        };
        // A fresh copy for each case, so odd values do not pile up and m_file stays as it was
        // parsed.
        Json file = m_file;
        const Json::json_pointer& at = m_places[pick(m_places.size())];
        // kOdd has 16 entries, so this draws 0 to 16, and 16, being past the table, picks the deep
        // nesting.
        const size_t odd = pick(std::size(kOdd) + 1);
        file[at] = odd < std::size(kOdd) ? Json::parse(kOdd[odd]) : Json(kDeepMark);
        std::string text = file.dump();
        // Too deep to build as a value: the nesting goes in as text.
        const std::string mark = Json(kDeepMark).dump();
        // The mark is looked for in its dumped form, quotes included, so what replaces it is a
        // bare array 200000 levels deep and not a string.
        if (const size_t found = text.find(mark); found != std::string::npos)
            text.replace(found, mark.size(), std::string(200000, '[') + std::string(200000, ']'));
        return text;
    }

private:
    static constexpr const char* kDeepMark = "@deep@";
    static constexpr const char* kOdd[] = {
        "2147483648",
        "-2147483649",
        "9223372036854775807",
        "-1",
        "0",
        "1000000",
        "-1000000",
        "1e300",
        "0.5",
        "\"x\"",
        "null",
        "true",
        "[]",
        "{}",
        "[[[[1]]]]",
        "{\"x\": {\"y\": [1, 2]}}",
    };

    // Lists containers as well as the values in them: {"a": [1, 2]} gives /a, /a/0 and /a/1. The
    // root has an empty pointer and is left out, so a case does not replace the whole file.
    void Collect(const Json& node, const Json::json_pointer& at) {
        if (!at.empty()) m_places.push_back(at);
        if (node.is_object()) {
            for (const auto& [key, value] : node.items())
                Collect(value, at / key);
        } else if (node.is_array()) {
            for (size_t i = 0; i < node.size(); ++i)
                Collect(node[i], at / i);
        }
    }

    Json m_file;
    std::mt19937 m_random;
    std::vector<Json::json_pointer> m_places;
};

// What a player has earned in one level: a file that no longer says this has been lost.
using Earned = std::tuple<int, int, int, int>;  // wins, losses, best score, best stars

class SavedDataFuzz : public KernelTest {
protected:
    // Six levels played, the seventh open, coins and a history: files and backups as the game wrote them.
    void SetUp() override {
        KernelTest::SetUp();
        const fs::path shipped = fs::path(KELVO_SOURCE_DIR) / "assets/Resources/LevelData";
        UseHeader(*ReadFile(shipped / "LevelHeader.json"));
        PutAsset("LevelData/Level_3.json", *ReadFile(shipped / "Level_3.json"));
        StartKernel();
        LevelManager& levels = *LevelManager::Instance();
        // Each level is lost once and won once, with a winning score of its own: level 4 is won
        // with 5004 points and 1 + 4 % 3 = 2 stars.
        for (int level = 1; level <= 6; ++level) {
            levels.UpdateLevelStatus(level, GameResultType::Lost, 300, 0);
            levels.UpdateLevelStatus(level, GameResultType::Win, 5000 + level, 1 + level % 3);
            levels.UnLockLevel(level + 1, 0);
            Player::Instance()->m_combatHistory->AddCombatInfo(level, CombatHistory::ResultType::Victory,
                                                               1000);
        }
        Player::Instance()->m_inventory.AddItem(GameItem::Coin, 77);
        Quit();
        Restart();
        StartKernel();
        // Taken after the second launch, so whatever that launch writes belongs to the baseline.
        // The six played levels and the seventh, which was only unlocked, make the seven files.
        m_earned = EarnedByFile();
        m_combat = *ReadFile(Data("CombatInfo.bin"));
        ASSERT_EQ(m_earned.size(), 7u);
    }

    std::map<std::string, Earned> EarnedByFile() {
        std::map<std::string, Earned> earned;
        for (const auto& entry : fs::directory_iterator(Data("LevelStatus"))) {
            // Backups such as LS_4.bin.old have the extension .old and are passed over here.
            if (entry.path().extension() != ".bin") continue;
            // The last argument turns exceptions off, so broken text gives a discarded value and
            // the check on Read is left to report the file by its path.
            const Json json = Json::parse(*ReadFile(entry.path()), nullptr, false);
            LevelItemStatus status;
            EXPECT_TRUE(engine::JsonRecord::Read(json, status)) << entry.path();
            earned[entry.path().filename().string()] = {status.m_winCount, status.m_loseCount,
                                                        status.m_highestScore, status.m_highestStars};
        }
        return earned;
    }

    // The levels read anew, as at a launch; they always finish loading.
    void Reload() {
        LevelManager& levels = *LevelManager::Instance();
        levels.LoadLevelInfo();
        Run().StepFrames(3);
    }

    // Every other file still holds what the player earned.
    void ExpectOthersKept(const std::string& except) {
        // The name in except is dropped only after the whole folder has been read, so the file a
        // test damaged must be readable again by now too; only its numbers are free to differ. An
        // empty name matches no file and leaves nothing out.
        std::map<std::string, Earned> earned = EarnedByFile();
        std::map<std::string, Earned> expected = m_earned;
        earned.erase(except);
        expected.erase(except);
        EXPECT_EQ(earned, expected);
        EXPECT_EQ(ReadFile(Data("CombatInfo.bin")), m_combat);
    }

    std::map<std::string, Earned> m_earned;
    std::string m_combat;
};

TEST_F(SavedDataFuzz, DamagedLevelHeader) {
    // A fixed seed gives the same cases on each run of the same build, so the case number in a
    // failure is enough to find it again. Each case garbles the shipped text and not the result of
    // the case before.
    std::mt19937 random(1);
    const std::string header =
        *ReadFile(fs::path(KELVO_SOURCE_DIR) / "assets/Resources/LevelData/LevelHeader.json");
    for (int i = 0; i < kCasesPerFile; ++i) {
        PutAsset("LevelData/LevelHeader.json", Garble(header, random));
        Reload();
        const LevelManager& levels = *LevelManager::Instance();
        // A header too damaged to load is accepted, but one that loads must keep the last open
        // level within the levels there are.
        if (levels.m_levelInfoIsLoaded) {
            EXPECT_GE(levels.m_lastUnlockLevelName, 1);
            EXPECT_LE(levels.m_lastUnlockLevelName, levels.GetLastLevelName());
        }
        ExpectOthersKept("");
        if (HasFailure()) FAIL() << "case " << i;
    }
}

TEST_F(SavedDataFuzz, DamagedLevelFile) {
    std::mt19937 random(2);
    const std::string level =
        *ReadFile(fs::path(KELVO_SOURCE_DIR) / "assets/Resources/LevelData/Level_3.json");
    for (int i = 0; i < kCasesPerFile; ++i) {
        PutAsset("LevelData/Level_3.json", Garble(level, random));
        const std::shared_ptr<LevelItemFullDefinition> loaded = LevelManager::Instance()->LoadLevel(3);
        // Getting no level is accepted for a damaged file, but a level that is returned must still
        // be number 3.
        if (loaded) {
            EXPECT_EQ(loaded->m_levelName, 3);
        }
        ExpectOthersKept("");
        if (HasFailure()) FAIL() << "case " << i;
    }
}

TEST_F(SavedDataFuzz, DamagedStatusFile) {
    std::mt19937 random(3);
    const fs::path file = Data("LevelStatus/LS_4.bin");
    const fs::path backup = Data("LevelStatus/LS_4.bin.old");
    const std::string main = *ReadFile(file);
    const std::string old = *ReadFile(backup);
    for (int i = 0; i < kCasesPerFile; ++i) {
        WriteFile(file, Garble(main, random));
        // The backup is damaged in every third case, and the main file is removed, once written,
        // in every seventh. In cases 0, 21, 42 and so on both happen, so no copy known to be
        // intact is left.
        if (i % 3 == 0) WriteFile(backup, Garble(old, random));
        if (i % 7 == 0) fs::remove(file);
        Reload();
        ASSERT_TRUE(LevelManager::Instance()->m_levelInfoIsLoaded) << "case " << i;
        const LevelItemStatus& status = *LevelManager::Instance()->GetLevelStatus(4);
        // The set-up opened levels up to 7, so level 4 has to be open even when neither copy of
        // its file can be read. Its score and counts may be gone by then, so they are not
        // compared.
        EXPECT_TRUE(status.m_isUnlocked) << "below the last open level";
        EXPECT_LE(status.m_highestStars, 3);
        ExpectOthersKept("LS_4.bin");
        if (HasFailure()) FAIL() << "case " << i;
        WriteFile(file, main);
        // The next case may leave the backup alone: without this line, case 1 would run with the
        // backup garbled in case 0.
        WriteFile(backup, old);
    }
}

TEST_F(SavedDataFuzz, DamagedPreferences) {
    std::mt19937 random(4);
    const fs::path file = Data("preferences.json");
    const std::string preferences = *ReadFile(file);
    for (int i = 0; i < kCasesPerFile; ++i) {
        WriteFile(file, Garble(preferences, random));
        engine::Preferences::Reload();
        Player::Instance()->Init();
        EXPECT_FALSE(Player::Instance()->m_isFirstTimePlay);
        EXPECT_GE(Player::Instance()->m_inventory.GetItemCount(GameItem::Coin), 0);
        ExpectOthersKept("");
        if (HasFailure()) FAIL() << "case " << i;
        WriteFile(file, preferences);
    }
    // The last pass restored the file, but memory still holds what the last garbled text gave.
    // Reloading shows that the intact file yields the full count again, with no further Init.
    engine::Preferences::Reload();
    EXPECT_EQ(Player::Instance()->m_inventory.GetItemCount(GameItem::Coin), 377);
}

TEST_F(SavedDataFuzz, OddValuesInWellFormedFiles) {
    const fs::path assets = fs::path(KELVO_SOURCE_DIR) / "assets/Resources";
    const std::string header = *ReadFile(assets / "LevelData/LevelHeader.json");
    const std::string level = *ReadFile(assets / "LevelData/Level_3.json");
    const fs::path statusFile = Data("LevelStatus/LS_4.bin");
    const std::string status = *ReadFile(statusFile);
    const fs::path preferencesFile = Data("preferences.json");
    const std::string preferences = *ReadFile(preferencesFile);
    // For each file, how to put a changed text in place and load it, and how to put the original
    // back. The lambdas refer to the strings and paths above, which must outlive the table.
    const struct {
        const char* file;
        std::string text;
        std::function<void(const std::string& odd)> use;
        std::function<void()> restore;
    } files[] = {
        {"the level header", header,
         [&](const std::string& odd) {
             PutAsset("LevelData/LevelHeader.json", odd);
             Reload();
         },
         [&] { PutAsset("LevelData/LevelHeader.json", header); }},
        {"a level", level,
         [&](const std::string& odd) {
             PutAsset("LevelData/Level_3.json", odd);
             if (auto loaded = LevelManager::Instance()->LoadLevel(3)) {
                 EXPECT_EQ(loaded->m_levelName, 3);
             }
         },
         [&] { PutAsset("LevelData/Level_3.json", level); }},
        {"the sale catalogue", *ReadFile(assets / "Data/SaleItemInfo.json"),
         [&](const std::string& odd) {
             PutAsset("Data/SaleItemInfo.json", odd);
             if (std::unique_ptr<SaleItemInfo> sales = SaleItemInfo::Load()) {
                 EXPECT_FALSE(sales->GetItemList().empty());
             }
         },
         [] {}},
        {"a status file", status,
         [&](const std::string& odd) {
             WriteFile(statusFile, odd);
             Reload();
             // In a lambda this returns from the lambda alone; the HasFailure check in the loop
             // below is what ends the test.
             ASSERT_TRUE(LevelManager::Instance()->m_levelInfoIsLoaded);
             const LevelItemStatus& read = *LevelManager::Instance()->GetLevelStatus(4);
             EXPECT_TRUE(read.m_isUnlocked);
             EXPECT_GE(read.m_highestStars, 0);
             EXPECT_LE(read.m_highestStars, 3);
         },
         [&] { WriteFile(statusFile, status); }},
        {"the preferences", preferences,
         [&](const std::string& odd) {
             WriteFile(preferencesFile, odd);
             engine::Preferences::Reload();
             Player::Instance()->Init();
             EXPECT_FALSE(Player::Instance()->m_isFirstTimePlay);
             EXPECT_GE(Player::Instance()->m_inventory.GetItemCount(GameItem::Coin), 0);
         },
         [&] { WriteFile(preferencesFile, preferences); }},
    };
    std::uint32_t seed = 10;
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        // The seeds run from 11 to 15, one for each file, so a file appended to the table leaves
        // the cases of the others as they are.
        OddValues odd(f.text, ++seed);
        for (int i = 0; i < kCasesPerFile / 3; ++i) {
            f.use(odd.Next());
            // Made a std::string so that the text is compared and not two pointers.
            ExpectOthersKept(f.file == std::string("a status file") ? "LS_4.bin" : "");
            if (HasFailure()) FAIL() << "case " << i;
            f.restore();
        }
    }
    engine::Preferences::Reload();
    EXPECT_EQ(Player::Instance()->m_inventory.GetItemCount(GameItem::Coin), 377);
}

}  // namespace
}  // namespace KelvoGame::Bubble
