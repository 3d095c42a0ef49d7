/*
 * Picks the tap count from an installed provider, else from the saved settings, else the default,
 * and replaces counts below 1.
 */
#include "state/DropClickSetting.h"

#include "state/GameManager.h"
#include "state/SaveManager.h"

// A function-local static, so it exists before its first use from any source file.
std::function<int()>& DropClickSetting::Provider() {
    static std::function<int()> provider;
    return provider;
}

int DropClickSetting::Get() {
    int count = kDefault;
    if (auto& p = Provider()) {
        count = p();
    } else if (GameManager::HasInstance() && GameManager::Instance().HasSaveManager()) {
        count = GameManager::Instance().SaveManager().SettingData.dropClickCount;
    }
    // A damaged record must not turn every single press into a throw-away.
    return count >= 1 ? count : kDefault;
}

void DropClickSetting::SetProvider(std::function<int()> provider) {
    Provider() = std::move(provider);
}
