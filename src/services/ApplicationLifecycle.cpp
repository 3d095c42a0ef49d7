/*
 * Reacts to the host's start, pause and quit hooks, which Install sets. Start loads the app-open
 * advertisement; a pause or quit stamps and saves. A return updates energy and may show the
 * advertisement.
 */
#include "services/ApplicationLifecycle.h"

#include "MyFramework/MonoMgr.h"
#include "services/AppOpenAdManager.h"
#include "services/FirebaseManager.h"
#include "services/SDKApiToolClass.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"

namespace {
SaveManager* Save() {
    GameManager& gm = GameManager::Instance();
    return gm.HasSaveManager() ? &gm.SaveManager() : nullptr;
}

void StampAndSave() {
    SaveManager* save = Save();
    if (!save) return;
    save->TimeData.lastGameTime = RecordClock::Now();
    save->SaveGameData();
}
}  // namespace

void ApplicationLifecycle::Install() {
    MonoMgr& mono = MonoMgr::Instance();
    mono.onApplicationStart = &ApplicationLifecycle::OnStart;
    mono.onApplicationPause = &ApplicationLifecycle::OnPause;
    mono.onApplicationQuit = &ApplicationLifecycle::OnQuit;
}

void ApplicationLifecycle::OnStart() {
    AppOpenAdManager::Instance().LoadAd();
}

void ApplicationLifecycle::OnPause(bool paused) {
    if (paused) {
        // Comes first, so whatever UpdateUserData takes from the records has the new time.
        StampAndSave();
        FirebaseManager::UpdateUserData();
        return;
    }
    // Runs before the early return below, so coming back from the game's own advertisement updates
    // energy too.
    if (SaveManager* save = Save()) save->UpdateEnergy();
    // The flag excuses one return: it is cleared here.
    if (SDKApiToolClass::isShowedAd) {
        // The trip was the game's own advertisement.
        SDKApiToolClass::isShowedAd = false;
        return;
    }
    AppOpenAdManager::Instance().ShowAdIfAvailable();
}

void ApplicationLifecycle::OnQuit() {
    StampAndSave();
}
