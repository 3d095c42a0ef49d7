#pragma once
#include <functional>
#include <vector>

#include "MyFramework/CallBack.h"
#include "MyFramework/MonoController.h"
#include "MyFramework/SingletonBase.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

// Gives plain objects frame updates and routines through the persistent MonoController.
class MonoMgr : public SingletonBase<MonoMgr> {
public:
    MonoMgr();

    // The same action added twice runs twice per frame.
    void AddUpdateListener(CallBack<> action);
    // Removes the last occurrence of an equal action (same object and operation).
    void RemoveUpdateListener(const CallBack<>& action);
    // Owned by the persistent host, so the routine survives scene changes.
    engine::CoroutineHandle StartCoroutine(engine::Coroutine routine);

    // The host component; made again if the runtime it lived in has ended (each test harness is
    // a new runtime), with no listeners carried over.
    MonoController* controller();

    // Every 50th frame, after the frame listeners: release idle cached resources. There is no
    // collector to run, so this is whatever the asset caches hook in (nothing by default).
    void ReclaimMemory();
    std::vector<std::function<void()>> memoryReclaimHooks;

    // The application's start, pause/resume and quit handling attaches here (the host calls them).
    std::function<void()> onApplicationStart;
    std::function<void(bool)> onApplicationPause;
    std::function<void()> onApplicationQuit;

private:
    void CreateController();
    engine::Ref<MonoController> controller_;
};
