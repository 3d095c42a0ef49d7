#include "state/GameEntry.h"

#include "MyFramework/DebugMgr.h"
#include "state/GameManager.h"

void GameEntry::Awake() {
    GameManager::Instance().Init();
    DebugMgr::Log("游戏启动！");
}
