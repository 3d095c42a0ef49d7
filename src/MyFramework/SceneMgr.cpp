/*
 * Passes scene changes on to the engine runtime. The background load runs as a coroutine on
 * MonoMgr, which polls the operation and decides who releases the activation.
 */
#include "MyFramework/SceneMgr.h"

#include "MyFramework/MonoMgr.h"
#include "engine/Runtime.h"

void SceneMgr::LoadScene(const std::string& name) {
    engine::Runtime::Current().LoadScene(name);
}

void SceneMgr::LoadSceneAsync(const std::string& name, std::function<void(float)> progress,
                              std::function<void(std::shared_ptr<engine::AsyncOperation>)> completed) {
    MonoMgr::Instance().StartCoroutine(LoadRoutine(name, std::move(progress), std::move(completed)));
}

// Parameters are taken by value because the coroutine outlives the caller's arguments.
engine::Coroutine SceneMgr::LoadRoutine(
    std::string name, std::function<void(float)> progress,
    std::function<void(std::shared_ptr<engine::AsyncOperation>)> completed) {
    auto op = engine::Runtime::Current().LoadSceneAsync(name);
    op->allowSceneActivation = false;
    // Activation is held before the polling starts, and 0.9 is taken as loaded; waiting for 1 here
    // could hang while the scene is held back.
    while (op->progress < 0.9f) {
        if (progress) progress(op->progress);
        co_await engine::WaitForFixedUpdate();
    }
    if (progress) progress(1.0f);
    if (completed)
        completed(op);
    else
        op->allowSceneActivation = true;
}
