#pragma once
#include <functional>
#include <memory>
#include <string>

#include "MyFramework/SingletonBase.h"
#include "engine/Coroutine.h"

// Scene changes: at once, or in the background with the activation held back.
class SceneMgr : public SingletonBase<SceneMgr> {
public:
    // Replaces the current scene at the end of this frame.
    void LoadScene(const std::string& name);

    // Loads in the background: progress gets values below 0.9 while loading, then exactly 1.
    // With a completion action, activation is left to it (allowSceneActivation); without one the
    // scene activates as soon as it is ready. Runs on the persistent host, so it survives the
    // scene it was started from.
    void LoadSceneAsync(const std::string& name, std::function<void(float)> progress = {},
                        std::function<void(std::shared_ptr<engine::AsyncOperation>)> completed = {});

private:
    static engine::Coroutine LoadRoutine(
        std::string name, std::function<void(float)> progress,
        std::function<void(std::shared_ptr<engine::AsyncOperation>)> completed);
};
