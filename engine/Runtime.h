#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class Component;
class GameObject;

// Where engine modules (input, tweens, rendering) hook into the frame.
enum class FramePhase { Input, Animation, Render };

using SceneBuilder = std::function<void(Scene&)>;
// Fills a scene by name (for example from a template); false if it knows no such scene.
using SceneLoader = std::function<bool(const std::string& name, Scene&)>;

// One game world: scenes, the component list, time, the coroutine scheduler, the main-thread
// queue. There is one current runtime at a time (the game's, or a test harness's).
//
// Frame order: main-thread queue -> fixed steps -> input -> Start/Update -> coroutines and delayed
// calls -> tweens and animations -> LateUpdate -> deferred destroys and scene switches -> render.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // Advances one frame by the given real time.
    void Step(int64_t realDeltaUs);

    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    Vector2 canvasSize() const { return canvasSize_; }
    void SetCanvasSize(Vector2 s) { canvasSize_ = s; }

    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }
    Random& random() { return random_; }

    // Scenes switch at the end of the frame in which they were asked for.
    void RegisterScene(const std::string& name, SceneBuilder builder) {
        builders_[name] = std::move(builder);
    }
    void SetSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
    bool HasScene(const std::string& name) const;  // registered builders only
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Called with the new scene's name after it was built.
    std::function<void(const std::string&)> onSceneLoaded;

    // Headless runs finish a background load in the frame that first looks at it, so a seeded run
    // repeats frame by frame however fast the machine reads files.
    bool loadsFinishInFrame = false;

    int AddSystem(FramePhase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    // Thread-safe: runs fn on the main thread at the start of the next frame.
    void PostToMainThread(std::function<void()> fn);

    // Application events.
    void Quit();
    // The game cannot go on (a scene that does not build): logged, then quit as a player would, and
    // the process exits non-zero.
    void Fail(const std::string& why);
    bool failed() const { return failed_; }
    bool quitRequested() const { return quitRequested_; }
    bool hasQuit() const { return quit_; }
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    void RequestDestroy(GameObject* obj, float delaySeconds);
    void RequestDestroy(Component* c);

    // Runs a frame callback; a failure is logged with what failed and the frame goes on.
    static void Guard(const char* what, const Component* c, const std::function<void()>& fn);

    // Internal, for GameObject/Component/Scene.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void TeardownTree(GameObject* obj);
    size_t componentCount() const { return componentCount_; }

private:
    void RunSystems(FramePhase phase);
    void RunDestroys();
    void SwitchSceneIfDue();
    void BuildScene(const std::string& name, Scene& scene);
    void CompactComponents();
    template <class F>
    void ForEachLive(F&& f);

    TimeState time_;
    Scheduler scheduler_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    Vector2 canvasSize_{1280, 720};
    std::unique_ptr<Clock> clock_;
    Random random_;

    std::vector<Component*> components_;
    size_t componentCount_ = 0;
    bool componentsDirty_ = false;

    struct PendingDestroy {
        Ref<Object> target;
        bool isObject;
        int64_t dueUs;
    };
    std::vector<PendingDestroy> destroys_;

    struct System {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<System> systems_;
    int nextSystemId_ = 1;

    std::map<std::string, SceneBuilder> builders_;
    SceneLoader loader_;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> pendingOp_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;

    bool quitRequested_ = false;
    bool quit_ = false;
    bool failed_ = false;
    bool paused_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
