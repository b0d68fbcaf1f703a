#pragma once
#include <cstdint>
#include <memory>

#include "app/sdk/INativeUserData.h"

namespace KelvoGame::SdkSupportNS {

// The one way to the Android layer's user data, made on first use in each run (each world). Over a
// host (the Android layer, or the desktop host off Android) it reads the host's user-data object;
// without one it knows no life count.
class NativeUserDataWrapper {
public:
    static NativeUserDataWrapper& Instance();

    INativeUserData& m_userData() const { return *_userData; }

private:
    NativeUserDataWrapper();

    static inline std::unique_ptr<NativeUserDataWrapper> _instance;
    static inline std::uint64_t _instanceRun = 0;

    std::unique_ptr<INativeUserData> _userData;
};

}  // namespace KelvoGame::SdkSupportNS
