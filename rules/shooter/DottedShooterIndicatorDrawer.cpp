/*
 * Draws a row of evenly spaced dots that drift along a path of straight segments. OnRefresh turns
 * the indicator's points into segments, each tagged with the stretch of the total distance it
 * covers, and a routine calls Draw once a frame while drawing is on. A dot's place is kept as a
 * distance along the path, so when the line turns the next Draw moves the dot onto it without
 * restarting the flow. dotList must stay sorted by distance, as its two ends are read as the
 * nearest and farthest dots.
 */
#include "rules/shooter/DottedShooterIndicatorDrawer.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "rules/shooter/ShooterIndicator.h"

namespace KelvoGame::Bubble::Play {

void DottedShooterIndicatorDrawer::Awake() {
    if (dotGap < kMinDotGap) {
        engine::Log::Warning("the aim line's dot gap ", dotGap, " is too small; it is now ", kMinDotGap);
        dotGap = kMinDotGap;
    }
    // This is the starting stock, not a limit: PlaceDot makes another dot when the pool is empty.
    for (int i = 0; i < m_cachedDotSize; ++i)
        dotPoolList.push_back(MakeDot());
    if (engine::GameObject* root = dotRoot.get()) root->SetActive(false);
}

DottedShooterIndicatorDrawer::Dot DottedShooterIndicatorDrawer::MakeDot() {
    engine::GameObject* object =
        engine::GameObject::Create("ShooterDot", dotRoot ? dotRoot->transform() : transform());
    object->SetLayer(gameObject()->layer());
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(m_dotSprite);
    renderer->sortingOrder = m_dotSortingOrder;
    renderer->SetColor(m_color);
    object->SetActive(false);
    return {renderer, 0.0f};
}

// Hides the dot and queues it for reuse. The caller must also take it out of dotList, or one
// renderer would sit in both lists.
void DottedShooterIndicatorDrawer::ReturnDot(Dot dot) {
    if (dot.renderer) dot.renderer->gameObject()->SetActive(false);
    dotPoolList.push_back(dot);
}

std::vector<float> DottedShooterIndicatorDrawer::DotDistances() const {
    std::vector<float> distances;
    for (const Dot& dot : dotList)
        distances.push_back(dot.distance);
    return distances;
}

void DottedShooterIndicatorDrawer::StartDraw() {
    if (_isDraw) return;
    _isDraw = true;
    if (engine::GameObject* root = dotRoot.get()) root->SetActive(true);
    // StopDraw leaves its dots in dotList, so they are cleared here and the line fills afresh.
    while (!dotList.empty()) {
        ReturnDot(dotList.front());
        dotList.pop_front();
    }
    if (m_drawRoutine) StopRoutine(m_drawRoutine);
    m_drawRoutine = StartRoutine(DrawRoutine());
}

void DottedShooterIndicatorDrawer::StopDraw() {
    if (!_isDraw) return;
    _isDraw = false;
    if (engine::GameObject* root = dotRoot.get()) root->SetActive(false);
    if (m_drawRoutine) StopRoutine(m_drawRoutine);
    m_drawRoutine = {};
}

engine::Routine DottedShooterIndicatorDrawer::DrawRoutine() {
    while (_isDraw) {
        Draw();
        co_yield engine::Wait::NextFrame;
    }
}

// With fewer than two points there is no segment, and the previous path stays in use.
void DottedShooterIndicatorDrawer::OnRefresh(const ShooterIndicator& shooterIndicator) {
    const int count = std::clamp(static_cast<int>(shooterIndicator.keyPoint().size()), 0, maxPoint);
    if (count >= minPoint) UpdatePath(shooterIndicator.keyPoint(), count);
}

void DottedShooterIndicatorDrawer::UpdatePath(const std::vector<engine::Vector2>& points, int count) {
    float total = 0.0f;
    for (int i = 0; i + 1 < count; ++i) {
        SegmentInfo& segment = paths[i];
        segment.startPosition = engine::Vector2(transform()->InverseTransformPoint(points[i]));
        segment.endPosition = engine::Vector2(transform()->InverseTransformPoint(points[i + 1]));
        const engine::Vector2 step = segment.endPosition - segment.startPosition;
        const float length = step.magnitude();
        // Two equal points would divide by zero; the zero normal keeps such a segment at its
        // start.
        segment.normal = length > 0.0f ? step / length : engine::Vector2::zero();
        segment.d1 = total;
        total += length;
        segment.d2 = total;
    }
    _activePathCount = count - 1;
    _totalDistance = total;
}

engine::Vector2 DottedShooterIndicatorDrawer::InterpolateByDistance(float d) const {
    if (_activePathCount == 0) return engine::Vector2::zero();
    const SegmentInfo* segment = &paths[_activePathCount - 1];
    // A segment covers d1 up to but not including d2. With lengths 3 and 2, d = 4 lies 1 unit into
    // the second; d = 5 matches neither and falls back to the last segment, which gives its end
    // point.
    for (int i = 0; i < _activePathCount; ++i)
        if (paths[i].d1 <= d && d < paths[i].d2) {
            segment = &paths[i];
            break;
        }
    return segment->startPosition + segment->normal * (d - segment->d1);
}

void DottedShooterIndicatorDrawer::Draw() {
    const float step = engine::Time::deltaTime() * dotMoveSpeed;
    for (auto it = dotList.rbegin(); it != dotList.rend();) {
        it->distance += step;
        if (it->distance <= _totalDistance) {
            if (it->renderer)
                it->renderer->transform()->SetLocalPosition(InterpolateByDistance(it->distance));
            ++it;
            continue;
        }
        ReturnDot(*it);
        // next(it).base() is the forward iterator to this same dot. erase returns the one after
        // it, and reversing that goes on with the next nearer dot.
        it = std::make_reverse_iterator(dotList.erase(std::next(it).base()));
    }
    fillDotNode();
}

void DottedShooterIndicatorDrawer::fillDotNode() {
    // An empty line is filled backwards from its end: with length 1.1, gap 0.2 and offset 0 the
    // first loop places 0.9, 0.7, 0.5, 0.3 and 0.1.
    float nearest = dotList.empty() ? _totalDistance : dotList.front().distance;
    float farthest = dotList.empty() ? _totalDistance : dotList.back().distance;
    while (nearest > 0.0f) {
        nearest -= dotGap;
        if (nearest < firstDotOffset) break;
        PlaceDot(nearest, true);
    }
    // Adds dots when the path has grown: from a last dot at 0.9 and a new length of 1.6 come 1.1,
    // 1.3 and 1.5.
    while (farthest < _totalDistance) {
        farthest += dotGap;
        if (farthest > _totalDistance) break;
        PlaceDot(farthest, false);
    }
}

void DottedShooterIndicatorDrawer::PlaceDot(float distance, bool atFront) {
    Dot dot;
    if (dotPoolList.empty()) {
        dot = MakeDot();
    } else {
        dot = dotPoolList.front();
        dotPoolList.erase(dotPoolList.begin());
    }
    dot.distance = distance;
    if (engine::SpriteRenderer* renderer = dot.renderer.get()) {
        renderer->gameObject()->SetActive(true);
        renderer->transform()->SetLocalPosition(InterpolateByDistance(distance));
    }
    if (atFront)
        dotList.push_front(dot);
    else
        dotList.push_back(dot);
}

void DottedShooterIndicatorDrawer::SetColor(engine::Color color) {
    m_color = color;
    for (const Dot& dot : dotList)
        if (dot.renderer) dot.renderer->SetColor(color);
    // PlaceDot does not set a colour, so spare dots must be recoloured while they wait.
    for (const Dot& dot : dotPoolList)
        if (dot.renderer) dot.renderer->SetColor(color);
}

}  // namespace KelvoGame::Bubble::Play
