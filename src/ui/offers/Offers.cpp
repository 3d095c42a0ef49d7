/*
 * Gives the shop and offer popups null-tolerant access to the running game's records, one common
 * way to pay out rewards, and small text and scale helpers. Save and Values return null when no
 * game or record holder exists, and the queries built on them then answer false, so a caller tests
 * the pointer before using it.
 */
#include "ui/offers/Offers.h"

#include "MyFramework/LocalText.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/Util.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/popups/RewardPopup.h"

// The instance is fetched only after HasInstance, and the save only after HasSaveManager. The
// pointer is borrowed from the game manager; callers must not delete it.
SaveManager* Offers::Save() {
    if (!GameManager::HasInstance()) return nullptr;
    GameManager& gm = GameManager::Instance();
    return gm.HasSaveManager() ? &gm.SaveManager() : nullptr;
}

GlobalValues* Offers::Values() {
    if (!GameManager::HasInstance()) return nullptr;
    GameManager& gm = GameManager::Instance();
    return gm.HasGlobalValues() ? &gm.GlobalValues() : nullptr;
}

bool Offers::InGame() {
    GlobalValues* v = Values();
    return v && v->IsInGaming;
}

RewardPopup* Offers::Grant(engine::GameObject* parent, const RewardTable& rewards, bool anim,
                           std::function<void()> onClaim) {
    RewardPopup* popup = RewardPopup::ShowReward(parent);
    popup->SetReward(rewards)->CanShowRewardAnim(anim)->OnClaimComplete(std::move(onClaim));
    return popup;
}

bool Offers::StreakRunning() {
    SaveManager* save = Save();
    if (!save || !save->GiftData.streakChallengeData) return false;
    StreakChallengeData& s = *save->GiftData.streakChallengeData;
    return !s.IsTimeOver() && !s.isRewarded && s.currentCount > 0;
}

void Offers::SetKey(engine::Text* t, const std::string& key) {
    if (!t) return;
    // With a LocalText the key goes to that component and the text is left to it; a bare text gets
    // the value looked up at this moment.
    if (auto* local = t->gameObject()->GetComponent<LocalText>())
        local->SetKey(key);
    else
        t->text = LocalizationMgr::Instance().GetValue(key);
}

void Offers::SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}

engine::GameObject* Offers::CreatePanel(const std::string& name, engine::GameObject* parent) {
    return Util::CreatePanel(name, parent);
}
