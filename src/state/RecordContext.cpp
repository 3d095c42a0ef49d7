/*
 * Answers questions about the running game from the GameManager's saved records and global values.
 * HasGame comes first in the other methods, because they reach through both parts without further
 * tests.
 */
#include "state/RecordContext.h"

#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

bool RecordContext::HasGame() {
    if (!GameManager::HasInstance()) return false;
    GameManager& gm = GameManager::Instance();
    return gm.HasGlobalValues() && gm.HasSaveManager();
}

int RecordContext::ProgressLevel() {
    if (!HasGame()) return 0;
    return GameManager::Instance().GlobalValues().GetCurrentLevel();
}

int RecordContext::CurrentResIndex() {
    if (!HasGame()) return 0;
    GameManager& gm = GameManager::Instance();
    return gm.SaveManager().GameData.GetCurrentResIndex(gm.GlobalValues().MapLists);
}

const RecordContext::MapListConfigs* RecordContext::MapLists() {
    if (!HasGame()) return nullptr;
    // The pointer leads to the live list inside GlobalValues and must not outlive it.
    return &GameManager::Instance().GlobalValues().MapLists;
}

std::shared_ptr<const TaskConfig> RecordContext::TaskConfig() {
    if (!HasGame()) return nullptr;
    return GameManager::Instance().GlobalValues().loader().Load<::TaskConfig>("configs/dailyreward",
                                                                              "TaskConfig");
}
