/*
 * Moves work between threads in two ways: a poster hands functions to the main thread, and a
 * worker runs queued jobs one at a time on its own thread. The poster and its queued wrappers
 * share a small block whose runtime pointer turns null on destruction, which is how late wrappers
 * learn to do nothing. The worker guards its queue and flags with one mutex; one condition
 * variable wakes its thread, the other tells the destructor that work has run out.
 */
#include "platform/MainThread.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace platform {

MainThreadPoster::MainThreadPoster(engine::Runtime& runtime)
    : runtime_(&runtime), shared_(std::make_shared<Shared>()) {
    shared_->runtime = &runtime;
}

MainThreadPoster::~MainThreadPoster() {
    std::lock_guard lock(shared_->mutex);
    shared_->runtime = nullptr;
}

void MainThreadPoster::Post(std::function<void()> fn) const {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->runtime) return;
    std::weak_ptr<Shared> weak = shared_;
    shared_->runtime->PostToMainThread([weak, fn = std::move(fn)] {
        auto shared = weak.lock();
        if (!shared) return;
        {
            // Held for the check only: fn may call Post itself, and that locks this same
            // non-recursive mutex.
            std::lock_guard lock(shared->mutex);
            if (!shared->runtime) return;
        }
        fn();
    });
}

// The thread starts last because thread_ is the last member declared, so Loop finds the mutex,
// queue and flags already built.
Worker::Worker(std::chrono::milliseconds grace) : grace_(grace), thread_([this] { Loop(); }) {}

Worker::~Worker() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        // One grace period for everything queued, not one timeout per job.
        if (!idle_.wait_for(lock, grace_, [this] { return jobs_.empty() && !busy_; })) {
            if (!jobs_.empty())
                engine::Log::Warning("background work: " + std::to_string(jobs_.size()) +
                                     " job(s) dropped at shutdown");
            jobs_.clear();
            cancelled_->store(true);
        }
    }
    // The cancel flag only asks; a running job that ignores it holds up this join until it
    // returns.
    thread_.join();
}

void Worker::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Worker::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping alone does not end the loop: jobs still queued are run until the queue is
            // empty or the destructor clears it.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so the destructor cannot mistake an empty queue
            // for finished work.
            busy_ = true;
        }
        // A background job must not take the process down with it.
        try {
            job();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("background job failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("background job failed");
        }
    }
}

}  // namespace platform
