/*
 * Evaluates colour and alpha along two separately sorted key lists. SetKeys does the sorting that
 * Sample relies on for its end checks and binary search, and Evaluate joins the two results into
 * one colour.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Between the keys around `time` (by `Value` of each key), held flat outside them.
template <typename Key, typename Value, typename Blend>
auto Sample(const std::vector<Key>& keys, float time, Value value, Blend blend) {
    // The keys must not be empty. These two returns leave only times strictly between the first
    // and last key, so the search below finds a key with a neighbour before it.
    if (time <= keys.front().time) return value(keys.front());
    if (time >= keys.back().time) return value(keys.back());
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4, a quarter of the way from a to b.
    return blend(value(a), value(b), span > 0.0f ? (time - a.time) / span : 0.0f);
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // A stable sort keeps keys of equal time in the order given, which lets two keys at one time
    // form a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color color = Color::white();
    if (!m_colorKeys.empty()) {
        color = Sample(
            m_colorKeys, time, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    }
    // Alpha comes from the alpha keys alone; whatever alpha the colour keys carry is overwritten,
    // with 1 when there are no alpha keys.
    color.a = m_alphaKeys.empty() ? 1.0f
                                  : Sample(
                                        m_alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; },
                                        [](float a, float b, float t) { return a + (b - a) * t; });
    return color;
}

}  // namespace engine
