#pragma once

namespace KelvoGame::Bubble {

// The kernel's popup manager with the UI camera and the UI container, alive for the whole run.
void BuildKernelUI();

}  // namespace KelvoGame::Bubble
