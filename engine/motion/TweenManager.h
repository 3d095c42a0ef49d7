#pragma once
// Internal to engine/motion: the per-runtime store of tweens and the animation-phase driver.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/motion/Tween.h"

namespace engine {
class Component;
}

namespace engine::tween::detail {

// What a tweener changes. Setup reads the start values; Apply writes the value at an eased
// progress (0..1, beyond it for Back and Elastic).
class Plugin {
public:
    virtual ~Plugin() = default;
    virtual void Setup(bool relative) = 0;
    virtual void Apply(float eased) = 0;
};

template <class T>
T Mix(T a, T b, float t) {
    return a + (b - a) * t;
}
inline Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
template <class T>
T Plus(T a, T b) {
    return a + b;
}
inline Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class T>
class LerpPlugin final : public Plugin {
public:
    LerpPlugin(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Setup(bool relative) override {
        start_ = get_();
        if (relative) end_ = Plus(start_, end_);
    }
    void Apply(float e) override { set_(Mix(start_, end_, e)); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{}, end_{};
};

struct TweenData {
    uint32_t slot = 0;
    uint64_t serial = 0;
    bool isSequence = false;

    int64_t delayUs = 0;
    int64_t durationUs = 0;  // one loop; for sequences the timeline length
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool paused = false;

    Ref<Object> target;
    bool hasTarget = false;
    uint8_t targetKind = 0;       // what target is, found once: 1 component, 2 game object, 3 other
    TweenData* parent = nullptr;  // set while nested in a sequence

    int64_t createdFrame = -1;  // first advanced on the frame after
    int64_t elapsedUs = 0;      // since play, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
    int completedLoops = 0;

    std::unique_ptr<Plugin> plugin;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Sequences.
    struct Item {
        int64_t atUs = 0;
        TweenData* tween = nullptr;  // owned through the manager's slots
        Callback callback;
    };
    std::vector<Item> items;
    int64_t joinAtUs = 0;
    int64_t positionUs = -1;  // timeline position last rendered
    int renderedLoop = 0;

    int64_t FullUs() const { return loops < 0 ? INT64_MAX : durationUs * loops; }
};

class Manager {
public:
    ~Manager();
    // The manager of the current runtime; made (and hooked into its animation phase) on demand.
    static Manager* Get(bool create);

    TweenData* New(bool isSequence);
    TweenData* Find(uint32_t slot, uint64_t serial) const;
    void Kill(TweenData* t, bool complete, bool withCallbacks);
    int KillTarget(Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(Object* target) const;
    int ActiveCount() const;
    // A tween given to a sequence leaves the top-level list.
    void Adopt(TweenData* parent, TweenData* child);

    void Tick();

    // Named animations advance right after the tweens.
    void AddAnimator(Component* owner, std::function<void(float scaledDt, float unscaledDt)> tick);
    void RemoveAnimator(Component* owner);

private:
    void Free(TweenData* t);
    void Sweep();
    bool Matches(const TweenData& t, Object* target) const;

    std::vector<std::unique_ptr<TweenData>> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<TweenData*> active_;  // top-level, in creation order
    std::vector<TweenData*> dead_;
    int ticking_ = 0;
    bool dirty_ = false;  // some tween was killed since the last sweep

    struct Animator {
        Ref<Component> owner;
        std::function<void(float, float)> tick;
    };
    std::vector<Animator> animators_;
};

void SetTarget(TweenData& t, Object* target);
int64_t ToUs(float seconds);
int64_t SequenceLength(TweenData& s);
int64_t ChildSpan(TweenData& c);  // delay and loops, as seen by its sequence
// A tweener driven by plugin; target (may be null) is what Kill(target) finds and what ends it.
TweenHandle MakeTween(float duration, std::unique_ptr<Plugin> plugin, Object* target);

// Moves a tween to elapsedUs (delay included) and applies its value. Exposed for the handles.
void Goto(TweenData& t, int64_t elapsedUs, bool fireOwn, bool fireInner);
bool TargetGone(const TweenData& t);

}  // namespace engine::tween::detail
