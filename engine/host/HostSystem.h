#pragma once
#include <memory>

#include "engine/host/Host.h"
#include "engine/runtime/WorldSystem.h"

namespace engine {

// Brings the host into the frame loop: at the start of each frame the host advances by the frame's
// real time, then its messages go, in order, to the scene objects they name, by SendMessage with
// their text; a focus change of the app goes to every behaviour's OnApplicationFocus. A message that
// names no object, no handler or nothing sensible is logged and dropped.
// The host is the desktop stand-in until another is set.
class HostSystem : public WorldSystem {
public:
    HostSystem();

    void SetHost(std::unique_ptr<Host> host) { m_host = std::move(host); }
    Host& host() { return *m_host; }
    // The current world's host; null when the world has no host system.
    static Host* Current();

    void OnHostMessages() override;

private:
    void Deliver(const HostMessage& message);

    std::unique_ptr<Host> m_host;
};

}  // namespace engine
