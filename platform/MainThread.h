#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {
class Runtime;
}

namespace platform {

// Hands work from any thread to a runtime's main thread. Work posted by an owner that has since
// been destroyed is dropped instead of running against freed state. The runtime must outlive
// the poster.
class MainThreadPoster {
public:
    explicit MainThreadPoster(engine::Runtime& runtime);
    ~MainThreadPoster();
    MainThreadPoster(const MainThreadPoster&) = delete;
    MainThreadPoster& operator=(const MainThreadPoster&) = delete;

    // Thread-safe. fn runs at the start of the next frame, unless this poster is gone by then.
    void Post(std::function<void()> fn) const;
    engine::Runtime& runtime() const { return *runtime_; }

private:
    struct Shared {
        std::mutex mutex;
        engine::Runtime* runtime = nullptr;
    };
    engine::Runtime* runtime_;
    std::shared_ptr<Shared> shared_;
};

// One background thread running jobs in order. Destruction runs what is queued (every job
// bounds its own time), then joins.
class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Run(std::function<void()> job);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
