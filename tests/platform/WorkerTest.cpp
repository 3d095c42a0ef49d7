/*
 * Checks what destroying a Worker does to its queue: with ample grace the queued jobs run in
 * order, with a short one the blocked job is cancelled and those behind it are dropped. An inner
 * block destroys each Worker before the expectations read the results.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/MainThread.h"

using platform::Worker;

namespace {

// A job that blocks as a request to a silent server does, until the worker cancels it.
void BlockUntilCancelled(const Worker& w, std::atomic<int>& cancelledSeen) {
    // Fetched once, then polled; the count rises only after the flag turns true.
    auto flag = w.cancelled();
    while (!flag->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++cancelledSeen;
}

TEST(Worker, QueuedJobsFinishWithinTheGrace) {
    std::vector<int> ran;
    {
        Worker w(std::chrono::milliseconds(10'000));
        for (int i = 0; i < 3; ++i) w.Run([&ran, i] { ran.push_back(i); });
    }
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST(Worker, AtShutdownBlockedJobsGetOneGraceInAllThenAreCancelled) {
    std::atomic<int> cancelledSeen{0}, begun{0};
    {
        // The first job never ends by itself, so it uses up the 50 ms while three wait.
        Worker w(std::chrono::milliseconds(50));
        for (int i = 0; i < 4; ++i)
            w.Run([&] {
                ++begun;
                BlockUntilCancelled(w, cancelledSeen);
            });
    }
    EXPECT_EQ(begun, 1) << "jobs not begun are dropped, not run one grace after another";
    EXPECT_EQ(cancelledSeen, 1);
}

}  // namespace
