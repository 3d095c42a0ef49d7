/*
 * Keeps a MonoController on a persistent object and reaches its listeners and routines through
 * controller(), which builds a new host when the reference tests empty.
 */
#include "MyFramework/MonoMgr.h"

#include <algorithm>

#include "engine/GameObject.h"

MonoMgr::MonoMgr() {
    CreateController();
}

void MonoMgr::CreateController() {
    auto* go = engine::GameObject::Create("MonoController");
    controller_ = go->AddComponent<MonoController>();
    engine::DontDestroyOnLoad(go);
}

MonoController* MonoMgr::controller() {
    if (!controller_) CreateController();
    return controller_.Get();
}

void MonoMgr::AddUpdateListener(CallBack<> action) {
    controller()->onUpdateHandle.push_back(std::move(action));
}

void MonoMgr::RemoveUpdateListener(const CallBack<>& action) {
    auto& chain = controller()->onUpdateHandle;
    auto it = std::find(chain.rbegin(), chain.rend(), action);
    // The base() of a reverse iterator points one past its element, so stepping on once first
    // makes it name the match.
    if (it != chain.rend()) chain.erase(std::next(it).base());
}

engine::CoroutineHandle MonoMgr::StartCoroutine(engine::Coroutine routine) {
    return controller()->StartCoroutine(std::move(routine));
}

void MonoMgr::ReclaimMemory() {
    // Copied so that a hook may change the list while it runs.
    auto hooks = memoryReclaimHooks;
    for (auto& h : hooks)
        if (h) h();
}
