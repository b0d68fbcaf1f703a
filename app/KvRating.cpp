#include "app/KvRating.h"

#include "app/sdk/SdkSupportManager.h"

namespace KelvoGame::Bubble {

void KvRating::ShowRating() {
    // Only the Android platform rates; every other one keeps the base's empty body.
    if (SdkSupportNS::SdkSupportManager* sdk = SdkSupportNS::SdkSupportManager::Instance())
        sdk->GetAdInstance().ShowRate();
}

}  // namespace KelvoGame::Bubble
