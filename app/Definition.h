#pragma once

namespace KelvoGame::Bubble {

// Fixed names the app shell and the framework share.
class Definition {
public:
    Definition() = delete;

    // The first scene the app opens; its root objects are made persistent at start-up.
    static constexpr const char* KernelSceneName = "KernelScene";
};

}  // namespace KelvoGame::Bubble
