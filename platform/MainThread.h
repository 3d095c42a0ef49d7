#pragma once
#include <atomic>
#include <chrono>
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

// One background thread running jobs in order. Destruction gives what is queued one grace period
// in all, then drops the jobs not begun and raises the cancel flag for the one running (jobs that
// may block, like requests to a server that never answers, watch it), then joins.
class Worker {
public:
    static constexpr std::chrono::milliseconds kQuitGrace{3000};

    explicit Worker(std::chrono::milliseconds grace = kQuitGrace);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Run(std::function<void()> job);
    // Raised when the grace period has run out; for the job's own waits to give up.
    std::shared_ptr<const std::atomic<bool>> cancelled() const { return cancelled_; }

private:
    void Loop();

    std::chrono::milliseconds grace_;
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
