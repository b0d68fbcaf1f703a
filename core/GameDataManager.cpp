#include "core/GameDataManager.h"

#include <cstddef>

#include "core/EnumNameTable.h"
#include "engine/storage/Preferences.h"

namespace KelvoGame {
namespace {

using engine::Preferences;
using Keys = GameDataManager::Keys;

constexpr EnumName<Keys> kKeyMembers[] = {
    {Keys::PlayCount, "PlayCount"},
    {Keys::LastShowAdPlayCount, "LastShowAdPlayCount"},
    {Keys::UnlimitedLifeTime, "UnlimitedLifeTime"},
    {Keys::OpenMode, "OpenMode"},
    {Keys::LastShowFreeVideoPlayCount, "LastShowFreeVideoPlayCount"},
};

}  // namespace

GameDataManager::GameDataManager() {
    for (const EnumName<Keys>& member : kKeyMembers)
        m_keyNames.emplace_back(member.name);
}

const std::string& GameDataManager::KeyName(Keys key) const {
    return m_keyNames.at(static_cast<std::size_t>(key));
}

int GameDataManager::GetInt(std::string_view key, int defaultValue) const {
    return Preferences::GetInt(key, defaultValue);
}
int GameDataManager::GetInt(Keys key, int defaultValue) const {
    return GetInt(KeyName(key), defaultValue);
}

void GameDataManager::SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}
void GameDataManager::SetInt(Keys key, int value) {
    SetInt(KeyName(key), value);
}

float GameDataManager::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences::GetFloat(key, defaultValue);
}
float GameDataManager::GetFloat(Keys key, float defaultValue) const {
    return GetFloat(KeyName(key), defaultValue);
}

void GameDataManager::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Save();
}
void GameDataManager::SetFloat(Keys key, float value) {
    SetFloat(KeyName(key), value);
}

bool GameDataManager::GetBool(std::string_view key, bool defaultValue) const {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) > 0;
}
bool GameDataManager::GetBool(Keys key, bool defaultValue) const {
    return GetBool(KeyName(key), defaultValue);
}

void GameDataManager::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}
void GameDataManager::SetBool(Keys key, bool value) {
    SetBool(KeyName(key), value);
}

void GameDataManager::Save() {
    Preferences::Save();
}

}  // namespace KelvoGame
