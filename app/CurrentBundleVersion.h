/*
 * Compile-time constants for the bundle's identifier and version; the deleted constructor keeps
 * anyone from creating an instance.
 */
#pragma once
#include <string_view>

namespace KelvoGame::Bubble {

// The build's identity.
struct CurrentBundleVersion {
    CurrentBundleVersion() = delete;

    static constexpr std::string_view bundleIdentifier = "com.kelvo.bubble";
    static constexpr std::string_view version = "1.0.4";
};

}  // namespace KelvoGame::Bubble
