#include "state/GameEntry.h"

#include <exception>
#include <string>

#include "MyFramework/DebugMgr.h"
#include "engine/Runtime.h"
#include "state/GameManager.h"

void GameEntry::Awake() {
    // A game that cannot start must not look like one that ran.
    try {
        GameManager::Instance().Init();
    } catch (const std::exception& e) {
        engine::Runtime::Current().Fail(std::string("start-up failed: ") + e.what());
        return;
    }
    DebugMgr::Log("游戏启动！");
}
