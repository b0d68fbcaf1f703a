#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/LevelManager.h"
#include "app/Player.h"
#include "app/ResourceManager.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/HeadlessWorld.h"

namespace KelvoGame::Bubble {

namespace fs = std::filesystem;

inline fs::path MakeTemporaryFolder(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

inline void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

inline std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The kernel's player-data services on a headless world, started as the app's start-up starts them:
// the catalogues, then the level states over the first frames, then the profile. Restart throws the
// run away (its objects, its services, the preferences in memory) and starts a new world on the same
// saved files, as a new launch of the app would.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override { NewRun(); }

    void TearDown() override {
        m_run.reset();
        engine::AssetFolder::SetRoot({});
        if (!m_assets.empty()) fs::remove_all(m_assets);
    }

    engine::testing::HeadlessWorld& Run() { return *m_run; }
    // The desktop stand-in for the Android layer; tests script its answers.
    engine::DesktopHost& Host() { return dynamic_cast<engine::DesktopHost&>(*engine::HostSystem::Current()); }
    engine::testing::LogCapture& Logs() { return m_run->logs(); }
    fs::path Data(const fs::path& relative) const { return m_run->dataFolder() / relative; }

    // Plays from a copy of the shipped catalogues with this level header (and no level files).
    void UseHeader(const std::string& headerJson) {
        if (m_assets.empty()) {
            m_assets = MakeTemporaryFolder("kelvo-assets");
            const fs::path shipped = fs::path(KELVO_SOURCE_DIR) / "assets/Resources";
            fs::create_directories(m_assets / "Resources");
            for (const char* folder : {"Data", "DB"})
                fs::copy(shipped / folder, m_assets / "Resources" / folder, fs::copy_options::recursive);
        }
        WriteFile(m_assets / "Resources/LevelData/LevelHeader.json", headerJson);
        engine::AssetFolder::SetRoot(m_assets);
    }
    void PutAsset(const fs::path& relative, const std::string& text) {
        WriteFile(m_assets / "Resources" / relative, text);
    }

    // Steps until the level states are loaded; false when they are not within `maxFrames`.
    bool StartLevels(int maxFrames = 20) {
        LevelManager* levels = LevelManager::Instance();
        return Run().StepUntil([levels] { return levels->m_levelInfoIsLoaded; }, maxFrames);
    }
    void StartKernel() {
        ResourceManager::Instance()->Init();
        ASSERT_TRUE(StartLevels());
        Player::Instance()->Init();
    }

    void Quit() { Run().world().NotifyApplicationQuit(); }
    // A new world on a new, empty data folder: another player's first launch.
    void FreshRun() {
        m_run.reset();
        NewRun();
    }
    void Restart() {
        const fs::path kept = MakeTemporaryFolder("kelvo-kept");
        fs::copy(m_run->dataFolder(), kept, fs::copy_options::recursive);
        m_run.reset();
        NewRun();
        fs::copy(kept, m_run->dataFolder(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(kept);
        engine::Preferences::Reload();
    }

private:
    void NewRun() {
        m_run.emplace();
        m_run->world().scenes().Register("KernelScene", [](engine::Scene&) {});
        ASSERT_TRUE(m_run->LoadScene("KernelScene"));
    }

    std::optional<engine::testing::HeadlessWorld> m_run;
    fs::path m_assets;
};

}  // namespace KelvoGame::Bubble
