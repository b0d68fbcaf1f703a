#pragma once
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// The app's configuration "DB/AppInfo", read at the first use and kept for the run. The identifiers
// of outside services are placeholders in the shipped file.
struct AppInfo {
    static constexpr std::string_view AssetPath = "DB/AppInfo";

    // Debug configuration: attribution in sandbox mode, every level open at start-up, the first-run
    // test relaxed, the level select focused on level 1.
    bool m_isDebug = false;
    std::string m_android_sorvel_app_Test_key;
    std::string m_android_sorvel_app_rel_key;
    std::string m_android_fb_track_id;
    std::string m_android_umeng_Test_Id1;
    std::string m_android_umeng_Test_Id2;
    std::string m_android_umeng_Release_Id;
    std::string m_android_test_bundleId;
    std::string m_android_release_bundleId;
    std::string m_android_adjustId;  // the attribution service's app token
    std::string m_android_duapps_id;
    std::string m_iOS_Adjust_Id;
    std::string m_iOS_AppId;
    std::string m_iOS_zvAppId;
    std::string m_iOS_zvPubId;
    std::string m_iOS_fbTrackId;
    std::string m_iOS_umengId;

    // Loaded on the first call; a missing or broken asset is logged and reads as the defaults above.
    static AppInfo& Instance();

    const std::string& GetAdjustId() const { return m_android_adjustId; }
};
KELVO_RECORD(AppInfo, m_isDebug, m_android_sorvel_app_Test_key, m_android_sorvel_app_rel_key,
             m_android_fb_track_id, m_android_umeng_Test_Id1, m_android_umeng_Test_Id2,
             m_android_umeng_Release_Id, m_android_test_bundleId, m_android_release_bundleId,
             m_android_adjustId, m_android_duapps_id, m_iOS_Adjust_Id, m_iOS_AppId, m_iOS_zvAppId,
             m_iOS_zvPubId, m_iOS_fbTrackId, m_iOS_umengId)

}  // namespace KelvoGame::Bubble
