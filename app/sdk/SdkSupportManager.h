#pragma once
#include <memory>

#include "app/sdk/SdkPlatform.h"
#include "core/Singleton.h"

namespace KelvoGame::SdkSupportNS {

// The front through which the game reaches the Android layer. Until the host bridge exists it owns the
// platform that does nothing.
class SdkSupportManager : public Singleton<SdkSupportManager> {
public:
    SdkSupportManager();

    SdkPlatform& GetAdInstance() const { return *m_adInstance; }

private:
    std::unique_ptr<SdkPlatform> m_adInstance;
};

}  // namespace KelvoGame::SdkSupportNS
