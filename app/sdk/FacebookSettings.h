#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace KelvoGame::Social {

// The social login's settings: the permissions it would ask for. The game has no social login.
class FacebookSettings : public engine::Behaviour {
public:
    std::vector<std::string> m_permissionList;
};

}  // namespace KelvoGame::Social
