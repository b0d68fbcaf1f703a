#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// The running state of a sequence: tweens and callbacks placed on a timeline of its own. The
// sequence's ease bends that timeline (Linear unless set), and each nested tween runs its own delay,
// loops and ease inside its slot. Nested tweens read their start values when the sequence first
// reaches them. Game code uses the Sequence handle.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(Ease::Linear) {}

    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    bool Involves(const void* targetId) const override;
    void Release() override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;               // a nested tween's delay and loops
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };

    bool Accept(TweenCore* tween, const char* operation);
    void Place(double at, const std::shared_ptr<TweenCore>& tween, const char* operation);
    void Add(Item item);
    bool Changeable(const char* operation) const;

    void Apply(int loop, float eased, bool callbacks) override;
    void ShowStart() override;
    void KillNested() override;
    // Runs the timeline from where it stands to `time`, forwards or backwards: each callback crossed
    // fires, each nested tween reached is shown at its own time. False when a callback interrupted it.
    bool RunTo(double time, bool callbacks);

    std::vector<Item> m_items;  // by start, in the order they were added among equal starts
    double m_lastStart = 0.0;   // where Join puts a tween
    double m_position = -1.0;   // on the timeline; before 0 until a loop has begun
    int m_loop = 0;
};

}  // namespace engine
