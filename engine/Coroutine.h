#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class GameObject;
class Scheduler;

// Something that finishes later: a background scene or bundle load.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    // For scene loads: while false the load stops at 0.9 and the scene does not switch.
    bool allowSceneActivation = true;
    std::vector<std::function<void()>> completed;
    void Finish() {
        progress = 1;
        isDone = true;
        auto handlers = std::move(completed);
        for (auto& h : handlers) h();
    }
};

struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// What a coroutine waits for between two resumptions.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedUpdate, Until, Async, Child };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    uint64_t child = 0;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitForSeconds(double s) {
    return {Wait::Kind::Seconds, s, {}, {}, 0};
}
inline Wait WaitForSecondsRealtime(double s) {
    return {Wait::Kind::RealSeconds, s, {}, {}, 0};
}
inline Wait WaitForFixedUpdate() {
    return {Wait::Kind::FixedUpdate, 0, {}, {}, 0};
}
inline Wait WaitUntil(std::function<bool()> pred) {
    return {Wait::Kind::Until, 0, std::move(pred), {}, 0};
}
inline Wait WaitWhile(std::function<bool()> pred) {
    return WaitUntil([p = std::move(pred)] { return !p(); });
}
inline Wait Await(std::shared_ptr<AsyncOperation> op) {
    return {Wait::Kind::Async, 0, {}, std::move(op), 0};
}

// A routine that resumes on later frames. Write it as a function returning Coroutine that uses
// co_await on the waits above (or on another Coroutine, which runs to its end first). Capture
// nothing by reference that may die: the routine outlives the call that started it.
class Coroutine {
public:
    struct promise_type {
        Wait wait;
        int64_t waitStartUs = 0;
        int64_t waitStartFrame = 0;
        Scheduler* scheduler = nullptr;
        Component* owner = nullptr;
        uint64_t id = 0;
        bool failed = false;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type* p;
            Wait w;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type>) noexcept;
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(Wait w) { return {this, std::move(w)}; }
        Awaiter await_transform(Coroutine child);
    };

    Coroutine() = default;
    Coroutine(Coroutine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    std::coroutine_handle<promise_type> Release() {
        auto h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Coroutine(std::coroutine_handle<promise_type> h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

// Runs coroutines and delayed calls for their owners. An entry dies with its owner, or when the
// owner's object is deactivated; it never runs on freed memory.
class Scheduler {
public:
    ~Scheduler();
    CoroutineHandle Start(Component* owner, Coroutine routine);
    void Stop(CoroutineHandle h);
    bool IsRunning(CoroutineHandle h) const;
    void StopOwnedBy(const Component* owner);
    void StopOwnedByObject(const GameObject* obj);
    void StopAll();

    // fn runs once after the delay unless its owner (may be null: no owner) is gone by then.
    uint64_t Delay(Component* owner, double seconds, std::function<void()> fn, bool unscaled = false);
    void CancelDelay(uint64_t id);
    void CancelDelaysOf(const Component* owner);

    void Tick(bool fixedStep);
    size_t coroutineCount() const { return routines_.size(); }

private:
    struct Routine {
        uint64_t id;
        Ref<Component> owner;
        bool hasOwner;
        std::coroutine_handle<Coroutine::promise_type> h;
    };
    struct Delayed {
        uint64_t id;
        Ref<Component> owner;
        bool hasOwner;
        int64_t dueUs;
        bool unscaled;
        std::function<void()> fn;
    };
    bool Ready(const Coroutine::promise_type& p, bool fixedStep) const;
    void Resume(size_t index);
    void Purge();
    bool OwnerGone(const Ref<Component>& owner, bool hasOwner) const;

    uint64_t nextId_ = 1;
    std::vector<Routine> routines_;
    std::vector<Delayed> delays_;
    bool dirty_ = false;
};

}  // namespace engine
