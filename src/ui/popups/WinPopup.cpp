/*
 * Builds the win screen from the win record, plays its staged entrance and takes the player out
 * again. Outside temp play, Continue and a completed advertisement both set locked_ and end in
 * CheckKeyReward, which leaves at once or first opens the key box and waits for its reward to be
 * claimed. Leave is the common exit: it sets leaving_, which OnRemove reads to decide whether to
 * load the map. The flags matter because taps, advertisement callbacks and tween callbacks can
 * arrive late, and a step run twice would count a win or pay a reward twice.
 */
#include "ui/popups/WinPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "MyFramework/AudioMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/popups/RewardPopup.h"

namespace tw = engine::tween;

namespace {

// Accepts null, so optional parts of the popup can be passed without a check at the call.
void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}

engine::RectTransform* Rt(engine::GameObject* go) {
    return go ? go->rectTransform() : nullptr;
}

// A null parent gives null, which lets lookups be chained through parts that may be absent.
engine::GameObject* Child(engine::GameObject* go, const char* name) {
    return go ? go->Find(name) : nullptr;
}

// Scale 0 -> 1.1 -> 1 after `delay`.
void PopIn(engine::RectTransform* rt, float delay, engine::Object* owner) {
    if (!rt) return;
    // Set at once, outside the sequence: during the delay the item would otherwise stand there at
    // full size.
    SetScale(rt, 0);
    tw::Sequence()
        .Append(tw::DOScale(rt, 1.1f, 0.2f))
        .Append(tw::DOScale(rt, 1, 0.05f))
        .SetDelay(delay)
        .SetTarget(owner);
}

// Without a running level logic the answer is false, so the win is then handled as a normal one.
bool IsTempPlay() {
    GameLogic* logic = GameManager::Instance().GameLogic();
    return logic && logic->IsTempPlay;
}

}  // namespace

void WinPopup::InitAdapt() {
    PopupBase::InitAdapt();
    // InitKeyReward multiplies the badge's positions by the same factor, so size and place stay in
    // proportion.
    SetScale(keyRewardItem.Get(), scale);
}

void WinPopup::OnRegister() {
    GameManager& gm = GameManager::Instance();
    if (gm.HasSaveManager()) {
        GiftData& gift = gm.SaveManager().GiftData;
        if (gift.loseGiftData)
            if (GameLogic* logic = gm.GameLogic())
                gift.loseGiftData->Win(logic->CurrentLevel(), logic->Index.partIndex);
    }
    if (engine::Button* b = btn_Continue.Get()) b->onClick.AddListener([this] { OnContinueClick(); });
    if (engine::Button* b = btn_AdReward.Get()) b->onClick.AddListener([this] { OnAdRewardClick(); });
}

void WinPopup::InitView() {
    GameManager& gm = GameManager::Instance();
    GlobalValues& values = gm.GlobalValues();
    // Everything below dereferences the record and the save manager, so both are checked before
    // any view is touched.
    if (!values.WinGameData || !gm.HasSaveManager()) {
        // Nothing to show or grant: straight back to the map screen.
        engine::Log::Error("WinPopup: opened without a win record");
        // Must be set before Leave, which reads it to destroy the popup directly and not go
        // through the base class's close.
        noRecord_ = true;
        Leave();
        return;
    }
    SaveManager& save = gm.SaveManager();
    GiftData& gift = save.GiftData;
    const ::WinGameData& win = *values.WinGameData;
    const int level = values.GetCurrentLevel();

    // These four flags decide both which notices are active and, further down, which of them grow
    // in after the experience item. Missing gift data simply counts as not shown.
    const bool gold = gift.surpriseGoldData && !gift.surpriseGoldData->isFirstShowed;
    const bool silver = gm.GameLogic() && gm.GameLogic()->showSliverPack;
    bool streak = false;
    if (auto& s = gift.streakChallengeData) streak = !s->IsTimeOver() && !s->isRewarded && s->isWinning;
    bool dish = false;
    if (auto& d = gift.dinnerPeakData) dish = !d->IsAllRewarded() && !d->IsTimeOver();
    if (goldPackItem) goldPackItem->SetActive(gold);
    if (sliverPackItem) sliverPackItem->SetActive(silver);
    if (winStreak) winStreak->gameObject()->SetActive(streak);
    if (dishCollectItem) {
        dishCollectItem->SetActive(dish);
        if (auto* t = dishCollectItem->GetComponentInChildren<engine::Text>(true))
            t->text = "+" + std::to_string(values.TempDishCount);
    }
    if (gift.surpriseSilverData) gift.surpriseSilverData->PassLevel();

    // The first two levels offer no doubling: Continue takes the middle of the row, and the
    // inactive advertisement button is skipped by the activeSelf check below.
    if (level <= 2) {
        if (btn_Continue) btn_Continue->rectTransform()->anchoredPosition = {0, 105};
        if (btn_AdReward) btn_AdReward->gameObject()->SetActive(false);
    }
    InitKeyReward();
    AudioMgr::Instance().PlayMusic("game_win", false);
    PopupBase::InitView();

    // Food 30, combo 12 and double 5 give 47. The member keeps this undoubled sum, and
    // OnAdComplete later counts up from it.
    coinsCount = win.foodCoins + win.comboCoins + win.doubleCoins;
    const std::string coins = std::to_string(coinsCount);
    if (text_Coins) text_Coins->text = coins;
    if (doubleItem)
        if (auto* t = doubleItem->gameObject()->GetComponentInChildren<engine::Text>(true)) t->text = coins;
    if (text_Exp) text_Exp->text = "x" + std::to_string(win.exp);
    if (keyItem) keyItem->SetActive(win.hasKey);

    if (engine::Image* t = title.Get()) {
        t->SetAlpha(0);
        SetScale(t->rectTransform(), 1.6f);
        tw::DOFade(t, 1, 0.2f).SetEase(tw::Ease::OutSine).SetDelay(0.6f).SetTarget(this);
        tw::DOScale(t->rectTransform(), 1, 0.2f).SetEase(tw::Ease::OutSine).SetDelay(0.6f).SetTarget(this);
    }
    if (engine::RectTransform* g = girl.Get()) {
        g->anchoredPosition = {-934, 153};
        tw::DOAnchorPosX(g, -393, 0.4f).SetEase(tw::Ease::InSine).SetDelay(0.3f).SetTarget(this);
    }
    // The key's pop lasts 0.25 s from 0.9, so it is done at 1.15, just before the experience item
    // starts at 1.2. Without a key the experience item takes the 0.9 slot itself.
    if (win.hasKey) PopIn(Rt(keyItem.Get()), 0.9f, this);

    std::vector<engine::RectTransform*> notices;
    for (auto [go, shown] : {std::pair{goldPackItem.Get(), gold}, std::pair{sliverPackItem.Get(), silver},
                             std::pair{winStreak ? winStreak->gameObject() : nullptr, streak},
                             std::pair{dishCollectItem.Get(), dish}}) {
        // Each notice present is shrunk to zero, but only those shown are queued to grow back.
        if (!go) continue;
        SetScale(go->rectTransform(), 0);
        if (shown) notices.push_back(go->rectTransform());
    }
    if (engine::RectTransform* e = Rt(expItem.Get())) {
        SetScale(e, 0);
        tw::Sequence()
            .Append(tw::DOScale(e, 1.1f, 0.2f))
            .Append(tw::DOScale(e, 1, 0.05f))
            .SetDelay(win.hasKey ? 1.2f : 0.9f)
            .SetTarget(this)
            .OnComplete([this, notices, streak] {
                if (streak) AudioMgr::Instance().PlayEffect("view_streak", false);
                for (size_t i = 0; i < notices.size(); ++i)
                    tw::DOScale(notices[i], 1, 0.2f)
                        .SetEase(tw::Ease::InSine)
                        .SetDelay(0.2f * i)
                        .SetTarget(this);
            });
    }
    if (engine::GameObject* p = particle.Get()) {
        // Kept inactive as well as at zero scale until 0.9 s, the moment the coin icon and the
        // coin figure begin to grow.
        p->SetActive(false);
        SetScale(p->rectTransform(), 0);
        engine::Ref<engine::GameObject> pref = p;
        tw::DelayedCall(this, 0.9f, [pref] {
            if (engine::GameObject* g = pref.Get()) {
                g->SetActive(true);
                tw::DOScale(g->rectTransform(), 1, 0.25f);
            }
        });
    }
    if (engine::RectTransform* c = coinIcon.Get()) {
        SetScale(c, 0);
        tw::Sequence()
            .Append(tw::DOScale(c, 1.2f, 0.15f).SetEase(tw::Ease::OutSine))
            .Append(tw::DOScale(c, 0.9f, 0.1f).SetEase(tw::Ease::InSine))
            .Append(tw::DOScale(c, 1, 0.8f).SetEase(tw::Ease::OutSine))
            .SetDelay(0.9f)
            .SetTarget(this);
    }
    if (engine::Text* t = text_Coins.Get()) {
        SetScale(t->rectTransform(), 0);
        tw::DOScale(t->rectTransform(), 1, 0.15f).SetDelay(0.9f).SetTarget(this);
    }
    // The button pops up alone near the middle, then slides right at 2.2 s, the same moment
    // Continue appears. The doubling badge waits for the slide to end.
    if (engine::Button* ad = btn_AdReward.Get(); ad && ad->gameObject()->activeSelf()) {
        engine::RectTransform* rt = ad->rectTransform();
        rt->anchoredPosition = {10.75f, 105};
        SetScale(rt, 0);
        ScaleButton(rt);
        SetScale(doubleItem.Get(), 0);
        SetScale(Rt(Child(ad->gameObject(), "Num")), 0);  // grows only when it flies
        engine::Ref<engine::RectTransform> badge = doubleItem;
        tw::DOAnchorPosX(rt, 200, 0.3f).SetDelay(2.2f).SetTarget(this).OnComplete([this, badge] {
            if (engine::RectTransform* b = badge.Get())
                tw::DOScale(b, 1, 0.2f).SetEase(tw::Ease::OutSine).SetTarget(this);
        });
    }
    if (engine::Button* c = btn_Continue.Get()) {
        engine::RectTransform* rt = c->rectTransform();
        // Hidden by scale alone until the delayed call; ScaleButton ignores null, so the reference
        // needs no check there.
        SetScale(rt, 0);
        engine::Ref<engine::RectTransform> ref = rt;
        tw::DelayedCall(this, 2.2f, [ref] { ScaleButton(ref.Get()); });
    }

    TimeData& time = save.TimeData;
    // From level 4 on, an even winCount shows the interstitial: 2 does, 3 does not. The count read
    // here does not yet include this win, since OnContinueClick adds it later.
    if (level >= 4 && time.winCount % 2 == 0) {
        time.showInterstitialCount += 1;
        values.IsShowedInterstitial = true;
        SDKApiToolClass::getInstance().showInterstitial();
    }
}

// A pop of 0.45 s in all. The tween is tied to the button and not to a popup, which is what allows
// the method to be static.
void WinPopup::ScaleButton(engine::RectTransform* button) {
    if (!button) return;
    tw::Sequence()
        .Append(tw::DOScale(button, 1.15f, 0.3f))
        .Append(tw::DOScale(button, 0.9f, 0.1f))
        .Append(tw::DOScale(button, 1, 0.05f))
        .SetTarget(button);
}

void WinPopup::SetFill(int collected, int target, bool capped) {
    engine::Image* fill = keyRewardFill.Get();
    if (!fill) return;
    // A target of zero counts as full, which also avoids dividing by zero.
    float f = target > 0 ? static_cast<float>(collected) / static_cast<float>(target) : 1.0f;
    // The cap limits the bar but not the text: 7 keys of 5 fill it to 1.0 and still read "7/5".
    // Uncapped, the amount would be 1.4.
    if (capped) f = std::min(f, 1.0f);
    fill->fillAmount = f;
    if (auto* t = fill->gameObject()->GetComponentInChildren<engine::Text>(true))
        t->text = std::to_string(collected) + "/" + std::to_string(target);
}

// Shows the badge with the key count as it was before this win, and books the new key behind it.
// CheckKeyReward draws the new count once the key has flown over, so the order of SetFill and the
// increment matters.
void WinPopup::InitKeyReward() {
    engine::RectTransform* badge = keyRewardItem.Get();
    if (badge) badge->anchoredPosition = {468 * scale, 270 * scale};
    GameManager& gm = GameManager::Instance();
    GlobalValues& values = gm.GlobalValues();
    SaveManager& save = gm.SaveManager();
    GiftData& gift = save.GiftData;
    auto config = values.KeyPackConfig();
    const int items = config ? static_cast<int>(config->items.size()) : 0;
    // Key boxes start at level 5. The progress record is created and saved the first time one is
    // needed.
    if (values.GetCurrentLevel() > 4) {
        if (!gift.keyRewardData) {
            gift.keyRewardData.emplace();
            save.SaveGameData();
        }
        KeyRewardData& keys = *gift.keyRewardData;
        // Without a config, items is 0 and this test fails, so config can be dereferenced inside.
        if (keys.rewardIndex < items) {
            const int target = config->items[static_cast<size_t>(keys.rewardIndex)].targetKeys;
            SetFill(keys.collectedKeys, target, true);
            // Credited and saved on opening, not on Continue. With 2 of 5 stored, the badge reads
            // "2/5" while the save already holds 3. A temp play earns no key.
            if (!IsTempPlay() && values.WinGameData && values.WinGameData->hasKey) {
                keys.collectedKeys += 1;
                save.SaveGameData();
            }
            if (badge) {
                tw::Sequence()
                    .Append(tw::DOAnchorPosY(badge, 0, 0.3f).SetEase(tw::Ease::OutSine))
                    .Append(tw::DOAnchorPosY(badge, 35 * scale, 0.2f).SetEase(tw::Ease::InSine))
                    .Append(tw::DOAnchorPosY(badge, 0, 0.1f).SetEase(tw::Ease::OutSine))
                    .SetDelay(0.5f)
                    .SetTarget(this);
            }
            return;
        }
    }
    // Reached at level 4 and below, and when the last box has been opened.
    if (badge) badge->gameObject()->SetActive(false);
}

void WinPopup::OnContinueClick() {
    if (locked_ || leaving_) return;
    if (mask) mask->SetActive(true);
    GameManager& gm = GameManager::Instance();
    // A temp play goes straight out: it does not raise winCount and skips the key step.
    if (IsTempPlay()) {
        gm.GlobalValues().ResetWinData();
        Leave();
        return;
    }
    locked_ = true;  // one Continue only
    gm.SaveManager().TimeData.winCount += 1;
    CheckKeyReward();
}

// Runs once per popup, whichever route gets here first; keyStepped_ turns later calls away.
void WinPopup::CheckKeyReward() {
    if (keyStepped_ || leaving_) return;
    keyStepped_ = true;
    ++keySteps_;
    GameManager& gm = GameManager::Instance();
    GlobalValues& values = gm.GlobalValues();
    GiftData& gift = gm.SaveManager().GiftData;
    auto config = values.KeyPackConfig();
    const int items = config ? static_cast<int>(config->items.size()) : 0;
    const bool hasKey = values.WinGameData && values.WinGameData->hasKey;
    // Passing this test also proves that config exists, as rewardIndex could not be below items
    // otherwise. The key itself is not added here, since InitKeyReward has done so.
    if (IsTempPlay() || !gift.keyRewardData || !hasKey || gift.keyRewardData->rewardIndex >= items) {
        Leave();
        return;
    }
    const int target = config->items[static_cast<size_t>(gift.keyRewardData->rewardIndex)].targetKeys;
    engine::GameObject* badge = keyRewardItem ? keyRewardItem->gameObject() : nullptr;
    engine::GameObject* flying = Child(keyItem.Get(), "Key");
    if (engine::GameObject* t = Child(keyItem.Get(), "Text_Key")) t->SetActive(false);
    engine::GameObject* badgeKey = Child(badge, "Key");

    // Runs when the key reaches the badge. It fetches the save data and config again because the
    // flight takes 0.6 s, and captures just the target worked out above.
    auto landed = [this, target] {
        if (engine::GameObject* k = Child(keyItem.Get(), "Key")) k->SetActive(false);
        GameManager& g = GameManager::Instance();
        GiftData& gf = g.SaveManager().GiftData;
        KeyRewardData& keys = *gf.keyRewardData;
        SetFill(keys.collectedKeys, target, false);
        if (keys.collectedKeys < target) {
            Leave();
            return;
        }
        auto cfg = g.GlobalValues().KeyPackConfig();
        // Surplus keys carry over: 6 collected against a target of 5 leaves 1 towards the next
        // box. The rewards must be copied out before rewardIndex moves on, or the next box's
        // contents would be given.
        keys.collectedKeys -= target;
        RewardTable rewards;
        for (const AccountReward& r : cfg->items[static_cast<size_t>(keys.rewardIndex)].rewards)
            rewards.Set(r.type, r.num);
        keys.rewardIndex += 1;
        OpenBox(rewards);
    };
    // With either end of the flight missing, the landing step runs at once, so the popup still
    // moves on.
    if (flying && badgeKey) {
        tw::DOJump(flying->rectTransform(), badgeKey->rectTransform()->position(), 1, 1, 0.6f)
            .SetEase(tw::Ease::OutSine)
            .SetTarget(this)
            .OnComplete(landed);
    } else {
        landed();
    }
}

// Dims the screen, fades the badge away and sends its icon to the centre as the opening box, then
// hands the rewards to a reward popup. The win popup leaves when they have been claimed.
void WinPopup::OpenBox(const RewardTable& rewards) {
    engine::GameObject* badge = keyRewardItem ? keyRewardItem->gameObject() : nullptr;
    engine::GameObject* icon = Child(badge, "Icon");
    engine::GameObject* m = mask.Get();
    if (m) {
        m->SetActive(true);
        if (auto* g = m->GetComponent<engine::Graphic>()) {
            // Starts fully transparent and fades to 160/255, about 0.63, so the dimming does not
            // jump in.
            g->color = engine::Color{41 / 255.0f, 32 / 255.0f, 29 / 255.0f, 0};
            tw::DOFade(g, 160 / 255.0f, 0.3f).SetTarget(this);
        }
    }
    if (badge) {
        // Each part is faded separately. "Icon" is left out because it stays visible and flies to
        // the centre.
        for (engine::GameObject* go :
             {badge, Child(badge, "Key"), Child(badge, "Fill"), Child(badge, "Fill/Text")}) {
            if (!go) continue;
            if (auto* g = go->GetComponent<engine::Graphic>()) tw::DOFade(g, 0, 0.3f).SetTarget(this);
            if (auto* t = go->GetComponent<engine::Text>()) t->outlineWidth = 0;
        }
    }
    // Rewards are captured by value, as the caller's table is gone by the time the animation ends.
    // This popup is deactivated, so the reward popup hangs under its parent; as a child it would
    // be hidden too. Leave then finds the popup inactive and destroys it directly.
    auto grant = [this, rewards] {
        gameObject()->SetActive(false);
        RewardPopup::ShowReward(gameObject()->parent())->SetReward(rewards)->OnClaimComplete([this] {
            Leave();
        });
    };
    if (!icon || !m) {
        grant();
        return;
    }
    // The open box sits a little right of and above the screen centre, over the dimmed mask.
    const engine::Vector3 centre = m->rectTransform()->position();
    const engine::Vector3 end{centre.x + 100 * scale, centre.y + 100 * scale, centre.z};
    // Moved under the mask, where the completion callback below looks it up again by name.
    icon->SetParent(m, true);
    engine::RectTransform* rt = icon->rectTransform();
    tw::DOScale(rt, 2, 0.6f).SetEase(tw::Ease::OutSine).SetTarget(this);
    tw::DOJump(rt, end, 2, 1, 0.6f).SetEase(tw::Ease::OutSine).SetTarget(this).OnComplete([this, grant] {
        engine::GameObject* ic = mask ? Child(mask.Get(), "Icon") : nullptr;
        if (engine::GameObject* box = Child(ic, "Box")) box->SetActive(true);
        // Hides the closed picture itself, while its "Box" child takes over as the open one.
        if (auto* img = ic ? ic->GetComponent<engine::Image>() : nullptr) img->SetAlpha(0);
        // Gives the open box time on screen: the reward appears 0.6 + 0.767, about 1.37 s after
        // the flight began.
        tw::DelayedCall(this, 0.767f, grant);
    });
}

void WinPopup::Leave() {
    if (leaving_) return;
    // Set before either way of closing, because OnRemove loads the map only when it finds this
    // flag.
    leaving_ = true;
    if (IsTempPlay()) GameManager::Instance().GlobalValues().ResetWinData();
    // Hidden behind the key box's reward popup: no closing animation can run, go at once.
    if (!gameObject()->activeInHierarchy() || noRecord_) {
        engine::Destroy(gameObject());
        return;
    }
    PopupBase::OnCloseClick();
}

void WinPopup::OnRemove() {
    // Only our own way out goes to the map screen; a scene change or quit must not start a load.
    if (leaving_) GameManager::Instance().LoadSceneWithProgress("Main");
}

void WinPopup::OnAdRewardClick() {
    if (locked_ || leaving_) return;
    engine::GameObject* parent = gameObject()->parent();
    // The cast picks the callback side of the popup's two base classes. The mask goes up only when
    // the call reports success, so a refused advertisement leaves the buttons usable.
    if (AdLoading::ShowRewarded(static_cast<iCabkll*>(this), parent)) {
        if (mask) mask->SetActive(true);
    }
}

void WinPopup::onCompleteCallBack() {
    OnAdComplete();
}

void WinPopup::onCloseCallBack() {
    AdLoading::Close();
    // After a reward the popup stays blocked until it leaves.
    if (!locked_ && mask) mask->SetActive(false);
}

// Pays the doubling once: locked_ shuts out a second callback as well as Continue, so the way out
// from here is the key step that follows the counting.
void WinPopup::OnAdComplete() {
    if (locked_ || leaving_) return;
    locked_ = true;
    if (btn_AdReward) btn_AdReward->interactable = false;
    AdLoading::Close();
    GameManager& gm = GameManager::Instance();
    GlobalValues& values = gm.GlobalValues();
    int tier = 0;
    const int level = values.GetCurrentLevel(tier);
    // The tier comes back through the reference argument and is reported one higher, so tier 0
    // goes out as 1.
    SDKApiToolClass::getInstance().UMFirstAdLevel("ad_win", level, tier + 1);
    if (mask) mask->SetActive(true);
    if (!values.WinGameData) return;
    ::WinGameData& win = *values.WinGameData;
    // Both sums are taken before the record is reset or doubled below. With 30, 12 and 5 coins,
    // extra is 47 and total is 94.
    const int extra = win.foodCoins + win.comboCoins + win.doubleCoins;
    const int total = extra + coinsCount;
    if (IsTempPlay()) {
        values.ResetWinData();
    } else {
        SaveManager& save = gm.SaveManager();
        AccountData& a = save.AccountData;
        // Just the extra 47 goes to the wallet of the selected map, not the doubled 94.
        a.SetCoinsValue(values.SelectMap, a.GetCoins(values.SelectMap) + extra);
        save.SaveGameData();
        // Brings the record in line with the payout: 60, 24 and 10, with totalGetCoins at 94.
        win.foodCoins *= 2;
        win.comboCoins *= 2;
        win.doubleCoins *= 2;
        win.totalGetCoins = 2 * extra;
    }

    auto countUp = [this, total] {
        if (engine::RectTransform* c = coinIcon.Get())
            tw::Sequence()
                .Append(tw::DOScale(c, 0.9f, 0.1f).SetEase(tw::Ease::OutSine))
                .Append(tw::DOScale(c, 1, 0.1f).SetEase(tw::Ease::OutSine))
                .SetTarget(this);
        if (engine::Text* t = text_Coins.Get()) tw::DOCounter(t, coinsCount, total, 0.3f).SetTarget(this);
        // The figure counts for 0.3 s, so it has finished when the key step starts at 0.5 s. No
        // tap on Continue is needed.
        tw::DelayedCall(this, 0.5f, [this] { CheckKeyReward(); });
    };
    engine::GameObject* num = btn_AdReward ? Child(btn_AdReward->gameObject(), "Num") : nullptr;
    // Without the flying number, its goal or its new parent, the flight is skipped but the
    // counting and the key step still run.
    if (!num || !coinIcon || !bar) {
        countUp();
        return;
    }
    engine::RectTransform* rt = num->rectTransform();
    // InitView had shrunk the number to zero. It is then moved out of the advertisement button, so
    // that it no longer follows the button during the flight.
    SetScale(rt, 1);
    num->SetParent(bar->gameObject(), true);
    engine::Ref<engine::GameObject> numRef = num;
    tw::DOJump(rt, coinIcon->position(), 1.5f, 1, 0.6f)
        .SetEase(tw::Ease::InSine)
        .SetTarget(this)
        .OnComplete([this, numRef, countUp] {
            engine::GameObject* n = numRef.Get();
            if (n) {
                // The number must stay active while its particles play, so its picture and text
                // are hidden first and the object is switched off half a second later.
                if (auto* img = n->GetComponent<engine::Image>()) img->SetAlpha(0);
                if (engine::GameObject* t = Child(n, "Text")) t->SetActive(false);
                for (auto* p : n->GetComponentsInChildren<engine::ParticleSystem>()) p->Play();
                tw::DelayedCall(this, 0.5f, [numRef] {
                    if (engine::GameObject* g = numRef.Get()) g->SetActive(false);
                });
            }
            // Outside the null check on purpose: the key step hangs on this call, so it has to run
            // even if the number has gone.
            countUp();
        });
}
