/*
 * Passes the engine's frame callbacks on to listener lists, and its start, pause and quit
 * callbacks to hooks stored in MonoMgr, skipping a hook that is unset.
 */
#include "MyFramework/MonoController.h"

#include "MyFramework/MonoMgr.h"
#include "engine/Time.h"

void MonoController::RunChain(const std::vector<CallBack<>>& chain) {
    if (chain.empty()) return;
    // Actions added during the call run from the next frame.
    auto snapshot = chain;
    // Walking the copy keeps the iteration valid when an action changes the list; one removed
    // during the pass still runs this time.
    for (const auto& action : snapshot) action();
}

void MonoController::Start() {
    if (auto& hook = MonoMgr::Instance().onApplicationStart) hook();
}

void MonoController::Update() {
    RunChain(onUpdateHandle);
    if (engine::Time::frameCount() % 50 == 0) MonoMgr::Instance().ReclaimMemory();
}

void MonoController::FixedUpdate() {
    RunChain(onFixedupdateHandle);
}

void MonoController::LateUpdate() {
    RunChain(onLateupdateHandle);
}

void MonoController::OnApplicationPause(bool paused) {
    if (auto& hook = MonoMgr::Instance().onApplicationPause) hook(paused);
}

void MonoController::OnApplicationQuit() {
    if (auto& hook = MonoMgr::Instance().onApplicationQuit) hook();
}
