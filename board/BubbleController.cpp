/*
 * Runs the life of bubbles of one kind: fills in their records, gives them graphics, keeps the
 * tracker and match keys in step with cell, colour and attributes, and sends them flying, falling
 * or back to the pools. What belongs to a bubble lives in the record and graphic passed in; the
 * controller keeps cached managers, a list of visible bubbles and two queues of pending returns. A
 * shot goes from Shoot to OnShootFinish, and the board bubble made from it then goes through
 * OnAttachPlayerBubbleStart and OnAttachPlayerBubbleFinish, which destroys the shot. A fall goes
 * from OnBubbleHang through FallRefusal to Fall. DestroyBubble and RemoveBubbleGraphic merely
 * queue what they retire, and the ReturnToPools routine gives it back in a later frame.
 */
#include "board/BubbleController.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "board/BubbleAnchor.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleLayer.h"
#include "board/BubbleManager.h"
#include "board/BubbleMatchKey.h"
#include "board/BubbleTracker.h"
#include "board/BubbleUtility.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayResource.h"
#include "board/GridSpaceContainer.h"
#include "board/GridSpaceDef.h"
#include "board/GridSpaceVisibilityManager.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "presentation/SpineEntity.h"
#include "presentation/TailParticle.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/StandardBubbleAmmoMovement.h"

namespace KelvoGame::Bubble {
namespace {

using Attr = BubbleAttrFlagType;

// A graphic given back 0.001 s after its removal, at the end of a frame.
constexpr float kGraphicReturnDelay = 0.001f;
constexpr float kMergeScrollHold = 0.1f;  // seconds the board may not scroll while a shot merges

// The order in which one look of the overlay is chosen when several attributes are set.
constexpr Attr kLookOrder[] = {Attr::Ice,    Attr::Cloud, Attr::Punishment,
                               Attr::Shield, Attr::Tint,  Attr::AttachedAnimal};

// The layer goes on the collider's own object; a graphic without one is left as it is.
void SetLayer(BubbleGraphic& graphic, int layer) {
    if (graphic.m_colliderObject) graphic.m_colliderObject->SetLayer(layer);
}

}  // namespace

// The first enable looks up the managers and makes the trail pool; later enables skip that and
// just see that the return routine is running.
void BubbleController::OnEnable() {
    if (!m_enabledOnce) {
        m_enabledOnce = true;
        m_bubbleManager = CachedComponent<BubbleManager>::Instance();
        m_gameLevel = CachedComponent<GameLevel>::Instance();
        m_gridSpaceUIVisibilityManager = CachedComponent<GridSpaceVisibilityManager>::Instance();
        m_bubbleFactory = CachedComponent<GameFactory>::Instance();
        m_bubbleTracker = CachedComponent<BubbleTracker>::Instance();
        if (m_tailParticleTemplate)
            PoolExtensions::CreatePool(m_tailParticleTemplate.get(),
                                       _bubbleType == BubbleType::RegularBubble ? 3 : 1, 2);
    }
    // Stopped with the object when it was deactivated; the returns still waiting go out with the next run.
    if (!m_returnRoutine.IsRunning()) m_returnRoutine = StartRoutine(ReturnToPools());
}

BubbleEntity& BubbleController::CreateBubbleEntity(BubbleEntity& record, BubbleColor::Color color,
                                                   BubbleAttrFlagType flags) {
    // Read before InitWith, so the cell the record pointed to is known whatever the reset does to
    // it. That cell's key is refreshed last, once colour and flags are in place.
    GridSpaceDef* was = record.m_gridSpace;
    record.InitWith(this);
    record.m_bubbleColor = color;
    record.SetAttrFlag(static_cast<std::uint32_t>(flags));
    BubbleMatchKey::Refresh(was);
    return record;
}

// --- Board bookkeeping -------------------------------------------------------------------------------

void BubbleController::OnAttachedToBoard(BubbleEntity& bubble, GridSpaceContainer& cell) {
    bubble.m_isAttachedToGrid = true;
    bubble.m_gridSpace = cell.m_gridSpace;
    BubbleMatchKey::Refresh(bubble);
    BubbleTracker* tracker = m_bubbleTracker.get();
    if (!tracker) return;
    // Attributes set before the bubble reached the board are registered here, because AddAttr
    // tells the tracker nothing about a bubble that is not attached.
    if (bubble.HasAttr(Attr::Ice)) tracker->AddIceBubble(bubble);
    if (bubble.HasAttr(Attr::AttachedAnimal)) tracker->AddAnimalBubble(bubble);
}

// Undoes the attachment in a fixed order: the visible list first, while the bubble still knows its
// cell, then the links between cell and bubble, then the match key, collider and tracker lists.
void BubbleController::OnDetachFromBoard(BubbleEntity& bubble) {
    bubble.m_isAttachedToGrid = false;
    // IsGroupHead reads m_gridSpace, so this has to run before that pointer is cleared below. A
    // bubble that went out of view earlier has already left the list, hence a miss is not
    // reported.
    if (m_recordVisibleBubble && IsGroupHead(bubble) && bubble.m_bubbleGraphic) RemoveVisible(bubble, false);
    GridSpaceDef* record = bubble.m_gridSpace;
    if (record) record->m_gridSpaceUI = nullptr;
    bubble.m_gridSpace = nullptr;
    // Refreshed through the saved cell, since the bubble no longer points to it.
    BubbleMatchKey::Refresh(record);
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) graphic->EnableCollider(false);
    if (BubbleTracker* tracker = m_bubbleTracker.get()) {
        // Both removals are asked for without looking at the attribute bits, so a bubble whose
        // bits changed earlier is covered too.
        tracker->RemoveIceBubble(bubble);
        tracker->RemoveAnimalBubble(bubble);
    }
}

// The board manager does the actual work. For a bubble that is not attached this does nothing, so
// callers need not check first.
void BubbleController::DetachFromBoard(BubbleEntity& bubble) {
    if (!bubble.m_isAttachedToGrid) return;
    if (BubbleManager* manager = m_bubbleManager.get()) manager->DetachBubbleFromBoard(bubble);
}

// The cell object wins over the graphic when the bubble has both. With neither, an error is logged
// and null comes back, which the caller has to handle.
engine::Transform* BubbleController::GetRootTransform(BubbleEntity& bubble) {
    if (GridSpaceContainer* cell = bubble.m_gridSpaceUI()) return cell->transform();
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) return graphic->transform();
    engine::Log::Error("GetTransform null");
    return nullptr;
}

// --- Graphic -----------------------------------------------------------------------------------------

void BubbleController::CreateBubbleGraphic(BubbleEntity& bubble) {
    // A bubble keeps the graphic it has, so a repeated call neither leaks one nor replaces it.
    if (bubble.m_bubbleGraphic) return;
    GameFactory* factory = m_bubbleFactory.get();
    BubbleGraphic* graphic = factory ? factory->CreateBubbleGraphic(bubble) : nullptr;
    if (!graphic) return;
    graphic->Init();
    if (engine::Transform* root = graphic->m_rootObjectTr.get()) {
        // Without a level the graphic keeps its natural size, scale 1.
        const float scale = m_gameLevel ? m_gameLevel->m_curBubbleScale() : 1.0f;
        root->SetLocalScale({scale, scale, scale});
    }
    // Must be set before the calls below: PaintBubble and UpdateBubbleGraphicFromAttr fetch the
    // graphic from the bubble and return at once when it has none.
    bubble.m_bubbleGraphic = graphic;
    BubbleMatchKey::Refresh(bubble);
    graphic->AttachEntity(&bubble);
    PaintBubble(bubble);
    UpdateBubbleGraphicFromAttr(bubble);
}

// The bubble lets go of its graphic at once, while the graphic itself waits in a queue. From here
// on the bubble counts as having none and may be given a new one.
void BubbleController::RemoveBubbleGraphic(BubbleEntity& bubble) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    bubble.m_bubbleGraphic = nullptr;
    BubbleMatchKey::Refresh(bubble);
    if (!graphic) return;
    graphic->DetachEntity();
    graphic->DestroyBubble();
    // Entries are appended as time goes on, so the queue is ordered by frame and by due time, and
    // ReturnToPools can stop at the first one not yet due. Removed in frame 10 at 2.000 s, a
    // graphic is due from 2.001 s, but not before frame 11.
    m_pendingGraphics.push_back(
        {graphic, engine::Time::frameCount(), engine::Time::time() + kGraphicReturnDelay});
}

void BubbleController::PaintBubble(BubbleEntity& bubble) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    if (!graphic) return;
    // Listeners run before the graphic's own OnPaint, so what they set up is there when it paints.
    m_onPaintBubbleEvent(&bubble);
    graphic->OnPaint();
}

// Changes the colour in the record, the match key and the tracker first, then tells listeners and
// the graphic, so both find the new colour already in place. Setting the colour it already has
// raises no event.
void BubbleController::ChangeColor(BubbleEntity& bubble, BubbleColor::Color color, bool withAnimation) {
    if (bubble.m_bubbleColor == color) return;
    BubbleTracker* tracker = m_bubbleTracker.get();
    // A bubble that is in no tracker list stays out of it: a colour change must not start counting
    // a bubble that was not counted before.
    const bool tracked = tracker && _bubbleType == BubbleType::RegularBubble && bubble.m_trackerNode.Owner();
    // Taken out and put back, so the tracker counts it under its new colour and may announce that the old
    // one ran out.
    if (tracked) tracker->RemoveBubbleFromStockmap(bubble);
    bubble.m_bubbleColor = color;
    BubbleMatchKey::Refresh(bubble);
    if (tracked) tracker->AddBubbleToStockmap(bubble);
    m_onBubbleColorChangedEvent(&bubble, color, withAnimation);
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) graphic->OnChangeColor(color, withAnimation);
}

void BubbleController::PlayIdleAnimation(BubbleEntity& bubble) {
    if (bubble.m_bubbleGraphic) m_ctlPlayIdleAnimationEvent(&bubble);
}

void BubbleController::StopIdleAnimation(BubbleEntity& bubble) {
    if (bubble.m_bubbleGraphic) m_ctlStopIdleAnimationEvent(&bubble);
}

void BubbleController::OnAttachedAndVisiblityBecameVisible(BubbleEntity& bubble) {
    // A group of cells is counted once, through its head. The event below is raised for the other
    // cells as well.
    if (m_recordVisibleBubble && IsGroupHead(bubble)) {
        m_visibleBubbleList.push_back(&bubble);
        engine::Log::Info("Visible ", BubbleType::TypeToName(_bubbleType),
                          " count = ", m_visibleBubbleList.size());
    }
    m_onBecameVisibleEvent(&bubble);
}

void BubbleController::OnAttachedAndVisibilityBecameInvisible(BubbleEntity& bubble) {
    if (m_recordVisibleBubble && IsGroupHead(bubble)) {
        // Here the bubble is expected to be in the list, so a miss is logged, unlike on detaching.
        RemoveVisible(bubble, true);
        engine::Log::Info("Visible ", BubbleType::TypeToName(_bubbleType),
                          " count = ", m_visibleBubbleList.size());
    }
    m_onBecameInvisibleEvent(&bubble);
}

// One physics step for one bubble: keeps its graphic upright, then moves the spring of its cell.
void BubbleController::Tick(BubbleEntity& bubble, float dt) {
    // Only when the board has turned it: a transform written every step would make the physics place
    // its collider again every step. One that has not changed since it was last found upright still is.
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) {
        engine::Transform* graphicTr = graphic->transform();
        const std::uint64_t version = graphicTr->version();
        // A changed version means the transform was written since it was last found upright. Say
        // version 7 is found turned: the rotation is reset, the next step finds the graphic
        // upright and stores its version, and the steps after that skip the work until something
        // writes it again.
        if (version != graphic->m_uprightVersion) {
            if (graphicTr->rotation() == engine::Quaternion::identity()) {
                graphic->m_uprightVersion = version;
            } else {
                graphicTr->SetRotation(engine::Quaternion::identity());
            }
        }
    }
    // The spring belongs to the cell object, so a bubble without a shown cell has none to step.
    // OnAttachPlayerBubbleStart disables it for the length of a merge, and it then stands still.
    const GridSpaceContainer* cell = bubble.m_gridSpaceUI();
    BubbleAnchor* anchor = cell ? cell->m_bubbleAnchor() : nullptr;
    if (anchor && anchor->enabled()) anchor->Tick(dt);
}

void BubbleController::RemoveVisible(BubbleEntity& bubble, bool reportMissing) {
    const auto found = std::find(m_visibleBubbleList.begin(), m_visibleBubbleList.end(), &bubble);
    if (found != m_visibleBubbleList.end()) {
        m_visibleBubbleList.erase(found);
    } else if (reportMissing) {
        engine::Log::Error("error to remove bubble");
    }
}

// False for a bubble without a cell, so callers have to ask before the cell link is cleared.
bool BubbleController::IsGroupHead(const BubbleEntity& bubble) const {
    return bubble.m_gridSpace && bubble.m_gridSpace->IsGroupHead();
}

// --- Attribute overlay -------------------------------------------------------------------------------

void BubbleController::UpdateBubbleGraphicFromAttr(BubbleEntity& bubble) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    if (!graphic || !graphic->m_spriteRenderer_2) return;
    // The old look is cleared first, so a bubble with no attribute left ends with the overlay off.
    ClearOverlay(*graphic);
    // The first attribute in kLookOrder that is set wins, not the lowest bit. Flags of 12, Tint
    // (4) and Shield (8), show the shield, because Shield stands before Tint in that order.
    for (Attr look : kLookOrder) {
        if (bubble.HasAttr(look)) {
            ShowOverlay(*graphic, look);
            return;
        }
    }
}

void BubbleController::ShowMainSprite(BubbleGraphic& graphic, bool show) {
    if (graphic.m_spriteRenderer_1) graphic.m_spriteRenderer_1->SetEnabled(show);
}

// Leaves the main sprite as it is: UnFreeze and Uncover switch it on again themselves.
void BubbleController::ClearOverlay(BubbleGraphic& graphic) {
    engine::SpriteRenderer* overlay = graphic.m_spriteRenderer_2.get();
    if (!overlay) return;
    overlay->SetEnabled(false);
    overlay->SetSprite(nullptr);
}

// Shows the sprite of one look. It does not check that the bubble has the attribute or that a
// stronger look is set; that choice is the caller's.
void BubbleController::ShowOverlay(BubbleGraphic& graphic, BubbleAttrFlagType look) {
    engine::SpriteRenderer* overlay = graphic.m_spriteRenderer_2.get();
    if (!overlay) return;
    const GameFactory* factory = m_bubbleFactory.get();
    const GamePlayResource* resource = factory ? factory->m_resource.get() : nullptr;
    std::shared_ptr<engine::Sprite> sprite;
    if (resource) {
        switch (look) {
            case Attr::Ice:
                sprite = resource->m_iceBubbleSprite;
                break;
            case Attr::Cloud:
                sprite = resource->m_coverBubbleSprite;
                break;
            case Attr::Punishment:
                sprite = resource->m_punishmentSprite;
                break;
            case Attr::Shield:
                sprite = resource->m_shieldSprite;
                break;
            case Attr::Tint:
                sprite = resource->m_tintSprite;
                break;
            default:
                // AttachedAnimal ends up here, as the one look in kLookOrder without a case of its
                // own. A look added to that order needs its own case, or it would show the animal
                // sprite.
                sprite = resource->m_attachedAnimalSprite;
                break;
        }
    }
    // Ice and cloud hide the bubble under them; the other looks sit over it.
    if (look == Attr::Ice || look == Attr::Cloud) {
        ShowMainSprite(graphic, false);
    } else {
        // Resets the size, so that a scale left on the overlay earlier does not carry over to this
        // look.
        overlay->transform()->SetLocalScale(engine::Vector3::one());
    }
    overlay->SetSprite(std::move(sprite));
    overlay->SetEnabled(true);
}

// Sets the bit, then refreshes the match key from the new attribute word. Adding a bit that is
// already set changes nothing, so the tracker is not told twice.
void BubbleController::AddAttr(BubbleEntity& bubble, BubbleAttrFlagType bit) {
    if (bubble.HasAttr(bit)) return;
    bubble.AddAttrFlag(bit);
    BubbleMatchKey::Refresh(bubble);
    BubbleTracker* tracker = m_bubbleTracker.get();
    // A bubble not yet on the board is left out of the tracker's lists; OnAttachedToBoard enters
    // it when it arrives.
    if (!tracker || !bubble.m_isAttachedToGrid) return;
    if (bit == Attr::AttachedAnimal) tracker->AddAnimalBubble(bubble);
    if (bit == Attr::Ice) tracker->AddIceBubble(bubble);
}

// The reverse of AddAttr, except that the tracker is told whether or not the bubble is attached.
void BubbleController::RemoveAttr(BubbleEntity& bubble, BubbleAttrFlagType bit) {
    if (!bubble.HasAttr(bit)) return;
    bubble.RemoveAttrFlag(bit);
    BubbleMatchKey::Refresh(bubble);
    BubbleTracker* tracker = m_bubbleTracker.get();
    if (!tracker) return;
    if (bit == Attr::AttachedAnimal) tracker->RemoveAnimalBubble(bubble);
    if (bit == Attr::Ice) tracker->RemoveIceBubble(bubble);
}

// Does nothing for a kind that cannot be frozen or a bubble already in ice. The unnamed flag has
// no effect.
void BubbleController::Freeze(BubbleEntity& bubble, bool) {
    if (bubble.HasAttr(Attr::Ice) || !BubbleUtility::CanBeFreeze(_bubbleType)) return;
    AddAttr(bubble, Attr::Ice);
    // Ice comes first in kLookOrder, so it can be shown directly without going through the other
    // attributes.
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) ShowOverlay(*graphic, Attr::Ice);
}

void BubbleController::UnFreeze(BubbleEntity& bubble) {
    if (!bubble.HasAttr(Attr::Ice) || !BubbleUtility::CanBeFreeze(_bubbleType)) return;
    RemoveAttr(bubble, Attr::Ice);
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) {
        // Needed because ShowOverlay switched the main sprite off for ice; without it the thawed
        // bubble would stay hidden.
        ShowMainSprite(*graphic, true);
        ClearOverlay(*graphic);
    }
}

// Takes the cloud off and shows the bubble under it. The state changes at once in either case;
// withAnimation decides just whether the effect is played on top.
void BubbleController::Uncover(BubbleEntity& bubble, bool withAnimation) {
    if (!bubble.HasAttr(Attr::Cloud) || !BubbleUtility::CanBeCover(_bubbleType)) return;
    RemoveAttr(bubble, Attr::Cloud);
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) {
        ShowMainSprite(*graphic, true);
        ClearOverlay(*graphic);
    }
    if (!withAnimation) return;
    if (Play::BubbleAnimationManager* animations = CachedComponent<Play::BubbleAnimationManager>::Instance())
        animations->ShowCloudOffAnimation(bubble);
}

// Does nothing for a kind that cannot carry a shield or a bubble that has one. The unnamed flag
// has no effect.
void BubbleController::AddShield(BubbleEntity& bubble, bool) {
    if (bubble.HasAttr(Attr::Shield) || !BubbleUtility::CanAddShield(_bubbleType)) return;
    AddAttr(bubble, Attr::Shield);
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) ShowOverlay(*graphic, Attr::Shield);
}

void BubbleController::RemoveShield(BubbleEntity& bubble, bool) {
    if (!bubble.HasAttr(Attr::Shield) || !BubbleUtility::CanAddShield(_bubbleType)) return;
    RemoveAttr(bubble, Attr::Shield);
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) ClearOverlay(*graphic);
}

void BubbleController::RemoveAttachedAnimal(BubbleEntity& bubble) {
    if (!bubble.HasAttr(Attr::AttachedAnimal)) return;
    RemoveAttr(bubble, Attr::AttachedAnimal);
    if (BubbleGraphic* graphic = bubble.m_bubbleGraphic.get()) {
        if (graphic->m_spineEntity) PoolExtensions::Despawn(graphic->m_spineEntity.get());
        // The despawned object goes back to its pool and may be lent elsewhere, so the graphic
        // must not keep pointing to it.
        graphic->m_spineEntity = nullptr;
    }
    // Picks the look again from the bits that are left. Flags of 40, Shield (8) and AttachedAnimal
    // (32), drop to 8, and the shield is shown.
    UpdateBubbleGraphicFromAttr(bubble);
}

// --- Contacts and events -----------------------------------------------------------------------------

void BubbleController::HitByPlayerBubble(BubbleEntity& bubble, BubbleEntity& shot) {
    // A bubble with no hits left no longer reacts: its cloud stays and no handler is called.
    if (bubble.m_hitCount <= 0) return;
    // Done before the event, so handlers see the bubble as it is once the cloud is off. Shots of
    // other kinds leave the cloud alone.
    if (shot.m_bubbleType() == BubbleType::RegularBubble) Uncover(bubble, true);
    m_onHitByPlayerBubbleEvent(&bubble, &shot);
}

void BubbleController::PlayerBubbleAttached(BubbleEntity& bubble, BubbleEntity& shot) {
    if (bubble.m_hitCount > 0) m_onPlayerBubbleAttachedEvent(&bubble, &shot);
}

void BubbleController::OnRemoveNeighborBubble(BubbleEntity& bubble, BubbleEntity& neighbour) {
    // Both calls return at once when their attribute is missing, so plain neighbours fall through
    // to the event, which is raised in any case.
    Uncover(bubble, true);
    UnFreeze(bubble);
    m_onNeighborBubbleRemovedEvent(&bubble, &neighbour);
}

void BubbleController::OnCollisionWithWall(BubbleEntity& bubble) {
    // One already popping or matched is on its way out: a second pop would remove it twice.
    if (_bubbleType != BubbleType::RegularBubble || !bubble.m_isAlive()) return;
    if (Play::BubbleAnimationManager* animations = CachedComponent<Play::BubbleAnimationManager>::Instance())
        animations->StartRoutine(animations->MatchAnimationCoroutine(&bubble, 0.0f));
}

// Asks the behaviours of this kind whether they take the bubble out themselves. It removes nothing
// on its own; true means that at least one handler said it did.
bool BubbleController::TriggerBubbleRemoveByOther(BubbleEntity& bubble, BubbleType::Type otherType,
                                                  float delay) {
    bool removed = false;
    m_onRemovedByOtherEvent.RaiseEach([&](const auto& handler) {
        // Each handler gets a fresh answer, and the answers are joined with "or". Answers of true
        // and then false still give true; with one shared variable the second handler could wipe
        // out the first one's answer. A true answer does not stop the later handlers from being
        // called.
        bool answer = false;
        handler(&bubble, otherType, delay, answer);
        removed = removed || answer;
    });
    return removed;
}

void BubbleController::GeneratorGoToNextState(BubbleEntity& bubble) {
    m_ctlGeneratorGoToNextEvent(&bubble);
}

// --- Shooting and merging ----------------------------------------------------------------------------

void BubbleController::Shoot(BubbleEntity& bubble, engine::Vector2 dir, float magnitude) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    if (!graphic) {
        engine::Log::Error("Shoot, bubble has no graphic");
        return;
    }
    // A graphic carries one movement at a time; a second would drive the same object in parallel.
    if (graphic->m_movement) {
        engine::Log::Error("error, bubble has a movement");
        return;
    }
    if (Play::GameMode* mode = CachedComponent<Play::GameMode>::Instance())
        mode->OnShootBubble(bubble, dir, magnitude);
    // Moved to the ammo layer before the movement starts, so that the flight begins with the right
    // collisions.
    SetLayer(*graphic, BubbleLayer::AmmoLayerIndex);
    auto* movement = graphic->gameObject()->AddComponent<Play::StandardBubbleAmmoMovement>();
    graphic->m_movement = movement;
    movement->Shoot(dir, magnitude);
    if (m_tailParticleTemplate && _bubbleType != BubbleType::FireBubble) {
        if (Play::TailParticle* trail = PoolExtensions::SpawnEntity(m_tailParticleTemplate.get())) {
            trail->transform()->SetParent(graphic->transform(), false);
            // A pooled trail may still hold the place of its last use; zero puts it on the
            // bubble's centre.
            trail->transform()->SetLocalPosition(engine::Vector3::zero());
            trail->Play();
        }
    } else if (_bubbleType == BubbleType::FireBubble) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlaySound(Audio::SfxSoundType::Sfx_Fire_Shoot);
    }
}

void BubbleController::CancelShoot(BubbleEntity& bubble) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    // The bubble is not removed here. The movement's m_isCancel makes OnShootFinish treat the shot
    // as not landed and destroy it.
    if (graphic && graphic->m_movement) graphic->m_movement->CancelShoot();
}

// Ends a flight in one of three ways: a fire bubble plays its collected animation, a shot that
// landed becomes a board bubble, and any other shot is destroyed.
void BubbleController::OnShootFinish(BubbleEntity& bubble) {
    if (Play::GameMode* mode = CachedComponent<Play::GameMode>::Instance()) mode->OnShootBubbleFinish(bubble);
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    Play::TailParticle* trail = graphic ? graphic->GetComponentInChildren<Play::TailParticle>(true) : nullptr;
    if (trail) {
        const GameEnv* env = CachedComponent<GameEnv>::Instance();
        // Taken off the graphic with its world place kept, because the graphic is about to be
        // switched off or returned, and the trail would go with it. An ordinary trail then plays
        // to its end, while that of a fire bubble is cut at once.
        trail->transform()->SetParent(env ? env->m_effectRootTr() : nullptr, true);
        if (_bubbleType == BubbleType::FireBubble) {
            trail->gameObject()->SetActive(false);
            PoolExtensions::Despawn(trail);
        } else {
            trail->DespawnOnParticleEnd();
        }
    }
    // A fire bubble is not put on the board, so it leaves before the landing test.
    if (_bubbleType == BubbleType::FireBubble) {
        if (auto* shooter = CachedComponent<Play::BubbleShooterManager>::Instance())
            shooter->AutoFillTargetUpdate();
        if (auto* animations = CachedComponent<Play::BubbleAnimationManager>::Instance())
            animations->StartRoutine(animations->CollectedAnimationCoroutine(&bubble, 0.0f));
        return;
    }
    const Play::BubbleAmmoMovement* movement = graphic ? graphic->m_movement.get() : nullptr;
    // Landing takes a hit on a bubble or a wall, or a flight off the screen, and no cancel. A
    // cancelled shot is refused even when m_hitBubble is set.
    const bool landed = movement && !movement->m_isCancel &&
                        (movement->m_hitBubble || movement->m_hitWall || movement->m_isInOffscreenPosition);
    BubbleManager* manager = m_bubbleManager.get();
    BubbleEntity* boardBubble =
        landed && manager ? manager->AttachBubbleAmmoToBoard(bubble, movement->m_perfectPoint) : nullptr;
    // Reached by shots that did not land and by those the board manager found no bubble for. In
    // both cases nothing else will take the shot over, so it is destroyed here.
    if (!boardBubble) {
        BubbleEntityExtension::DestroyBubble(bubble);
        return;
    }
    // The new board bubble carries the shot's look from here and destroys the shot when the merge ends.
    if (!bubble.m_isDestroyed && graphic) graphic->gameObject()->SetActive(false);
    if (m_gameLevel) m_gameLevel->m_gameContext().BlockScroll(kMergeScrollHold);
}

void BubbleController::OnSpawnFromAmmoBubble(BubbleEntity& bubble, BubbleEntity& shot) {
    // The shield passes from the shot to the board bubble, provided that the kind of the new
    // bubble can carry one.
    if (shot.HasAttr(Attr::Shield)) AddShield(bubble, false);
}

// Opens the merge. The bubble holds on to the shot until OnAttachPlayerBubbleFinish, so each start
// needs a finish; DestroyBubble supplies it when the bubble goes in the middle of a merge.
void BubbleController::OnAttachPlayerBubbleStart(BubbleEntity& bubble, BubbleEntity& shot) {
    bubble.m_fromBubbleAmmo = &shot;
    if (GridSpaceContainer* cell = bubble.m_gridSpaceUI()) {
        // With the spring left on, it would pull the cell towards its target while the merge is
        // moving it.
        if (BubbleAnchor* anchor = cell->m_bubbleAnchor()) anchor->SetEnabled(false);
        // The cell object starts where the shot stopped, so the change from shot to board bubble
        // shows no jump.
        if (const BubbleGraphic* shotGraphic = shot.m_bubbleGraphic.get())
            cell->transform()->SetPosition(shotGraphic->transform()->position());
    }
    bubble.m_isAttachingPlayerBubble = true;
}

void BubbleController::OnAttachPlayerBubbleFinish(BubbleEntity& bubble) {
    if (BubbleEntity* shot = bubble.m_fromBubbleAmmo) {
        // Cleared before the destroy, so nothing that runs during it can reach the shot through
        // this bubble or destroy it again.
        bubble.m_fromBubbleAmmo = nullptr;
        BubbleEntityExtension::DestroyBubble(*shot);
    }
    bubble.m_isAttachingPlayerBubble = false;
    // The bubble may have left the board or the view during the merge. It then has no cell object
    // to put right, but the shot and the flag above still had to be dealt with.
    if (!bubble.IsAttachedAndVisible()) return;
    GridSpaceContainer* cell = bubble.m_gridSpaceUI();
    if (BubbleAnchor* anchor = cell->m_bubbleAnchor()) anchor->SetEnabled(true);
    GridSpaceVisibilityManager* visibility = m_gridSpaceUIVisibilityManager.get();
    // Hides a cell that lies outside the view now that the merge is over.
    if (visibility && !visibility->IsPointVisible(cell->m_gridSpace->m_hexPoint()))
        visibility->UpdateGridSpaceUIVisibility(*cell, false);
}

// --- Falling and removal -----------------------------------------------------------------------------

void BubbleController::OnBubbleHang(BubbleEntity& bubble) {
    // The mark makes a hang happen once: a second call for the same bubble is logged and dropped.
    if (bubble.m_hangIsProcessed) {
        engine::Log::Error("hang is processed");
        return;
    }
    if (bubble.m_isDropping) {
        engine::Log::Error("bubble is dropping");
        return;
    }
    // Marked before the behaviours are asked, so that none of them starts a second fall of it.
    bubble.m_hangIsProcessed = true;
    if (BubbleUtility::IsAnimalType(_bubbleType)) {
        // The answer is ignored on purpose: an animal does not fall as a bubble, whatever its
        // handlers reply.
        TriggerBubbleRemoveByOther(bubble, BubbleType::None, 0.0f);
        return;
    }
    // If a handler took the bubble out, that is the end of it; otherwise it goes on and falls like
    // any other.
    if (bubble.HasAttr(Attr::AttachedAnimal) && TriggerBubbleRemoveByOther(bubble, BubbleType::None, 0.0f))
        return;
    if (_bubbleType == BubbleType::GhostBubble) return;
    const GridSpaceDef* cell = bubble.m_gridSpace;
    // A chain of several cells is handed to the manager, whichever of its cells was hung. A head
    // with 2 body cells goes there, as does a body cell; a head with a body count of 0 falls alone
    // below.
    if (cell && cell->m_groupType == BubbleGroupType::Group_Chain &&
        (cell->m_groupBodyCount() > 0 || !cell->IsGroupHead())) {
        if (BubbleManager* manager = m_bubbleManager.get()) manager->HangChainedBubble(bubble);
        return;
    }
    // Every refusal is known before the fall changes anything: a bubble detached and then refused could
    // neither fall nor be found on the board again. Unmarked, a later hang can still take it.
    if (const char* refusal = FallRefusal(bubble)) {
        engine::Log::Error(refusal);
        bubble.m_hangIsProcessed = false;
        return;
    }
    Fall(bubble);
}

// Returns the reason why the bubble cannot fall, or null when it can. It changes nothing, so it
// can be asked before the bubble is detached.
const char* BubbleController::FallRefusal(const BubbleEntity& bubble) const {
    const BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    // Fall makes a graphic just for bubbles it takes off the board, so a detached one has to bring
    // its own, and it must not still be flying.
    if (!bubble.m_isAttachedToGrid) {
        if (!graphic) return "Cannot hang bubble with no ui";
        if (graphic->m_movement) return "Is bubble in shooting state?";
    }
    // An attached bubble may lack a graphic, as long as the factory and the template are there to
    // make one.
    if (!graphic && !(m_bubbleFactory && m_bubbleGraphTemplate)) return "HangBubble, no bubbleUI";
    // A body already on the graphic means that a fall has begun.
    if (graphic && graphic->m_rigidbody2D) return "HangBubble, rigidbody is not null";
    return nullptr;
}

// Turns the bubble into a free physics body. OnBubbleHang calls it after FallRefusal has found no
// objection.
void BubbleController::Fall(BubbleEntity& bubble) {
    if (bubble.m_isAttachedToGrid) {
        DetachFromBoard(bubble);
        if (!bubble.m_bubbleGraphic) BubbleEntityExtension::CreateBubbleUI(bubble);
    }
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    if (!graphic) {
        engine::Log::Error("HangBubble, no bubbleUI");
        return;
    }
    // The graphic may have been switched off, as OnShootFinish does with a landed shot's; an
    // inactive one would not be seen falling.
    if (!graphic->gameObject()->activeSelf()) graphic->gameObject()->SetActive(true);
    StopIdleAnimation(bubble);
    bubble.m_isDropping = true;

    engine::Transform* graphicTr = graphic->transform();
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    // Reparented with its world place kept, so the bubble falls from where it was. Its depth is
    // then set to 0, in line with the other falling bubbles.
    graphicTr->SetParent(env ? env->m_hangRootTr() : nullptr, true);
    engine::Vector3 local = graphicTr->localPosition();
    local.z = 0.0f;
    graphicTr->SetLocalPosition(local);

    engine::Rigidbody2D* body = graphic->TakeFallBody();
    // The body is set up in full before it is enabled, so no value from an earlier use can affect
    // this fall.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetMass(1.0f);
    body->SetAngularDrag(0.1f);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    body->SetDrag(0.1f);
    body->SetGravityScale(1.0f);
    body->SetEnabled(true);
    graphic->m_rigidbody2D = body;
    SetLayer(*graphic, BubbleLayer::HangLayerIndex);
    // OnDetachFromBoard switched the collider off. It comes back on after the layer change, so it
    // does not touch anything on its old layer.
    graphic->EnableCollider(true);

    // Every falling bubble first jumps up and to a random side.
    const float sideways = engine::Random::Range(1.0f, 2.0f);
    const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float up = engine::Random::Range(1.0f, 2.0f);
    // With 1.5 sideways, a draw of 0 and 1.2 up, the start velocity is (-1.5, 1.2), and gravity
    // then bends it down.
    body->SetVelocity({side * sideways, up});
}

// Ends the bubble's part in the game: merge, board, graphic, then the record itself. The order
// matters, because the earlier steps still read what the later ones take away.
void BubbleController::DestroyBubble(BubbleEntity& bubble) {
    // A second destroy would queue the record twice, and the pool would lend it to two bubbles.
    if (bubble.m_isDestroyed) {
        engine::Log::Error("DestroyBubble, bubble is destroyed already");
        return;
    }
    if (bubble.m_isAttachingPlayerBubble) OnAttachPlayerBubbleFinish(bubble);
    // Comes before the graphic is removed: OnDetachFromBoard needs it to take the bubble off the
    // visible list and to switch its collider off.
    if (bubble.m_isAttachedToGrid && m_bubbleManager) m_bubbleManager->DetachBubbleFromBoard(bubble);
    if (bubble.m_bubbleGraphic) BubbleEntityExtension::RemoveBubbleUI(bubble);
    bubble.SetDestroyed();
    bubble.m_effectedBubbleList.clear();
    // By now the bubble should be in no tracker list. A node still linked is logged, because the
    // record is about to be lent out again.
    if (bubble.m_trackerNode.Owner() || bubble.m_iceListNode.Owner() || bubble.m_animalListNode.Owner())
        engine::Log::Error("Bubble still be track ", bubble.m_typeColor());
    // The record is kept for the rest of this frame, so code that still holds the bubble can read
    // m_isDestroyed before the pool reuses it.
    m_pendingRecords.push_back({&bubble, engine::Time::frameCount()});
}

// --- Returns to the pools ----------------------------------------------------------------------------

engine::Routine BubbleController::ReturnToPools() {
    // Runs for as long as the object is active, with two stops in each frame: one after the frame
    // has begun, for the records, and one at its end, for the graphics.
    for (;;) {
        co_yield engine::Wait::NextFrame;
        ReturnRecords();
        // Due now, given back at the end of this frame.
        const int frame = engine::Time::frameCount();
        const float now = engine::Time::time();
        // The count is a member because it is taken now and used at the end of the frame. Graphics
        // queued in between are added behind the counted ones and wait for a later frame.
        m_dueGraphicCount = 0;
        while (m_dueGraphicCount < m_pendingGraphics.size() &&
               m_pendingGraphics[m_dueGraphicCount].frame < frame &&
               m_pendingGraphics[m_dueGraphicCount].dueTime <= now)
            ++m_dueGraphicCount;
        co_yield engine::Wait::EndOfFrame;
        ReturnGraphics();
    }
}

void BubbleController::ReturnRecords() {
    const int frame = engine::Time::frameCount();
    std::size_t due = 0;
    // The queue is in frame order, so the search stops at the first record destroyed in this
    // frame. Destroyed in frame 10, a record is released in frame 11 at the earliest.
    while (due < m_pendingRecords.size() && m_pendingRecords[due].frame < frame)
        ++due;
    if (due == 0) return;
    GameFactory* factory = m_bubbleFactory.get();
    for (std::size_t i = 0; i < due; ++i)
        if (factory) factory->m_regularBubblePool.Release(m_pendingRecords[i].record);
    m_pendingRecords.erase(m_pendingRecords.begin(),
                           m_pendingRecords.begin() + static_cast<std::ptrdiff_t>(due));
}

void BubbleController::ReturnGraphics() {
    if (m_dueGraphicCount == 0) return;
    // A graphic whose reference has become null is skipped, but its entry still leaves the queue
    // below.
    for (std::size_t i = 0; i < m_dueGraphicCount; ++i)
        if (BubbleGraphic* graphic = m_pendingGraphics[i].graphic.get()) PoolExtensions::Despawn(graphic);
    m_pendingGraphics.erase(m_pendingGraphics.begin(),
                            m_pendingGraphics.begin() + static_cast<std::ptrdiff_t>(m_dueGraphicCount));
    // The counted entries are gone; a count left standing would make another call remove entries
    // that are not yet due.
    m_dueGraphicCount = 0;
}

}  // namespace KelvoGame::Bubble
