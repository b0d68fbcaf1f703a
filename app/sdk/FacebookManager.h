#pragma once
#include "app/sdk/FacebookSettings.h"
#include "core/Singleton.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Social {

// The social-login service, kept so the kernel scene can carry it; the game has no social login, so
// it logs nobody in and never raises its event.
class FacebookManager : public Singleton<FacebookManager> {
public:
    engine::Ref<FacebookSettings> m_settings;
    engine::Event<bool> m_onFaceBookLoginEvent;  // logged in or not

    // Hands the request to the Android layer (on the desktop, its stand-in logs it); no answer comes.
    void Login();
};

}  // namespace KelvoGame::Social
