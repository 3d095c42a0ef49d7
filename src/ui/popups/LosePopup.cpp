/*
 * Records a lost tier, shows how far its goal got, and sends the player to the map or the replay
 * popup. SetLoseInfo writes the loss to the save and fills in the title, goal and limit from the
 * level's configuration. InitView puts the pieces in their starting poses, opens the base popup
 * and then plays the staged entrance. Both exits share leaving_, so only the first one that
 * succeeds takes effect.
 */
#include "ui/popups/LosePopup.h"

#include <algorithm>
#include <string>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SDKApiToolClass.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace tw = engine::tween;

namespace {

void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}

engine::RectTransform* Rt(engine::Component* c) {
    return c ? c->gameObject()->rectTransform() : nullptr;
}

}  // namespace

void LosePopup::OnRegister() {
    GameManager& gm = GameManager::Instance();
    // Level and tier indices count from zero, and the report counts from one: level 4, part 0 is
    // sent as 5 and 1.
    if (GameLogic* logic = gm.GameLogic())
        SDKApiToolClass::getInstance().UMFailLevel(logic->CurrentLevel() + 1, logic->Index.partIndex + 1);
    // Both buttons lead to the same handler and so to the same replay popup.
    for (engine::Button* b : {btn_Replay.Get(), btn_UseBoosts.Get()})
        if (b) b->onClick.AddListener([this] { OnReplayClick(); });
}

// Without a running level or a save it logs an error and leaves the popup's texts and icons
// untouched. Without a level configuration the loss is still recorded and the title set, but goal
// and limit stay as they were.
void LosePopup::SetLoseInfo(LoseType type, int targetCount) {
    GameManager& gm = GameManager::Instance();
    GameLogic* logic = gm.GameLogic();
    if (!logic || !gm.HasSaveManager()) {
        engine::Log::Error("LosePopup: no level context to record");
        return;
    }
    const int level = logic->CurrentLevel();
    const int tier = logic->Index.partIndex;
    SaveManager& save = gm.SaveManager();
    if (auto& gifts = save.GiftData.loseGiftData) gifts->LoseLevel(level, tier);
    auto& lost = save.GameData.losedLevels;
    // The list is optional in the save and is created at the first loss.
    if (!lost) lost.emplace();
    const Level2 entry{level, tier};
    // The list holds each level and tier pair once, however often it is lost; the save call
    // belongs to a new entry only.
    if (std::find(lost->begin(), lost->end(), entry) == lost->end()) {
        lost->push_back(entry);
        save.SaveGameData();
    }

    if (engine::Text* t = text_Title.Get()) {
        auto* local = t->gameObject()->GetComponent<LocalText>();
        // The title object may come without a LocalText, so one is added before the key is set.
        if (!local) local = t->gameObject()->AddComponent<LocalText>();
        local->SetKey("level_title", std::to_string(level + 1), std::to_string(tier + 1));
    }
    if (!logic->LevelConfig) return;
    const LevelTarget& goal = logic->LevelConfig->winTarget;
    const char* icon = nullptr;
    int target = 0;
    // Only one goal is shown, with coins first, then dishes, then likes. A tier asking for 300
    // coins and 10 dishes shows just the coins.
    if (goal.coin > 0) {
        icon = "Coin";
        target = goal.coin;
    } else if (goal.dishCount > 0) {
        icon = "Dish";
        target = goal.dishCount;
    } else if (goal.likesCount > 0) {
        icon = "Like";
        target = goal.likesCount;
    }
    if (icon) {
        if (engine::Image* img = icon_Target.Get())
            if (auto s = Util::LoadRewardIcon(icon)) img->SetSprite(s);
        if (engine::Text* t = text_Target.Get()) {
            const std::string reached = std::to_string(targetCount);
            // The reached count is red only while it is short: 120 of 300 has a red 120, while 300
            // of 300 stays plain.
            t->text = (targetCount < target ? "<color=#E54242>" + reached + "</color>" : reached) + "/" +
                      std::to_string(target);
        }
    }
    // Takes the first limit that is set, in this order, or null when the tier has none; null
    // selects the layout without a limit box.
    const char* limit = goal.discardCount > 0      ? "Discard"
                        : goal.leaveCount > 0      ? "Leave"
                        : goal.overCookedCount > 0 ? "Overcook"
                                                   : nullptr;
    if (limit) {
        if (engine::Image* img = icon_Limit.Get()) {
            img->gameObject()->SetActive(true);
            if (auto s = Util::LoadRewardIcon(limit)) img->SetSprite(s);
        }
        if (engine::GameObject* m = limitMark.Get()) m->SetActive(type == LoseType::MoreChance);
    } else {
        if (engine::Image* img = icon_Limit.Get()) {
            img->gameObject()->SetActive(false);
            // The limit's box goes with it and the goal's box takes the middle.
            engine::GameObject* box = img->gameObject()->parent();
            // If the icon sits directly in bar, its parent is the whole panel, and hiding that
            // would take the goal away too.
            if (box && bar && box != bar->gameObject()) box->SetActive(false);
            engine::GameObject* goalBox = icon_Target ? icon_Target->gameObject()->parent() : nullptr;
            if (goalBox && bar && goalBox != bar->gameObject())
                goalBox->rectTransform()->anchoredPosition.x = 0;
        }
        if (engine::GameObject* m = limitMark.Get()) m->SetActive(false);
        if (engine::RectTransform* panel = bar.Get())
            if (auto* img = panel->gameObject()->GetComponent<engine::Image>(); img && kuang2)
                img->SetSprite(kuang2);
    }
}

// The starting poses are set before the base popup opens, and the tweens are created after it. The
// timers then bring in the buttons at 0.3 s, the heart, title and panel at 0.4 s and the chip
// particles at 0.5 s.
void LosePopup::InitView() {
    GameManager& gm = GameManager::Instance();
    SDKApiToolClass::getInstance().showInterstitial();
    if (gm.HasGlobalValues()) gm.GlobalValues().IsShowedInterstitial = true;
    AudioMgr::Instance().PlayMusic("game_lose", false);

    engine::RectTransform* panel = bar.Get();
    if (panel) panel->anchoredPosition = {0, 0};
    if (engine::SkeletonGraphic* h = heart.Get()) h->gameObject()->SetActive(false);
    SetScale(pop.Get(), 0);
    SetScale(Rt(btn_Replay.Get()), 0);
    SetScale(Rt(btn_UseBoosts.Get()), 0);
    // Starts left of its final spot and fully transparent; the tweens after the base call slide it
    // to -475 and fade it in.
    if (engine::RectTransform* g = girl.Get()) {
        g->anchoredPosition = {-720, -255};
        if (auto* img = g->gameObject()->GetComponent<engine::Image>()) img->SetAlpha(0);
    }
    if (engine::Image* t = loseTitle.Get()) {
        t->SetAlpha(0);
        t->rectTransform()->anchoredPosition = {0, 160};
        SetScale(t->rectTransform(), 0.5f);
    }

    PopupBase::InitView();

    if (engine::RectTransform* g = girl.Get()) {
        tw::DOAnchorPosX(g, -475, 0.5f).SetEase(tw::Ease::OutSine).SetTarget(this);
        if (auto* img = g->gameObject()->GetComponent<engine::Image>())
            tw::DOFade(img, 1, 0.5f).SetEase(tw::Ease::OutSine).SetTarget(this);
    }
    tw::DelayedCall(this, 0.3f, [this] { ShowButtonAnim(); });
    tw::DelayedCall(this, 0.4f, [this] {
        if (engine::SkeletonGraphic* h = heart.Get()) {
            h->gameObject()->SetActive(true);
            h->SetAnimation(0, "failure", false);
        }
        tw::DelayedCall(this, 0.1f, [this] {
            if (engine::ParticleSystem* p = chip.Get()) {
                p->gameObject()->SetActive(true);
                // Stopped first so that Play begins the effect from its start.
                p->Stop(true);
                p->Play();
            }
        });
        if (engine::RectTransform* b = bar.Get()) tw::DOAnchorPosY(b, -58, 0.3f).SetTarget(this);
        if (engine::Image* t = loseTitle.Get()) {
            engine::RectTransform* rt = t->rectTransform();
            tw::DOFade(t, 1, 0.3f).SetTarget(this);
            // The title rises from 160 past its resting place to 280 and settles at 254, while its
            // scale goes from 0.5 over 1.1 to 1. Both sequences last 0.5 s (0.3 + 0.2 and 0.35 +
            // 0.15), so they finish together; a change to one timing needs the other adjusted.
            tw::Sequence()
                .Append(tw::DOAnchorPosY(rt, 280, 0.3f))
                .Append(tw::DOAnchorPosY(rt, 254, 0.2f))
                .SetTarget(this);
            tw::Sequence()
                .Append(tw::DOScale(rt, 1.1f, 0.35f))
                .Append(tw::DOScale(rt, 1, 0.15f))
                .SetTarget(this);
        }
    });
}

void LosePopup::ShowButtonAnim() {
    ScaleButton(Rt(btn_Replay.Get()));
    // The callback holds a Ref to the badge instead of the popup, and checks it because the badge
    // may be gone when the button's animation ends.
    engine::Ref<engine::RectTransform> badge = pop;
    ScaleButton(Rt(btn_UseBoosts.Get()), [badge] {
        engine::RectTransform* rt = badge.Get();
        if (!rt) return;
        tw::Sequence()
            .AppendInterval(0.2f)
            .Append(tw::DOScale(rt, 1.1f, 0.2f).SetEase(tw::Ease::OutSine))
            .Append(tw::DOScale(rt, 1, 0.05f).SetEase(tw::Ease::InSine))
            .SetTarget(rt);
    });
}

// With a null button it returns without calling done, so without a UseBoosts button the badge
// stays at zero scale.
void LosePopup::ScaleButton(engine::RectTransform* button, std::function<void()> done) {
    if (!button) return;
    SetScale(button, 0);
    Util::PopButtonQuick(button, 0, std::move(done));
}

// Replaces the base close: the popup stays up behind the mask while the main scene loads.
void LosePopup::OnCloseClick() {
    if (leaving_) return;
    leaving_ = true;
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    GameManager::Instance().LoadSceneWithProgress("Main");
}

void LosePopup::OnReplayClick() {
    if (leaving_) return;
    // leaving_ is set only once the replacement has succeeded, so a missing ReplayPopup leaves the
    // buttons and the close usable.
    if (!ReplaceWith("ReplayPopup")) {
        engine::Log::Error("LosePopup: ReplayPopup is missing");
        return;
    }
    leaving_ = true;
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
}
