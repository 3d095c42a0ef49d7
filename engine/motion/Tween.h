#pragma once
#include <cstdint>
#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/motion/Ease.h"

namespace engine::tween {

enum class LoopType { Restart = 0, Yoyo = 1 };

using Callback = std::function<void()>;

namespace detail {
struct TweenData;
}

// A weak handle on a tween or a sequence. Cheap to copy and safe to keep after the tween died:
// every call on a dead handle does nothing (queries answer "not active").
//
// A tween first advances on the frame after the one it was made in (as a coroutine's wait does),
// plays its delay, then its loops, and is removed when it completes or is killed. Start values
// are read when the delay ends, so a tween appended to a sequence starts from where the one
// before it left off. On a loop boundary a restarting tween shows the start of the next loop.
class HandleBase {
public:
    HandleBase() = default;

    bool IsActive() const;   // alive: playing, paused or waiting for its delay
    bool IsPlaying() const;  // alive and not paused
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;  // without the delay; -1 for endless loops
    float Elapsed(bool includeLoops = true) const;   // without the delay
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const HandleBase& o) const { return slot_ == o.slot_ && serial_ == o.serial_; }

    // Stops where it is (complete == false) or jumps to the end and runs the completion first. A
    // tween inside a sequence is controlled through its sequence; calls on it are ignored.
    void Kill(bool complete = false);
    // Jumps to the end and runs OnComplete; a sequence runs its inner callbacks only when asked.
    void Complete(bool withCallbacks = false);

protected:
    explicit HandleBase(detail::TweenData* t);
    detail::TweenData* Data() const;
    detail::TweenData* Editable(const char* what) const;  // null (with a warning) once started

    void DoSetEase(Ease e, float overshoot, float period);
    void DoSetDelay(float seconds);
    void DoSetLoops(int loops, LoopType type);
    void DoSetUpdate(bool ignoreTimeScale);
    void DoSetRelative(bool on);
    void DoSetTarget(Object* target);
    void DoPause(bool paused);
    void DoCallback(int which, Callback fn);

    friend class SequenceHandle;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;
};

// The fluent settings shared by tweens and sequences.
template <class Self>
class TweenOps : public HandleBase {
public:
    using HandleBase::HandleBase;

    Self& SetEase(Ease e, float overshoot = kDefaultOvershoot, float period = 0) {
        DoSetEase(e, overshoot, period);
        return self();
    }
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return self();
    }
    // loops: how many times to play; -1 plays forever. Yoyo plays every second loop backwards.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return self();
    }
    // true: runs on real time, unaffected by Time::timeScale (pause menus, popups while paused).
    Self& SetUpdate(bool ignoreTimeScale) {
        DoSetUpdate(ignoreTimeScale);
        return self();
    }
    Self& SetIgnoreTimeScale(bool on = true) { return SetUpdate(on); }
    // The end value is an offset from the start value.
    Self& SetRelative(bool on = true) {
        DoSetRelative(on);
        return self();
    }
    // Kill(target) finds the tween through it, and the tween ends silently once it is destroyed.
    Self& SetTarget(Object* target) {
        DoSetTarget(target);
        return self();
    }
    Self& SetLink(Object* owner) { return SetTarget(owner); }

    Self& OnStart(Callback fn) { return On(0, std::move(fn)); }  // when the delay is over
    Self& OnUpdate(Callback fn) { return On(1, std::move(fn)); }
    Self& OnStepComplete(Callback fn) { return On(2, std::move(fn)); }  // end of every loop
    Self& OnComplete(Callback fn) { return On(3, std::move(fn)); }
    Self& OnKill(Callback fn) {
        return On(4, std::move(fn));
    }  // completed or killed, not when its target died

    Self& Pause() {
        DoPause(true);
        return self();
    }
    Self& Play() {
        DoPause(false);
        return self();
    }
    Self& TogglePause() {
        DoPause(IsPlaying());
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& On(int which, Callback fn) {
        DoCallback(which, std::move(fn));
        return self();
    }
};

class TweenHandle : public TweenOps<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(detail::TweenData* t) : TweenOps(t) {}
};

// A timeline of tweens, intervals and callbacks. Tweens given to a sequence belong to it: they
// play when the sequence reaches them and die with it. Build it before its first frame. The
// whole sequence ends silently when the target of any tween inside it is destroyed.
class SequenceHandle : public TweenOps<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(detail::TweenData* t) : TweenOps(t) {}
    operator TweenHandle() const;

    SequenceHandle& Append(const HandleBase& tween);  // at the end
    SequenceHandle& Join(const HandleBase& tween);    // with the last tween added
    SequenceHandle& Insert(float atSeconds, const HandleBase& tween);
    SequenceHandle& Prepend(const HandleBase& tween);  // at the start, pushing everything back
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(Callback fn);
    SequenceHandle& InsertCallback(float atSeconds, Callback fn);

private:
    void Add(int64_t atUs, const HandleBase& tween, bool setsJoinPoint);
};

SequenceHandle Sequence();

// Runs fn after the delay. By default on real time, as delayed calls are used for UI hand-overs.
TweenHandle DelayedCall(float seconds, Callback fn, bool ignoreTimeScale = true);
// The same, but it dies silently with owner (and Kill(owner) finds it).
TweenHandle DelayedCall(Object* owner, float seconds, Callback fn, bool ignoreTimeScale = true);

// Value tweens without a target (count-ups): onValue gets every step. Int rounds to the nearest.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
TweenHandle Int(int from, int to, float duration, std::function<void(int)> onValue);

// Generic tweens from the getter's value (read when the tween starts) to end.
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

// Kills the tweens whose target is target or a component of target (a GameObject). Returns how
// many were killed.
int Kill(Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(Object* target);
int ActiveCount();  // live top-level tweens and sequences of the current runtime

}  // namespace engine::tween
