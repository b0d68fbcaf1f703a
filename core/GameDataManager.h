#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace KelvoGame {

// The game's front to the preferences store: typed values by key name, or by one of the named keys,
// whose preference key is the member's name ("PlayCount", ...). Every Set saves at once, so a kill
// right after it loses nothing.
class GameDataManager : public Singleton<GameDataManager> {
public:
    enum class Keys : int {
        PlayCount = 0,
        LastShowAdPlayCount = 1,
        UnlimitedLifeTime = 2,
        OpenMode = 3,
        LastShowFreeVideoPlayCount = 4,
    };

    GameDataManager();

    int GetInt(std::string_view key, int defaultValue) const;
    int GetInt(Keys key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetInt(Keys key, int value);
    float GetFloat(std::string_view key, float defaultValue) const;
    float GetFloat(Keys key, float defaultValue) const;
    void SetFloat(std::string_view key, float value);
    void SetFloat(Keys key, float value);
    // Stored as an integer: true when it is above 0.
    bool GetBool(std::string_view key, bool defaultValue) const;
    bool GetBool(Keys key, bool defaultValue) const;
    void SetBool(std::string_view key, bool value);
    void SetBool(Keys key, bool value);
    void Save();

private:
    const std::string& KeyName(Keys key) const;

    std::vector<std::string> m_keyNames;  // the names of Keys, in value order
};

}  // namespace KelvoGame
