/*
 * Steps the shown generators after a missed move and spawns regular bubbles for those that become
 * ready. Handle walks the generators once and only counts the ready ones; the spawning then runs
 * as a single batch, so they share one shuffled set of empty cells and one list of colours. The
 * working lists are borrowed from ListPool and handed back before each method ends, so no
 * reference to them may be kept.
 */
#include "rules/handler/GeneratorHandler.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityGeneratorExtensions.h"
#include "board/BubbleFinder.h"
#include "board/BubbleManager.h"
#include "core/CachedComponent.h"
#include "core/ListPool.h"
#include "engine/geometry/Shuffle.h"
#include "engine/runtime/Random.h"
#include "rules/BubbleShooterManager.h"

namespace KelvoGame::Bubble::Play {

void GeneratorHandler::OnFirstEnable() {
    PerMoveHandler::OnFirstEnable();
    m_bubbleFinder = FindObjectOfType<BubbleFinder>();
    m_bubbleManager = CachedComponent<BubbleManager>::Instance();
}

void GeneratorHandler::Handle() {
    const List<BubbleEntity*>* generators = VisibleBubbles(BubbleType::GeneratorBubble);
    if (!generators || generators->empty() || !IsMissedMove()) return;
    // A copy: the step repaints, and nothing it calls may change the list under the walk.
    List<BubbleEntity*>* stepping = ListPool<BubbleEntity*>::Get();
    stepping->assign(generators->begin(), generators->end());
    int ready = 0;
    for (BubbleEntity* generator : *stepping) {
        BubbleEntityGeneratorExtensions::GeneratorGoToNextState(*generator);
        // Tested after the step, so a generator counts in the very move that brings it to State3.
        ready += generator->m_generatorState == BubbleEntity::GeneratorState::State3 ? 1 : 0;
    }
    ListPool<BubbleEntity*>::Release(stepping);
    if (ready > 0) GenerateRegularBubbleInEmptyGrid(ready);
}

void GeneratorHandler::GenerateRegularBubbleInEmptyGrid(int count) {
    BubbleFinder* finder = m_bubbleFinder.get();
    BubbleManager* manager = m_bubbleManager.get();
    const BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance();
    // Checked before any list is taken from the pool, so this return has nothing to release.
    if (!finder || !manager || !shooter) return;
    List<HexPoint>* cells = ListPool<HexPoint>::Get();
    List<BubbleColor::Color>* colors = ListPool<BubbleColor::Color>::Get();
    finder->FindEmptyGrid(kCellsLookedAtPerGenerator * count, true, *cells);
    if (!cells->empty()) shooter->GetPossibleColor(*colors);
    if (!cells->empty() && !colors->empty()) {
        engine::Shuffle(*cells);
        // With count 2 the finder is passed 12 and at most 6 bubbles spawn; had it found only 4
        // cells, 4 would. Because of the shuffle, the cells used are a random pick from those
        // found.
        const std::size_t spawned =
            std::min(static_cast<std::size_t>(kBubblesPerGenerator * count), cells->size());
        for (std::size_t i = 0; i < spawned; ++i) {
            // Each bubble draws its own colour, so one batch can mix colours or repeat one.
            const auto color = (*colors)[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(colors->size())))];
            manager->SpawnVisibleBubbleAtGrid((*cells)[i], BubbleType::RegularBubble, color,
                                              BubbleAttrFlagType::None);
        }
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlaySound(Audio::SfxSoundType::Sfx_Generate_Bubble);
    }
    ListPool<BubbleColor::Color>::Release(colors);
    ListPool<HexPoint>::Release(cells);
}

}  // namespace KelvoGame::Bubble::Play
