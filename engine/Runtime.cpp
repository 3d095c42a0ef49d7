/*
 * Advances a game world frame by frame through Step. Components sit in a flat list of raw
 * pointers; unregistering one leaves a null slot, so callbacks may add or remove components during
 * a walk, and the holes are closed near the end of the frame. Destruction has two stages:
 * RequestDestroy marks and queues, RunDestroys later runs the callbacks and frees. Scene loads are
 * likewise only noted and carried out by SwitchSceneIfDue, after the frame's updates.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime::Runtime()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("")),
      clock_(std::make_unique<SystemClock>()) {
    // Runtimes stack through previous_, so they must be destroyed in the reverse order of their
    // creation.
    previous_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    scheduler_.StopAll();
    active_->Teardown();
    persistent_->Teardown();
    // Teardown runs OnDestroy code, which can start coroutines again, so the scheduler is emptied
    // a second time before the scenes are freed.
    scheduler_.StopAll();
    active_.reset();
    persistent_.reset();
    // Restored last, because the scene destructors still look up the current runtime.
    g_current = previous_;
}

Runtime& Runtime::Current() {
    // Callers that can cope without a runtime use TryCurrent; here its absence ends the process.
    if (!g_current) {
        Log::Error("no engine runtime exists");
        std::terminate();
    }
    return *g_current;
}

Runtime* Runtime::TryCurrent() {
    return g_current;
}

void Runtime::Guard(const char* what, const Component* c, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        std::string where = c ? std::string(c->TypeName()) + " on '" +
                                    (c->gameObject() ? c->gameObject()->GetPath() : std::string("?")) + "'"
                              : std::string("engine");
        Log::Error(std::string(what) + " of " + where + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed");
    }
}

void Runtime::RegisterComponent(Component* c) {
    c->runtimeIndex_ = static_cast<uint32_t>(components_.size());
    components_.push_back(c);
    ++componentCount_;
}

void Runtime::UnregisterComponent(Component* c) {
    // The slot must still hold this component, so a second call, with the index already
    // UINT32_MAX, does not lower the count twice.
    if (c->runtimeIndex_ < components_.size() && components_[c->runtimeIndex_] == c) {
        // Nulled rather than erased: the other components keep their indices, and a walk in
        // progress skips nobody.
        components_[c->runtimeIndex_] = nullptr;
        --componentCount_;
        componentsDirty_ = true;
    }
    c->runtimeIndex_ = UINT32_MAX;
}

// Closes the holes in order and rewrites the indices: [A, null, B] becomes [A, B] with B at index
// 1. It must not run inside a walk, which keeps its starting length and would read past the
// shortened list.
void Runtime::CompactComponents() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[r]->runtimeIndex_ = static_cast<uint32_t>(w);
        components_[w++] = components_[r];
    }
    components_.resize(w);
}

template <class F>
void Runtime::ForEachLive(F&& f) {
    // Components added during the walk wait for the next one.
    size_t n = components_.size();
    // Indexed, since a callback may register a component and reallocate the vector. The conditions
    // are tested just before each call, so a component disabled or destroyed earlier in the walk
    // is left out.
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && !c->destroyRequested_ && c->enabled_ && c->owner_ && c->owner_->activeInHierarchy_) f(c);
    }
}

void Runtime::Step(int64_t realDeltaUs) {
    if (quit_) return;
    if (realDeltaUs < 0) realDeltaUs = 0;
    time_.frameCount++;
    time_.unscaledDeltaUs = realDeltaUs;
    time_.unscaledTimeUs += realDeltaUs;
    // Rounded to whole microseconds: 16667 at a scale of 0.5 is 8333.5 and becomes 8334. A scale
    // of 0 freezes timeUs, and with it fixed steps and delayed destroys.
    time_.deltaUs = static_cast<int64_t>(std::llround(static_cast<double>(realDeltaUs) * time_.timeScale));
    time_.timeUs += time_.deltaUs;

    std::vector<std::function<void()>> work;
    {
        // Only the swap holds the lock, so a task may post another without deadlock; that one
        // waits for the next frame.
        std::lock_guard lock(queueMutex_);
        work.swap(queue_);
    }
    for (auto& fn : work) Guard("main-thread task", nullptr, fn);

    for (int steps = 0; time_.fixedTimeUs + time_.fixedDeltaUs <= time_.timeUs; ++steps) {
        // With the default 20000 us step, 500 ms of new scaled time would need 25 steps; 8 run and
        // the other 17 are skipped by moving fixedTimeUs forward.
        if (steps == kMaxFixedStepsPerFrame) {
            time_.fixedTimeUs = time_.timeUs;  // drop what cannot be caught up
            break;
        }
        time_.fixedTimeUs += time_.fixedDeltaUs;
        ForEachLive([](Component* c) {
            if (c->started_) Guard("FixedUpdate", c, [c] { c->FixedUpdate(); });
        });
        scheduler_.Tick(true);
    }

    RunSystems(FramePhase::Input);
    // A complete walk of its own, so the starts come before the first Update of the frame. A
    // component added meanwhile is beyond this walk's end, and the started_ test below keeps it
    // from being updated too early.
    ForEachLive([](Component* c) { c->RunStart(); });
    ForEachLive([](Component* c) {
        if (c->started_) Guard("Update", c, [c] { c->Update(); });
    });
    scheduler_.Tick(false);
    RunSystems(FramePhase::Animation);
    ForEachLive([](Component* c) {
        if (c->started_) Guard("LateUpdate", c, [c] { c->LateUpdate(); });
    });

    RunDestroys();
    SwitchSceneIfDue();
    // Runs after both the destroys and the scene switch, so the holes left by either are closed in
    // one go.
    CompactComponents();

    if (quitRequested_ && !quit_) {
        // Sent once: quit_ is set right after and makes later Step calls return at the top. This
        // last frame is still rendered.
        ForEachLive([](Component* c) { Guard("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); }); });
        quit_ = true;
    }
    RunSystems(FramePhase::Render);
}

int Runtime::AddSystem(FramePhase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(fn)});
    return id;
}

void Runtime::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Runtime::RunSystems(FramePhase phase) {
    // A system may add or remove systems, even itself, while it runs; the copy keeps the loop and
    // the running function alive. A system removed by an earlier one in this pass is still called
    // once.
    auto snapshot = systems_;
    for (auto& s : snapshot)
        if (s.phase == phase) Guard("engine system", nullptr, s.fn);
}

void Runtime::PostToMainThread(std::function<void()> fn) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Runtime::Quit() {
    quitRequested_ = true;
}

void Runtime::Fail(const std::string& why) {
    Log::Error(why);
    failed_ = true;
    Quit();
}

void Runtime::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Unlike ForEachLive this does not test enabled_, so disabled components on active objects are
    // told as well.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && !c->destroyRequested_ && c->owner_ && c->owner_->activeInHierarchy_)
            Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
    }
}

void Runtime::RequestDestroy(GameObject* obj, float delaySeconds) {
    if (!obj || obj->destroyRequested_) return;
    // An immediate request marks the object at once and turns repeats into no-ops. A delayed one
    // leaves it unmarked and live until due; 0.5 s adds 500000 to the scaled timeUs.
    if (delaySeconds <= 0) obj->destroyRequested_ = true;
    destroys_.push_back(
        {Ref<Object>(obj), true, time_.timeUs + static_cast<int64_t>(std::max(0.0f, delaySeconds) * 1e6f)});
}

void Runtime::RequestDestroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    if (c->gameObject() && c == c->gameObject()->rectTransform()) {
        Log::Error("Destroy: a RectTransform cannot be removed from its object");
        return;
    }
    c->destroyRequested_ = true;
    destroys_.push_back({Ref<Object>(c), false, time_.timeUs});
}

// Runs the callbacks but frees nothing; the caller holds ownership and releases it afterwards.
// Marks are set first, so frame walks skip the object from here on. Sizes are read again on each
// turn because OnDestroy may add components or children.
void Runtime::TeardownTree(GameObject* obj) {
    obj->destroyRequested_ = true;
    obj->activeInHierarchy_ = false;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        c->destroyRequested_ = true;
        c->RunDestroy();
    }
    scheduler_.StopOwnedByObject(obj);
    for (size_t i = 0; i < obj->children_.size(); ++i) TeardownTree(obj->children_[i].get());
}

void Runtime::RunDestroys() {
    // OnDestroy may ask for more destroys; they happen in this same pass.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroys_) (d.dueUs <= time_.timeUs ? due : later).push_back(d);
        // The list is replaced before any callback runs, so new requests land in destroys_ and not
        // in a vector being walked.
        destroys_ = std::move(later);
        if (due.empty()) return;
        for (auto& d : due) {
            Object* o = d.target.Get();
            if (!o) continue;
            if (d.isObject) {
                auto* g = static_cast<GameObject*>(o);
                TeardownTree(g);
                auto owned = g->DetachFromParent();  // freed here
            } else {
                auto* c = static_cast<Component*>(o);
                c->RunDestroy();
                if (GameObject* owner = c->gameObject()) {
                    auto& list = owner->components_;
                    // Searched for only after RunDestroy, whose callback may have changed the
                    // list.
                    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
                    if (it != list.end()) list.erase(it);
                }
            }
        }
    }
}

bool Runtime::HasScene(const std::string& name) const {
    return builders_.count(name) > 0;
}

void Runtime::LoadScene(const std::string& name) {
    pendingScene_ = name;
    pendingOp_.reset();
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
    pendingScene_ = name;
    pendingOp_ = std::make_shared<AsyncOperation>();
    return pendingOp_;
}

void Runtime::BuildScene(const std::string& name, Scene& scene) {
    // A registered builder wins over the loader. If neither knows the name, Fail requests a quit,
    // which Step acts on in the same frame.
    auto it = builders_.find(name);
    if (it != builders_.end()) {
        it->second(scene);
        return;
    }
    if (loader_ && loader_(name, scene)) return;
    Fail("LoadScene: no scene named '" + name + "'");
}

void Runtime::SwitchSceneIfDue() {
    if (pendingScene_.empty()) return;
    if (pendingOp_) {
        // A background load reports progress and stops at 0.9 until activation is allowed.
        pendingOp_->progress = std::min(0.9f, pendingOp_->progress + 0.3f);
        // Counting from 0, progress goes 0.3, 0.6, 0.9, so a background load switches on its third
        // check at the earliest.
        if (!pendingOp_->allowSceneActivation || pendingOp_->progress < 0.9f) return;
    }
    // The request is moved into locals first, so a LoadScene call made during teardown or building
    // is kept for a later frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    auto op = std::move(pendingOp_);
    auto old = std::move(active_);
    // Installed before the old scene is torn down, so OnDestroy code already gets the new scene
    // from activeScene().
    active_ = std::make_unique<Scene>(name);
    old->Teardown();
    old.reset();
    // Destroys requested during the teardown are settled before the new scene is filled.
    RunDestroys();
    BuildScene(name, *active_);
    if (op) op->Finish();
    if (onSceneLoaded) onSceneLoaded(name);
}

}  // namespace engine
