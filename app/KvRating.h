#pragma once

namespace KelvoGame::Bubble {

// The request to rate the app.
class KvRating {
public:
    KvRating() = delete;

    // Asks the Android layer for the store's rating dialog; a build without it does nothing.
    static void ShowRating();
};

}  // namespace KelvoGame::Bubble
