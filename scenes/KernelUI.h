#pragma once

namespace KelvoGame::Bubble {

// The kernel's popup manager with the UI camera and the UI container, alive for the whole run, and in
// the container the small popups that every scene may open.
void BuildKernelUI();

}  // namespace KelvoGame::Bubble
