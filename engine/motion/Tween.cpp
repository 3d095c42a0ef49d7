/*
 * Advances tweens and sequences on an integer microsecond timeline, and hands out slot-and-serial
 * handles to control them. Each runtime has one manager, which owns the tweens and is ticked in
 * the animation phase. A tick checks targets, moves each top-level tween through Goto, and Goto
 * calls Render, which applies an eased value or, for a sequence, moves the nested items with SeqTo
 * and so re-enters Goto. Sequences are put together before they start; a nested tween leaves the
 * manager's walk and moves only with its sequence. Killing only marks a tween, and Sweep frees it
 * once no walk is in progress.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/motion/TweenManager.h"

namespace engine::tween {
namespace detail {
namespace {

// Incremented before use, so the first tween gets 1 and 0 can mean an empty handle. It is shared
// by all managers, so a handle made under one runtime cannot match a tween of another.
uint64_t g_serial = 0;

// The manager is held weakly so that this list, which outlives runtimes, never keeps one alive.
struct RegistryEntry {
    Runtime* runtime;
    std::weak_ptr<Manager> manager;
};
// Leaked on purpose: a runtime torn down during static destruction may still ask for it.
std::vector<RegistryEntry>& Registry() {
    static auto* r = new std::vector<RegistryEntry>();
    return *r;
}

void Run(const Callback& fn) {
    if (!fn) return;
    Callback copy = fn;  // the callback may replace itself
    Runtime::Guard("tween callback", nullptr, copy);
}

// The kind is the one SetTarget worked out (1 component, 2 game object, 3 other) and decides the
// static_cast, so it must belong to this object. Kind 3 counts as gone only when the pointer is
// null.
bool ObjectGone(const Object* o, uint8_t kind) {
    if (!o) return true;
    const GameObject* g = nullptr;
    if (kind == 1) {
        auto* c = static_cast<const Component*>(o);
        if (c->IsDestroyed()) return true;
        g = c->gameObject();
    } else if (kind == 2) {
        g = static_cast<const GameObject*>(o);
    }
    // A parent destroyed this frame takes its children at the end of the frame.
    for (; g; g = g->parent())
        if (g->IsDestroyed()) return true;
    return false;
}

// Keeps callbacks from freeing tweens that are being walked.
struct Busy {
    // A count, not a flag: Kill can run from a callback inside Tick, and its end must not mark the
    // outer walk as over.
    int& n;
    explicit Busy(int& c) : n(c) { ++n; }
    ~Busy() { --n; }
};

}  // namespace

// The negated test sends NaN to 0 along with zero and negative times. 0.25 s becomes 250000.
int64_t ToUs(float seconds) {
    if (!(seconds > 0)) return 0;
    return std::llround(static_cast<double>(seconds) * 1e6);
}

// The time a child takes up in its sequence, delay included. It also writes to the child: a nested
// sequence gets its length stored and an endless child is cut to one loop, which keeps the sum
// finite.
int64_t ChildSpan(TweenData& c) {
    if (c.isSequence) c.durationUs = SequenceLength(c);
    if (c.loops < 0) c.loops = 1;  // endless loops cannot nest
    return c.delayUs + c.FullUs();
}

// Starts from the stored duration, so trailing intervals count and the result is never shorter
// than that. With 1 s stored and a child at 0.8 s spanning 0.5 s, the length is 1.3 s.
int64_t SequenceLength(TweenData& s) {
    int64_t len = s.durationUs;  // intervals and callbacks
    for (auto& it : s.items) len = std::max(len, it.atUs + (it.tween ? ChildSpan(*it.tween) : 0));
    return len;
}

namespace {

// Declared ahead because Rewind needs it, while SeqTo reaches Rewind again through Goto and
// Render.
void SeqTo(TweenData& s, int64_t p, bool fire);

// Puts started children back to their beginning without callbacks, ready for another pass. It
// walks from last to first, so where several children drive one value, the earliest child's start
// value is written last and stays.
void Rewind(TweenData& s) {
    for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
        if (!it->tween || !it->tween->started) continue;
        TweenData& c = *it->tween;
        if (c.isSequence) {
            SeqTo(c, 0, false);
            Rewind(c);
        }
        Goto(c, 0, false, false);
        // Cleared after Goto, which may have set them again; otherwise the next pass would find
        // the child already complete and skip its step and complete callbacks.
        c.completed = false;
        c.completedLoops = 0;
    }
    // One before time 0, so that a callback placed at 0 counts as crossed when Render moves a
    // restarted loop forward.
    s.positionUs = -1;
}

// Moves the sequence to p, in either direction, and brings its children along. With fire false,
// nested callbacks stay silent but values are still applied.
void SeqTo(TweenData& s, int64_t p, bool fire) {
    int64_t prev = s.positionUs;
    if (p == prev) return;
    bool forward = p > prev;
    s.positionUs = p;
    auto visit = [&](TweenData::Item& it) {
        if (it.tween) {
            TweenData& c = *it.tween;
            int64_t local = p - it.atUs;
            if (local < 0) {
                // A child that was never reached has no start state to go back to. One already
                // started is instead held at local time 0, which restores its beginning.
                if (!c.started) return;
                local = 0;
            }
            local = std::min(local, c.delayUs + c.FullUs());
            // A child resting at its end or start is not applied again, so it does not keep
            // overwriting a value that another item is now driving.
            if (c.started && local == c.elapsedUs) return;
            Goto(c, local, fire, fire);
        } else if (it.callback && fire) {
            // The end point counts and the starting point does not, so adjoining steps fire a
            // callback once. With a callback at 500000, the step 400000 to 500000 fires it and
            // 500000 to 600000 does not.
            bool crossed = forward ? (prev < it.atUs && it.atUs <= p) : (p <= it.atUs && it.atUs < prev);
            if (crossed) Run(it.callback);
        }
    };
    // Later items override earlier ones on the way forward, earlier ones win on the way back.
    if (forward) {
        for (size_t i = 0; i < s.items.size(); ++i) visit(s.items[i]);
    } else {
        for (size_t i = s.items.size(); i-- > 0;) visit(s.items[i]);
    }
}

// Shows loop number loop at linear progress lin, from 0 to 1. Odd yoyo loops run backwards, so lin
// 0.25 in loop 1 is evaluated at 0.75. An unset ease means OutQuad for a single tween but Linear
// for a sequence, and a tween without a plugin has nothing to apply.
void Render(TweenData& t, float lin, int loop, bool fireInner) {
    bool backward = t.loopType == LoopType::Yoyo && (loop % 2) == 1;
    if (!t.isSequence) {
        if (t.plugin) {
            float x = backward ? 1 - lin : lin;
            t.plugin->Apply(
                Evaluate(t.ease == Ease::Unset ? Ease::OutQuad : t.ease, x, t.overshoot, t.period));
        }
        return;
    }
    const int64_t d = t.durationUs;
    if (loop != t.renderedLoop) {
        // Finish the loops left behind, so callbacks and end values are not skipped.
        int from = t.renderedLoop;
        if (loop > from) {
            // Going from loop 0 to loop 2 with Restart plays to the end and rewinds twice before
            // the new position is set. At most 64 loops are caught up, which bounds the work when
            // a very short loop meets a long frame.
            for (int l = from; l < loop && l < from + 64; ++l) {
                bool back = t.loopType == LoopType::Yoyo && (l % 2) == 1;
                SeqTo(t, back ? 0 : d, fireInner);
                if (t.loopType == LoopType::Restart) Rewind(t);
            }
        }
        t.renderedLoop = loop;
    }
    float x = backward ? 1 - lin : lin;
    float e = Evaluate(t.ease == Ease::Unset ? Ease::Linear : t.ease, x, t.overshoot, t.period);
    // Here the ease bends the sequence's time, and eases that overshoot leave 0 to 1. With d at
    // 1000000, an eased 1.1 is held at 1000000.
    int64_t p = std::clamp<int64_t>(std::llround(static_cast<double>(e) * static_cast<double>(d)), 0, d);
    SeqTo(t, p, fireInner);
}

}  // namespace

// Stores the dynamic type once, so the check made on every tick needs no dynamic_cast. A null
// target clears hasTarget, and the tween is then bound to nothing.
void SetTarget(TweenData& t, Object* target) {
    t.target = Ref<Object>(target);
    t.hasTarget = target != nullptr;
    t.targetKind = dynamic_cast<Component*>(target) ? 1 : dynamic_cast<GameObject*>(target) ? 2 : 3;
}

// hasTarget tells a tween that never had a target from one whose target has vanished. One lost
// target among the nested tweens makes the whole sequence count as gone.
bool TargetGone(const TweenData& t) {
    if (t.hasTarget && ObjectGone(t.target.Get(), t.targetKind)) return true;
    if (t.isSequence)
        for (auto& it : t.items)
            if (it.tween && TargetGone(*it.tween)) return true;
    return false;
}

// Sets the tween to elapsed time e, delay included, forwards or backwards. fireOwn governs this
// tween's callbacks, fireInner those of its nested items. Callbacks may kill the tween; the
// caller's Busy keeps it allocated until Goto returns.
void Goto(TweenData& t, int64_t e, bool fireOwn, bool fireInner) {
    t.elapsedUs = e;
    int64_t pos = e - t.delayUs;
    if (pos < 0) {
        if (!t.started) return;
        pos = 0;
    }
    // The first step past the delay fixes what later steps build on: the sequence length and the
    // plugin's setup. That is why delay, loops, relative mode and sequence items are refused once
    // started is set.
    if (!t.started) {
        t.started = true;
        if (t.isSequence) t.durationUs = SequenceLength(t);
        if (t.plugin) t.plugin->Setup(t.relative);
        if (fireOwn) Run(t.onStart);
        // onStart may have killed the tween, in which case no value must be applied any more.
        if (t.killed) return;
    }
    const int64_t full = t.FullUs();
    const bool done = t.loops >= 0 && pos >= full;
    if (done) pos = full;
    int loop = 0;
    float lin = 1;
    if (t.durationUs > 0) {
        int64_t l = pos / t.durationUs;
        int64_t in = pos - l * t.durationUs;
        // A finished tween sits on a loop boundary and must show the end of its last loop, not the
        // start of one that never plays. At 2 s with two loops of 1 s, l is 2 and in is 0, which
        // becomes loop 1 at full progress.
        if (done && l > 0 && in == 0) {
            --l;
            in = t.durationUs;
        }
        loop = static_cast<int>(std::min<int64_t>(l, INT32_MAX));
        lin = static_cast<float>(static_cast<double>(in) / static_cast<double>(t.durationUs));
    } else if (done) {
        // With no duration lin stays 1 and only the last loop is shown. Two yoyo loops thus end on
        // loop 1, backwards, at the start value.
        loop = std::max(0, t.loops - 1);
    }
    Render(t, lin, loop, fireInner);

    // While running, the current loop index equals the number of loops finished. When time moved
    // back the difference is negative and no step callback fires.
    const int finished = done ? std::max(t.loops, 0) : loop;
    const int newlyFinished = finished - t.completedLoops;
    t.completedLoops = finished;
    if (fireOwn) Run(t.onUpdate);
    for (int i = 0; i < newlyFinished && i < 64 && fireOwn; ++i) Run(t.onStepComplete);
    // completed keeps onComplete to one call per arrival at the end; moving back before the end
    // clears it, so a replayed child can report again.
    if (done && !t.completed) {
        t.completed = true;
        if (fireOwn) Run(t.onComplete);
    } else if (!done) {
        t.completed = false;
    }
}

Manager::~Manager() = default;

// Finds the current runtime's manager, or makes one if create is set. Returns null without a
// current runtime. The result is a raw pointer, valid as long as the runtime keeps its system
// list.
Manager* Manager::Get(bool create) {
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return nullptr;
    auto& reg = Registry();
    for (auto it = reg.begin(); it != reg.end(); ++it) {
        if (it->runtime != rt) continue;
        // The runtime's system list holds the only strong reference, so an expired entry
        // belongs to an earlier runtime that lived at the same address.
        if (auto m = it->manager.lock()) return m.get();
        reg.erase(it);
        break;
    }
    std::erase_if(reg, [](const RegistryEntry& e) { return e.manager.expired(); });
    if (!create) return nullptr;
    auto m = std::make_shared<Manager>();
    // The captured shared pointer is what keeps the manager alive.
    rt->AddSystem(FramePhase::Animation, [m] { m->Tick(); });
    reg.push_back({rt, m});
    return m.get();
}

// Takes a recycled slot if there is one, under a fresh serial, so old handles to that slot do not
// match. slots_ owns the tween; active_ only lists it for the walk.
TweenData* Manager::New(bool isSequence) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    auto t = std::make_unique<TweenData>();
    t->slot = slot;
    t->serial = ++g_serial;
    t->isSequence = isSequence;
    // Tick skips a tween during the frame it was created in, so time that passed before it existed
    // is not counted.
    if (Runtime* rt = Runtime::TryCurrent()) t->createdFrame = rt->time().frameCount;
    TweenData* raw = t.get();
    slots_[slot] = std::move(t);
    active_.push_back(raw);
    return raw;
}

TweenData* Manager::Find(uint32_t slot, uint64_t serial) const {
    if (serial == 0 || slot >= slots_.size()) return nullptr;
    TweenData* t = slots_[slot].get();
    return t && t->serial == serial ? t : nullptr;
}

// Only the walk order changes: the child keeps its slot and its handles still find it, but from
// now on its sequence moves it.
void Manager::Adopt(TweenData* parent, TweenData* child) {
    child->parent = parent;
    if (ticking_ > 0) {
        dirty_ = true;  // the walk in progress must not see the list shift; the sweep drops it
        return;
    }
    auto it = std::find(active_.begin(), active_.end(), child);
    if (it != active_.end()) active_.erase(it);
}

// Ends a top-level tween, first moving it to its end if complete is set. That move fires the
// tween's own callbacks regardless; withCallbacks concerns only nested ones. onKill follows in
// both cases.
void Manager::Kill(TweenData* t, bool complete, bool withCallbacks) {
    if (!t || t->killed) return;
    if (t->parent) {
        Log::Warning("tween: a tween inside a sequence is controlled through its sequence");
        return;
    }
    {
        Busy busy(ticking_);
        if (complete && !t->completed && !TargetGone(*t)) {
            // An endless tween has no end to go to, so it gets one: after 3 finished loops, loops
            // becomes 4.
            if (t->loops < 0) t->loops = t->completedLoops + 1;  // finish the current loop
            Goto(*t, t->delayUs + t->FullUs(), true, withCallbacks);
        }
        // A callback run by the completion may have killed it already, and onKill must not run
        // twice.
        if (!t->killed) {
            t->killed = true;
            dirty_ = true;
            Run(t->onKill);
        }
    }
    if (ticking_ == 0) Sweep();
}

// A game object also matches tweens bound to one of its components. The reverse does not hold:
// asking for a component does not find tweens on its game object.
bool Manager::Matches(const TweenData& t, Object* target) const {
    if (!t.hasTarget || t.killed || t.parent) return false;
    Object* o = t.target.Get();
    if (o == target) return true;
    auto* c = dynamic_cast<Component*>(o);
    return c && static_cast<Object*>(c->gameObject()) == target;
}

// Returns how many tweens matched. With complete set, their own callbacks fire, while those nested
// in sequences stay silent.
int Manager::KillTarget(Object* target, bool complete) {
    if (!target) return 0;
    std::vector<TweenData*> hits;
    for (TweenData* t : active_)
        if (Matches(*t, target)) hits.push_back(t);
    for (TweenData* t : hits) Kill(t, complete, false);
    return static_cast<int>(hits.size());
}

int Manager::KillAll(bool complete) {
    std::vector<TweenData*> all;
    for (TweenData* t : active_)
        if (!t->killed && !t->parent) all.push_back(t);
    for (TweenData* t : all) Kill(t, complete, false);
    return static_cast<int>(all.size());
}

// Paused tweens do not count here, although ActiveCount includes them.
bool Manager::IsTweening(Object* target) const {
    for (TweenData* t : active_)
        if (Matches(*t, target) && !t->paused) return true;
    return false;
}

int Manager::ActiveCount() const {
    int n = 0;
    for (TweenData* t : active_) n += t->killed || t->parent ? 0 : 1;
    return n;
}

// Nested tweens are in no other list that would free them, so they go first, while the items can
// still be read. The slot number is copied because reset destroys t.
void Manager::Free(TweenData* t) {
    for (auto& it : t->items)
        if (it.tween) Free(it.tween);
    uint32_t slot = t->slot;
    slots_[slot].reset();
    freeSlots_.push_back(slot);
}

void Manager::Sweep() {
    if (!dirty_) return;
    dirty_ = false;
    std::vector<TweenData*> dead;
    std::erase_if(active_, [&](TweenData* t) {
        if (t->parent) return true;  // nested meanwhile: its sequence owns it now
        if (!t->killed) return false;
        // Freed only after the pass: a tween nested during a walk may still be listed here, and
        // freeing its dead sequence at once would leave the test above reading freed memory.
        dead.push_back(t);
        return true;
    });
    for (TweenData* t : dead) Free(t);
}

// Runs one frame: tweens first, then animators, then the clean-up that callbacks had to put off.
void Manager::Tick() {
    Runtime& rt = Runtime::Current();
    const TimeState& ts = rt.time();
    {
        Busy busy(ticking_);
        // Callbacks may append tweens, so the walk goes by index and stops at the old size.
        // Nothing is removed from active_ meanwhile, because Adopt and Kill wait for the sweep.
        const size_t n = active_.size();
        for (size_t i = 0; i < n; ++i) {
            TweenData* t = active_[i];
            if (t->killed || t->parent || t->paused || t->createdFrame == ts.frameCount) continue;
            if (TargetGone(*t)) {
                t->killed = true;  // silently: its callbacks may refer to what died
                dirty_ = true;
                continue;
            }
            const int64_t dt = t->ignoreTimeScale ? ts.unscaledDeltaUs : ts.deltaUs;
            // With time stopped, a started tween is left alone, but a new one without delay still
            // starts and shows its first value.
            if (dt <= 0 && t->started) continue;
            Goto(*t, t->elapsedUs + dt, true, true);
            // Finished tweens are killed on the spot. If a callback has killed it already, onKill
            // has run.
            if (t->completed && !t->killed) {
                t->killed = true;
                dirty_ = true;
                Run(t->onKill);
            }
        }

        const float scaled = static_cast<float>(ts.deltaUs) / 1e6f;
        const float unscaled = static_cast<float>(ts.unscaledDeltaUs) / 1e6f;
        const size_t m = animators_.size();
        for (size_t i = 0; i < m; ++i) {
            Component* c = animators_[i].owner.Get();
            if (!c || c->IsDestroyed()) continue;
            // Copied because the call may add an animator, and a growing vector would move the
            // function while it runs.
            auto tick = animators_[i].tick;
            Runtime::Guard("animation", c, [&] { tick(scaled, unscaled); });
        }
    }
    std::erase_if(animators_, [](const Animator& a) { return !a.owner.Get(); });
    Sweep();
}

// An owner has one animator at most; adding again replaces the earlier one.
void Manager::AddAnimator(Component* owner, std::function<void(float, float)> tick) {
    RemoveAnimator(owner);
    animators_.push_back({Ref<Component>(owner), std::move(tick)});
}

void Manager::RemoveAnimator(Component* owner) {
    // Only the owner is cleared, since erasing would shift entries under the loop in Tick. Tick
    // drops ownerless entries afterwards.
    for (auto& a : animators_)
        if (a.owner.Get() == owner) a.owner = nullptr;
}

}  // namespace detail

using detail::Manager;
using detail::TweenData;

// Handles -----------------------------------------------------------------------------------

HandleBase::HandleBase(TweenData* t) {
    // The handle keeps no pointer, so it can outlive its tween and then simply finds nothing.
    if (t) {
        slot_ = t->slot;
        serial_ = t->serial;
    }
}

// Does not create a manager: without one there is no tween to find.
TweenData* HandleBase::Data() const {
    if (serial_ == 0) return nullptr;
    Manager* m = Manager::Get(false);
    return m ? m->Find(slot_, serial_) : nullptr;
}

// Guards changes to a sequence's structure, which must come before it starts or is nested, because
// its length is used from then on. A killed or freed sequence yields null without a warning.
TweenData* HandleBase::Editable(const char* what) const {
    TweenData* t = Data();
    if (!t || t->killed) return nullptr;
    if (t->started || t->parent) {
        Log::Warning(std::string("tween: ") + what + " ignored: the sequence already started or is nested");
        return nullptr;
    }
    return t;
}

bool HandleBase::IsActive() const {
    TweenData* t = Data();
    return t && !t->killed;
}

bool HandleBase::IsPlaying() const {
    TweenData* t = Data();
    return t && !t->killed && !t->paused;
}

// A top-level tween is freed in the tick that completes it, so this is true during its last
// callbacks and false afterwards. A nested tween stays readable as long as its sequence lives.
bool HandleBase::IsComplete() const {
    TweenData* t = Data();
    return t && t->completed;
}

// Leaves out the delay. Three loops of 2 s give 6 with loops included, and an endless tween gives
// -1.
float HandleBase::Duration(bool includeLoops) const {
    TweenData* t = Data();
    if (!t) return 0;
    int64_t d = t->isSequence ? detail::SequenceLength(*t) : t->durationUs;
    if (includeLoops) {
        if (t->loops < 0) return -1;
        d *= t->loops;
    }
    return static_cast<float>(static_cast<double>(d) / 1e6);
}

float HandleBase::Elapsed(bool includeLoops) const {
    TweenData* t = Data();
    if (!t) return 0;
    int64_t pos = std::max<int64_t>(0, t->elapsedUs - t->delayUs);
    pos = std::min(pos, t->FullUs());
    if (!includeLoops && t->durationUs > 0) {
        // Once all loops are done one fewer is subtracted, so the end reads as a full loop: 3 s
        // into three loops of 1 s gives 1, not 0.
        pos -=
            (t->completedLoops < t->loops || t->loops < 0 ? t->completedLoops : t->loops - 1) * t->durationUs;
    }
    return static_cast<float>(static_cast<double>(pos) / 1e6);
}

int HandleBase::CompletedLoops() const {
    TweenData* t = Data();
    return t ? t->completedLoops : 0;
}

void HandleBase::Kill(bool complete) {
    // Get cannot return null here, as Data has just found the tween through the same manager.
    if (TweenData* t = Data()) Manager::Get(false)->Kill(t, complete, false);
}

void HandleBase::Complete(bool withCallbacks) {
    if (TweenData* t = Data()) Manager::Get(false)->Kill(t, true, withCallbacks);
}

// Allowed while running; the next render uses the new curve at the same progress, so the value may
// jump.
void HandleBase::DoSetEase(Ease e, float overshoot, float period) {
    if (TweenData* t = Data()) {
        t->ease = e;
        t->overshoot = overshoot;
        t->period = period;
    }
}

void HandleBase::DoSetDelay(float seconds) {
    TweenData* t = Data();
    if (t && !t->started) t->delayUs = detail::ToUs(seconds);
}

void HandleBase::DoSetLoops(int loops, LoopType type) {
    TweenData* t = Data();
    if (!t || t->started) return;
    // Any negative count means endless, and 0 is raised to 1.
    t->loops = loops < 0 ? -1 : std::max(loops, 1);
    t->loopType = type;
}

void HandleBase::DoSetUpdate(bool ignoreTimeScale) {
    if (TweenData* t = Data()) t->ignoreTimeScale = ignoreTimeScale;
}

void HandleBase::DoSetRelative(bool on) {
    TweenData* t = Data();
    if (t && !t->started) t->relative = on;
}

void HandleBase::DoSetTarget(Object* target) {
    // Binding also sets the lifetime: when the target is gone, Tick drops the tween without
    // calling its callbacks.
    if (TweenData* t = Data()) detail::SetTarget(*t, target);
}

void HandleBase::DoPause(bool paused) {
    if (TweenData* t = Data()) t->paused = paused;
}

void HandleBase::DoCallback(int which, Callback fn) {
    TweenData* t = Data();
    if (!t) return;
    switch (which) {
        case 0:
            t->onStart = std::move(fn);
            break;
        case 1:
            t->onUpdate = std::move(fn);
            break;
        case 2:
            t->onStepComplete = std::move(fn);
            break;
        case 3:
            t->onComplete = std::move(fn);
            break;
        default:
            t->onKill = std::move(fn);
            break;
    }
}

// Sequences ---------------------------------------------------------------------------------

SequenceHandle::operator TweenHandle() const {
    return TweenHandle(Data());
}

// Places a tween at atUs. A refused one leaves the sequence as it was. setsJoinPoint makes this
// the moment where a later Join starts.
void SequenceHandle::Add(int64_t atUs, const HandleBase& tween, bool setsJoinPoint) {
    TweenData* s = Editable("adding to a sequence");
    if (!s) return;
    TweenData* c = tween.Data();
    if (!c || c->killed || c->parent || c->started) {
        Log::Warning("tween: only a fresh, unnested tween can be added to a sequence");
        return;
    }
    for (TweenData* p = s; p; p = p->parent)
        if (p == c) {
            Log::Warning("tween: a sequence cannot contain itself");
            return;
        }
    if (c->loops < 0) {
        Log::Warning("tween: endless loops inside a sequence play once");
        c->loops = 1;
    }
    Manager::Get(false)->Adopt(s, c);
    s->items.push_back({atUs, c, {}});
    // Grows only if the child ends later: a 1 s child at 2 s stretches 2.5 s to 3 s.
    s->durationUs = std::max(s->durationUs, atUs + detail::ChildSpan(*c));
    if (setsJoinPoint) s->joinAtUs = atUs;
}

// Starts at the current end and moves the join point there. After Append of 1 s and Append of 2 s,
// a Join starts at 1 s, beside the second.
SequenceHandle& SequenceHandle::Append(const HandleBase& tween) {
    if (TweenData* s = Data()) Add(detail::SequenceLength(*s), tween, true);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const HandleBase& tween) {
    // The join point stays put, so several Joins in a row start together.
    if (TweenData* s = Data()) Add(s->joinAtUs, tween, false);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const HandleBase& tween) {
    Add(detail::ToUs(atSeconds), tween, true);
    return *this;
}

SequenceHandle& SequenceHandle::Prepend(const HandleBase& tween) {
    TweenData* s = Editable("Prepend");
    TweenData* c = tween.Data();
    if (!s || !c || c->parent || c->started || c == s) {
        Add(0, tween, true);  // reports what is wrong
        return *this;
    }
    if (c->loops < 0) c->loops = 1;
    int64_t span = detail::ChildSpan(*c);
    // Everything moves back by the child's full span, including the stored duration, which holds
    // intervals. Prepending 0.5 s to a 1 s tween puts that tween at 0.5 s and makes the length 1.5
    // s.
    for (auto& it : s->items) it.atUs += span;
    s->durationUs += span;
    Add(0, tween, true);
    // Keep it first, so it is visited before what now follows it.
    std::rotate(s->items.begin(), s->items.end() - 1, s->items.end());
    return *this;
}

// An interval is no item; it exists only as stored duration, which SequenceLength takes as its
// minimum.
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (TweenData* s = Editable("AppendInterval"))
        s->durationUs = detail::SequenceLength(*s) + detail::ToUs(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (TweenData* s = Editable("PrependInterval")) {
        int64_t d = detail::ToUs(seconds);
        for (auto& it : s->items) it.atUs += d;
        s->durationUs += d;
        s->joinAtUs += d;
    }
    return *this;
}

// Sits exactly at the current end, which still counts as crossed when playback arrives there.
// Neither the length nor the join point changes.
SequenceHandle& SequenceHandle::AppendCallback(Callback fn) {
    if (TweenData* s = Editable("AppendCallback"))
        s->items.push_back({detail::SequenceLength(*s), nullptr, std::move(fn)});
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, Callback fn) {
    if (TweenData* s = Editable("InsertCallback")) {
        int64_t at = detail::ToUs(atSeconds);
        s->items.push_back({at, nullptr, std::move(fn)});
        // Without this a callback later than the last tween would never be reached.
        s->durationUs = std::max(s->durationUs, at);
    }
    return *this;
}

// Factories ---------------------------------------------------------------------------------

namespace {

// Binds no target, so the tween runs until it ends or is killed. Like the other factories it needs
// a current runtime, as Get returns null without one.
template <class T>
TweenHandle MakeLerp(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    TweenData* t = Manager::Get(true)->New(false);
    t->durationUs = detail::ToUs(duration);
    t->plugin = std::make_unique<detail::LerpPlugin<T>>(std::move(get), std::move(set), end);
    return TweenHandle(t);
}

}  // namespace

TweenHandle detail::MakeTween(float duration, std::unique_ptr<Plugin> plugin, Object* target) {
    TweenData* t = Manager::Get(true)->New(false);
    t->durationUs = ToUs(duration);
    t->plugin = std::move(plugin);
    if (target) SetTarget(*t, target);
    return TweenHandle(t);
}

SequenceHandle Sequence() {
    return SequenceHandle(Manager::Get(true)->New(true));
}

// There is no plugin: the waiting is all delay, and Goto fires onComplete when it has passed.
TweenHandle DelayedCall(float seconds, Callback fn, bool ignoreTimeScale) {
    TweenData* t = Manager::Get(true)->New(false);
    t->delayUs = detail::ToUs(seconds);
    t->ignoreTimeScale = ignoreTimeScale;
    t->onComplete = std::move(fn);
    return TweenHandle(t);
}

// If the owner is destroyed first, fn is never called. A null owner binds nothing.
TweenHandle DelayedCall(Object* owner, float seconds, Callback fn, bool ignoreTimeScale) {
    return DelayedCall(seconds, std::move(fn), ignoreTimeScale).SetTarget(owner);
}

TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return MakeLerp<float>([from] { return from; }, std::move(onValue), to, duration);
}

TweenHandle Int(int from, int to, float duration, std::function<void(int)> onValue) {
    // Interpolates as float and rounds to the nearest integer, halves away from zero: 2.5 is
    // reported as 3.
    return MakeLerp<float>([from] { return static_cast<float>(from); },
                           [fn = std::move(onValue)](float v) { fn(static_cast<int>(std::lround(v))); },
                           static_cast<float>(to), duration);
}

TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return MakeLerp(std::move(get), std::move(set), end, duration);
}
TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return MakeLerp(std::move(get), std::move(set), end, duration);
}
TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return MakeLerp(std::move(get), std::move(set), end, duration);
}
TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return MakeLerp(std::move(get), std::move(set), end, duration);
}

// Where no manager exists yet, nothing can be running, so the answer is 0 and none is created.
int Kill(Object* target, bool complete) {
    Manager* m = Manager::Get(false);
    return m ? m->KillTarget(target, complete) : 0;
}

int KillAll(bool complete) {
    Manager* m = Manager::Get(false);
    return m ? m->KillAll(complete) : 0;
}

bool IsTweening(Object* target) {
    Manager* m = Manager::Get(false);
    return m && m->IsTweening(target);
}

int ActiveCount() {
    Manager* m = Manager::Get(false);
    return m ? m->ActiveCount() : 0;
}

}  // namespace engine::tween
