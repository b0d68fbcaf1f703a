/*
 * Forwards a login request to the Android advert class through AndroidUtility, which returns no
 * answer.
 */
#include "app/sdk/FacebookManager.h"

#include "app/sdk/AndroidAdImpl.h"
#include "app/sdk/AndroidUtility.h"

namespace KelvoGame::Social {

void FacebookManager::Login() {
    SdkSupportNS::AndroidUtility::CallStatic(SdkSupportNS::AndroidAdImpl::HostClassName, "facebookLogin");
}

}  // namespace KelvoGame::Social
