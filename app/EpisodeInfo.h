#pragma once
#include "app/EpisodeStatus.h"
#include "board/EpisodeDefinition.h"

namespace KelvoGame::Bubble {

// One episode: its header entry and its saved status.
struct EpisodeInfo {
    int m_episodeName = 0;  // position in the episode list + 1
    EpisodeDefinition m_episodeDefinition;
    EpisodeStatus m_episodeStatus;
};

}  // namespace KelvoGame::Bubble
