#include "app/sdk/SdkSupportManager.h"

#include "app/sdk/DummyAdImpl.h"

namespace KelvoGame::SdkSupportNS {

SdkSupportManager::SdkSupportManager() : m_adInstance(std::make_unique<DummyAdImpl>()) {}

}  // namespace KelvoGame::SdkSupportNS
