/*
 * Runs coroutines and delayed calls against the runtime's frame time. Start runs a routine up to
 * its first co_await, whose awaiter stores the wait and its starting time in the promise; Tick
 * then asks Ready about each wait and resumes the routines that are due. Stopping or cancelling
 * only marks an entry: Tick destroys the frames of stopped routines, and Purge erases the emptied
 * entries. Owners are checked again at each tick, so deactivating an object ends its work without
 * a separate call.
 */
#include "engine/Coroutine.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

// Rethrowing gives access to the exception's type. Since it is not passed on, the routine goes to
// its final suspend point and Resume frees it like one that ended normally.
void Coroutine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("coroutine failed: ") + e.what());
    } catch (...) {
        Log::Error("coroutine failed");
    }
}

// Ready measures from these values, so the start must come from the same clock it will read:
// unscaled for RealSeconds, scaled for the rest.
void Coroutine::promise_type::Awaiter::await_suspend(std::coroutine_handle<promise_type>) noexcept {
    const TimeState& t = Runtime::Current().time();
    p->waitStartUs = w.kind == Wait::Kind::RealSeconds ? t.unscaledTimeUs : t.timeUs;
    p->waitStartFrame = t.frameCount;
    p->wait = std::move(w);
}

// The child runs to its first wait inside Start, under the parent's owner. If it ends there or is
// refused, IsRunning is false for its id and the parent resumes on a later frame.
Coroutine::promise_type::Awaiter Coroutine::promise_type::await_transform(Coroutine child) {
    Wait w;
    w.kind = Wait::Kind::Child;
    if (scheduler) w.child = scheduler->Start(owner, std::move(child)).id;
    return {this, std::move(w)};
}

Scheduler::~Scheduler() {
    StopAll();
}

// An entry without an owner is never gone. The component's enabled flag is not consulted, so
// disabling it alone does not end its routines.
bool Scheduler::OwnerGone(const Ref<Component>& owner, bool hasOwner) const {
    if (!hasOwner) return false;
    Component* c = owner.Get();
    return !c || c->IsDestroyed() || !c->gameObject() || !c->gameObject()->activeInHierarchy();
}

CoroutineHandle Scheduler::Start(Component* owner, Coroutine routine) {
    // Release hands over the frame, so from here each path has to destroy it or store it in
    // routines_.
    auto h = routine.Release();
    if (!h) return {};
    if (owner && (!owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
        Log::Warning("StartCoroutine: '" + owner->name() + "' is inactive; the coroutine does not start");
        h.destroy();
        return {};
    }
    auto& p = h.promise();
    // These must be set before the first resume, because awaiting a child reads scheduler and
    // owner.
    p.scheduler = this;
    p.owner = owner;
    p.id = nextId_++;
    const uint64_t id = p.id;  // a routine that finishes at once frees its promise in Resume
    routines_.push_back({id, Ref<Component>(owner), owner != nullptr, h});
    Resume(routines_.size() - 1);
    Purge();
    return {id};
}

// Works on copies of the handle and id, since a nested Start can reallocate routines_ and
// invalidate references into it. The frame stays allocated at its final suspend point, which is
// why done() can be read before destroy().
void Scheduler::Resume(size_t index) {
    auto h = routines_[index].h;
    uint64_t id = routines_[index].id;
    if (!h || h.done()) return;
    h.resume();
    // The routine may have started others; find it again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const Routine& r) { return r.id == id; });
    if (it != routines_.end() && it->h && it->h.done()) {
        it->h.destroy();
        it->h = {};
        dirty_ = true;
    }
}

// Fixed-step waits are answered only by fixed ticks and the others only by frame ticks.
// WaitForSeconds(0.25) begun at 1,000,000 us is ready once timeUs reaches 1,250,000; a wait of 0 s
// behaves like NextFrame.
bool Scheduler::Ready(const Coroutine::promise_type& p, bool fixedStep) const {
    const TimeState& t = Runtime::Current().time();
    if (p.wait.kind == Wait::Kind::FixedUpdate) return fixedStep;
    if (fixedStep) return false;
    if (t.frameCount <= p.waitStartFrame) return false;  // never twice in one frame
    switch (p.wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            return t.timeUs - p.waitStartUs >= static_cast<int64_t>(p.wait.seconds * 1e6 + 0.5);
        case Wait::Kind::RealSeconds:
            return t.unscaledTimeUs - p.waitStartUs >= static_cast<int64_t>(p.wait.seconds * 1e6 + 0.5);
        case Wait::Kind::Until:
            return !p.wait.predicate || p.wait.predicate();
        case Wait::Kind::Async:
            return !p.wait.op || p.wait.op->isDone;
        case Wait::Kind::Child:
            return !IsRunning({p.wait.child});
        case Wait::Kind::FixedUpdate:
            break;
    }
    return false;
}

void Scheduler::Tick(bool fixedStep) {
    // Taking the count first keeps the loop from chasing routines appended while it runs; the
    // second bound covers a nested Start that purges and shrinks the list.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        Routine& r = routines_[i];
        if (!r.h) continue;
        if (OwnerGone(r.owner, r.hasOwner)) {
            r.h.destroy();
            r.h = {};
            dirty_ = true;
            continue;
        }
        // If a predicate throws, ready stays false: the routine is kept and its predicate is asked
        // again on a later tick.
        bool ready = false;
        try {
            ready = Ready(r.h.promise(), fixedStep);
        } catch (const std::exception& e) {
            Log::Error(std::string("coroutine wait failed: ") + e.what());
        }
        if (ready) Resume(i);
    }
    if (!fixedStep) {
        const TimeState& t = Runtime::Current().time();
        // Counted after the routines ran, so a zero delay they request can fire in this same tick,
        // while one requested by a delayed call waits for a later tick.
        size_t m = delays_.size();
        for (size_t i = 0; i < m && i < delays_.size(); ++i) {
            if (!delays_[i].fn) continue;
            if (OwnerGone(delays_[i].owner, delays_[i].hasOwner)) {
                delays_[i].fn = nullptr;
                dirty_ = true;
                continue;
            }
            int64_t now = delays_[i].unscaled ? t.unscaledTimeUs : t.timeUs;
            if (now < delays_[i].dueUs) continue;
            // The function is moved out and its entry emptied before the call, so it cannot fire
            // twice, and it may add or cancel delays without destroying itself.
            auto fn = std::move(delays_[i].fn);
            delays_[i].fn = nullptr;
            dirty_ = true;
            Runtime::Guard("delayed call", delays_[i].owner.Get(), fn);
        }
    }
    Purge();
}

void Scheduler::Purge() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(routines_, [](const Routine& r) { return !r.h; });
    std::erase_if(delays_, [](const Delayed& d) { return !d.fn; });
}

void Scheduler::Stop(CoroutineHandle handle) {
    for (auto& r : routines_)
        if (r.id == handle.id && r.h) {
            // A routine that stops itself is still on the stack: let it finish suspending first.
            if (!r.h.done()) {
                r.h.promise().wait = WaitUntil([] { return false; });
            }
            // Clearing the owner while claiming to have one makes OwnerGone true, so IsRunning
            // reports false at once, although the frame lives until the next tick.
            r.hasOwner = true;
            r.owner = nullptr;  // reads as gone at the next tick
        }
}

bool Scheduler::IsRunning(CoroutineHandle handle) const {
    for (auto& r : routines_)
        if (r.id == handle.id) return r.h && !r.h.done() && !OwnerGone(r.owner, r.hasOwner);
    return false;
}

void Scheduler::StopOwnedBy(const Component* owner) {
    for (auto& r : routines_)
        if (r.hasOwner && r.owner.Get() == owner) Stop({r.id});
    CancelDelaysOf(owner);
}

void Scheduler::StopOwnedByObject(const GameObject* obj) {
    for (auto& r : routines_)
        if (r.hasOwner && r.owner && r.owner->gameObject() == obj) Stop({r.id});
    for (auto& d : delays_)
        if (d.hasOwner && d.owner && d.owner->gameObject() == obj) {
            d.fn = nullptr;
            dirty_ = true;
        }
}

// Destroys frames at once instead of marking them, so it must not be called from inside a running
// routine: destroying a coroutine that is not suspended is undefined behaviour.
void Scheduler::StopAll() {
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
    delays_.clear();
}

// The due time is fixed at the call, rounded to whole microseconds: 2 s requested at 3,000,000 us
// falls due at 5,000,000. Ids share one counter with coroutines.
uint64_t Scheduler::Delay(Component* owner, double seconds, std::function<void()> fn, bool unscaled) {
    const TimeState& t = Runtime::Current().time();
    int64_t now = unscaled ? t.unscaledTimeUs : t.timeUs;
    uint64_t id = nextId_++;
    delays_.push_back({id, Ref<Component>(owner), owner != nullptr,
                       now + static_cast<int64_t>(seconds * 1e6 + 0.5), unscaled, std::move(fn)});
    return id;
}

void Scheduler::CancelDelay(uint64_t id) {
    for (auto& d : delays_)
        if (d.id == id) {
            d.fn = nullptr;
            dirty_ = true;
        }
}

void Scheduler::CancelDelaysOf(const Component* owner) {
    for (auto& d : delays_)
        if (d.hasOwner && d.owner.Get() == owner) {
            d.fn = nullptr;
            dirty_ = true;
        }
}

}  // namespace engine
