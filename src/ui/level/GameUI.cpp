/*
 * Runs the level screen from the goal banner to the win or second-chance popup. Start fills the
 * display from the level's config and registers the listeners; the end of the banner leads through
 * the boosts to START_GAME. During the tier, events add coins, dishes and likes while Update runs
 * the clock. An end or a broken limit sets ended_, pauses the game by event and opens a popup;
 * added time, customers or a further chance clears ended_ again. The flags started_, ended_ and
 * _isPause decide which of these steps may run.
 */
#include "ui/level/GameUI.h"

#include <any>
#include <cmath>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/Shortcuts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/LevelWorld.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerMgr.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/level/HudBoostIntro.h"
#include "ui/level/HudComboBar.h"
#include "ui/level/HudTempBoost.h"
#include "ui/level/LevelGuide.h"

namespace tw = engine::tween;

namespace {

const engine::Color kTimerGreen{29 / 255.0f, 214 / 255.0f, 86 / 255.0f, 1};

std::string L(const std::string& key) {
    return LocalizationMgr::Instance().GetValue(key);
}

GameLogic* Logic() {
    return GameManager::Instance().GameLogic();
}

// Gives null when the row, the child or its text is missing. SetText accepts null, so a layout
// without that label is simply skipped.
engine::Text* ChildText(engine::GameObject* row, const char* name) {
    engine::GameObject* go = row ? row->Find(name) : nullptr;
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ChildImage(engine::GameObject* row, const char* name) {
    engine::GameObject* go = row ? row->Find(name) : nullptr;
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, s};
}

// Null passes through and SetScale ignores it, so callers can chain the two without checks.
engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->gameObject()->rectTransform() : nullptr;
}

// Calls a method a component registered for its templates, by the component's and the method's
// names: popups this screen opens are built elsewhere and found only by name.
template <class... A>
bool CallByName(engine::GameObject* go, std::string_view type, std::string_view method, A... args) {
    if (!go) return false;
    auto& reg = engine::ComponentRegistry::Instance();
    for (const auto& c : go->components()) {
        if (std::string_view(c->TypeName()) != type) continue;
        for (const engine::ComponentType* t = reg.FindFor(*c); t;) {
            if (const engine::MethodInfo* m = t->FindMethod(method)) {
                using Invoker = std::function<void(engine::Component&, A...)>;
                // The cast succeeds only for exactly these argument types. A method registered
                // with int is not matched by a call with an enum, which is why callers try both
                // forms.
                if (const auto* f = std::any_cast<Invoker>(&m->dynamicInvoker)) {
                    (*f)(*c, args...);
                    return true;
                }
                // The name exists but takes other arguments: false lets the caller try again with
                // different types.
                return false;
            }
            break;
        }
    }
    return false;
}

struct Row {
    const char* label;
    int number;
    const char* icon;
};

}  // namespace

// Shared by the whole game and handed to Character as its goal icon; OnDestroy empties both.
engine::Ref<engine::RectTransform> GameUI::icon2Trans;

void GameUI::Start() {
    if (text_ComboCoins) {
        text_ComboCoins->gameObject()->SetActive(DebugMgr::isDebugMode);
        text_ComboCoins->text = "Combo金币:0";
    }
    icon2Trans = engine::Ref<engine::RectTransform>(RectOf(icon2.Get()));
    Character::GoalIcon = icon2Trans;
    InitAdapt();
    InitView();
    // Must follow InitView: which listeners are registered depends on the _levelConfig that it
    // sets.
    OnRegister();
    if (!_levelConfig) ReturnToMain("no level context");
}

void GameUI::InitAdapt() {
    const engine::Vector2 screen = engine::Runtime::Current().canvasSize();
    // Relates the display to 1280 x 720: 960 x 720 gives 0.75 and shrinks the listed parts, 1600 x
    // 720 gives 1.25 and only widens the top bar. The target bar is scaled in both cases.
    scale = screen.x * 720 / (screen.y * 1280);
    if (screen.y / screen.x > 0.5625f) {
        for (const char* name : {"TopBar", "CandyContent", "IconStart"})
            if (auto* go = gameObject()->Find(name)) SetScale(go->rectTransform(), scale);
    } else if (auto* top = gameObject()->Find("TopBar")) {
        top->rectTransform()->sizeDelta.x *= scale;
    }
    if (auto* bar = gameObject()->Find("Target/Bar")) SetScale(bar->rectTransform(), scale);
}

void GameUI::InitView() {
    if (mask) mask->SetActive(true);
    if (closeBar) closeBar->anchoredPosition = {0, 0};
    isShowClose = false;
    GameLogic* logic = Logic();
    _levelConfig = logic ? logic->LevelConfig : std::nullopt;
    if (_levelConfig) InitLevelConfig();
    InitBoost();
    if (auto* combo = comboBar.Get()) combo->Init(logic && logic->BoostInfo.isComboTwistOn ? 7.5f : 2.3f);
}

// The first positive target wins, in the order coins, dishes, likes. InitLevelConfig picks the
// shown goal in the same order; if the two differed, the display would name one goal and count
// another.
GameUI::Goal GameUI::GoalKind() const {
    if (!_levelConfig) return Goal::None;
    const LevelTarget& t = _levelConfig->winTarget;
    if (t.coin > 0) return Goal::Coins;
    if (t.dishCount > 0) return Goal::Dishes;
    if (t.likesCount > 0) return Goal::Likes;
    return Goal::None;
}

void GameUI::InitLevelConfig() {
    const LevelPart& part = *_levelConfig;
    const LevelTarget& t = part.winTarget;

    // A customer count takes precedence over a time limit. The same text field later shows either
    // the customers left or the seconds left.
    std::optional<Row> service;
    if (part.customerCount > 0)
        service = Row{"level_service_customers", part.customerCount, "Customer"};
    else if (t.timeLimit > 0)
        service = Row{"level_service_time", t.timeLimit, "Time"};
    if (service) {
        auto sprite = Util::LoadRewardIcon(service->icon);
        if (icon1) {
            icon1->SetSprite(sprite);
            icon1->SetNativeSize();
        }
        SetText(text_People.Get(), std::to_string(service->number));
        SetText(ChildText(itemService.Get(), "Text_Str"), L(service->label));
        SetText(ChildText(itemService.Get(), "Text_Num"), std::to_string(service->number));
        if (auto* i = ChildImage(itemService.Get(), "Icon")) i->SetSprite(sprite);
    }
    if (progress_coin) progress_coin->SetFillAmount(0);

    std::optional<Row> goal;
    if (t.coin > 0)
        goal = Row{"level_goal_coins", t.coin, "Coin"};
    else if (t.dishCount > 0)
        goal = Row{"level_goal_dishes", t.dishCount, "Dish"};
    else if (t.likesCount > 0)
        goal = Row{"level_goal_likes", t.likesCount, "Like"};
    // Zero without a goal, so Decide finds currCount >= targetCount and the tier is won. The
    // progress divisions are reached only with a goal, where the target is positive.
    targetCount = goal ? goal->number : 0;
    if (goal) {
        auto sprite = Util::LoadRewardIcon(goal->icon);
        if (icon2) {
            icon2->SetSprite(sprite);
            icon2->SetNativeSize();
        }
        SetText(ChildText(itemGoal.Get(), "Text_Str"), L(goal->label));
        SetText(ChildText(itemGoal.Get(), "Text_Num"), std::to_string(targetCount));
        if (auto* i = ChildImage(itemGoal.Get(), "Icon")) i->SetSprite(sprite);
    } else {
        // Won whatever is served: the row says so instead of showing an empty goal.
        auto sprite = Util::LoadRewardIcon("Coin");
        if (icon2) icon2->SetSprite(sprite);
        SetText(ChildText(itemGoal.Get(), "Text_Str"), L("level_goal_none"));
        SetText(ChildText(itemGoal.Get(), "Text_Num"), "");
        if (auto* i = ChildImage(itemGoal.Get(), "Icon")) i->SetSprite(sprite);
    }

    // Only one limit is shown, the first that is set. Its number is not displayed, as the limit
    // row has just one text.
    std::optional<Row> limit;
    if (t.discardCount > 0)
        limit = Row{"level_limit_discard", 0, "Discard"};
    else if (t.leaveCount > 0)
        limit = Row{"level_limit_angry", 0, "Leave"};
    else if (t.overCookedCount > 0)
        limit = Row{"level_limit_burnt", 0, "Overcook"};
    if (limit) {
        auto sprite = Util::LoadRewardIcon(limit->icon);
        if (icon3) {
            icon3->SetSprite(sprite);
            icon3->SetNativeSize();
        }
        SetText(ChildText(itemLimit.Get(), "Text"), L(limit->label));
        if (auto* i = ChildImage(itemLimit.Get(), "Icon")) i->SetSprite(sprite);
    } else {
        if (icon3) {
            icon3->gameObject()->SetActive(false);
            // Its box goes with it, so no empty frame stands in the top bar.
            engine::GameObject* box = icon3->gameObject()->parent();
            if (box && box->name() == "LimitBox") box->SetActive(false);
        }
        // ShowFlyAnim skips a row that is switched off, so no limit icon flies either.
        if (itemLimit) itemLimit->SetActive(false);
        if (itemService) itemService->rectTransform()->anchoredPosition = {109.3f, -58};
        if (itemGoal) itemGoal->rectTransform()->anchoredPosition = {109.3f, -118.6f};
    }
    // The icons stay hidden until their flying copies land; ShowFlyIcon switches them on.
    for (engine::Image* i : {icon1.Get(), icon2.Get(), icon3.Get()})
        if (i) i->gameObject()->SetActive(false);
    SetProgressText(0);

    // The banner drops in, holds, folds away; the tier starts when it has gone (2.5 s).
    engine::Image* backdrop = targetBar.Get();
    engine::GameObject* bar = backdrop ? backdrop->gameObject()->Find("Bar") : nullptr;
    // Without a banner the tier still waits as long as the banner would have taken: 0.3 + 0.3 +
    // 1.6 + 0.3 = 2.5 s.
    if (!backdrop || !bar) {
        tw::DelayedCall(
            this, 2.5f, [this] { OnTargetAnimComplete(); }, false);
        return;
    }
    backdrop->gameObject()->SetActive(true);
    backdrop->color = {0, 0, 0, 0};
    bar->rectTransform()->localScale = {scale, 0, scale};
    // Starts at 2.0 s and lasts 0.5 s, so the backdrop is clear just as the banner has folded
    // away.
    tw::DOFade(backdrop, 0, 0.5f).SetDelay(2.0f);
    // The callbacks hold a reference that turns empty when the screen is destroyed, and check it
    // before use.
    engine::Ref<GameUI> self(this);
    tw::Sequence()
        .Append(tw::DOColor(backdrop, {0, 0, 0, 160 / 255.0f}, 0.3f))
        .Append(tw::DOScaleY(bar->rectTransform(), scale, 0.3f).OnComplete([self] {
            if (self) self->ShowFlyAnim();
        }))
        .AppendInterval(1.6f)
        .Append(tw::DOScaleY(bar->rectTransform(), 0, 0.3f))
        .OnComplete([self] {
            if (self) self->OnTargetAnimComplete();
        })
        .SetTarget(gameObject());
}

// Called 0.6 s into the banner, which then has 1.9 s left. The last icon lands after 0.8 s of
// delay and 1 s of flight, 0.1 s before the banner is gone.
void GameUI::ShowFlyAnim() {
    ShowFlyIcon(itemService.Get(), icon1.Get(), 0.3f, false);
    ShowFlyIcon(itemGoal.Get(), icon2.Get(), 0.6f, true);
    if (itemLimit && itemLimit->activeSelf()) ShowFlyIcon(itemLimit.Get(), icon3.Get(), 0.8f, false);
}

void GameUI::ShowFlyIcon(engine::GameObject* row, engine::Image* hudIcon, float delay, bool shrink) {
    engine::GameObject* rowIcon = row ? row->Find("Icon") : nullptr;
    engine::GameObject* layer = targetBar ? targetBar->gameObject()->parent() : nullptr;
    // If a part needed for the flight is missing, the icon appears at once instead of staying
    // hidden.
    if (!rowIcon || !hudIcon || !layer) {
        if (hudIcon) hudIcon->gameObject()->SetActive(true);
        return;
    }
    // A copy flies while the icon in the row stays. It hangs beside the banner and not under it,
    // so folding the banner does not squash it.
    engine::GameObject* copy = engine::Instantiate(*rowIcon, layer);
    engine::RectTransform* rt = copy->rectTransform();
    // The banner's own scale does not reach the copy there, so the factor is multiplied in.
    rt->localScale = {rt->localScale.x * scale, rt->localScale.y * scale, rt->localScale.z * scale};
    rt->SetPosition(rowIcon->rectTransform()->position());
    engine::Ref<engine::GameObject> copyRef(copy);
    engine::Ref<engine::Image> icon(hudIcon);
    tw::DOJump(rt, hudIcon->gameObject()->rectTransform()->position(), 1 * LevelWorld::kUnit, 1, 1.0f)
        .SetEase(engine::tween::Ease::InOutQuad)
        .SetDelay(delay)
        .OnComplete([copyRef, icon] {
            if (engine::Image* i = icon.Get()) {
                i->gameObject()->SetActive(true);
                if (auto* fx = i->gameObject()->GetComponentInChildren<engine::ParticleSystem>()) {
                    fx->Stop(true);
                    fx->Play();
                }
            }
            if (engine::GameObject* c = copyRef.Get()) engine::Destroy(c, 0.01f);
        });
    // The 0.6 s repeats the delay ShowFlyAnim passes for the goal, the only row that shrinks;
    // change both together. The end size of 0.35 is also the one OnGetDish returns the goal icon
    // to.
    if (shrink) tw::DOScale(rt, 0.35f, 1.0f).SetDelay(0.6f);
}

// The steps are chained by callbacks: first the temporary boost, then the chosen boosts, then the
// start. A step whose component is missing is passed over so that the chain still reaches
// START_GAME.
void GameUI::OnTargetAnimComplete() {
    if (targetBar) targetBar->gameObject()->SetActive(false);
    engine::Ref<GameUI> self(this);
    auto afterBoosts = [self] {
        if (!self) return;
        if (self->mask) self->mask->SetActive(false);
        // Set before the event, so that whatever the event sets off already counts as part of a
        // running tier.
        self->started_ = true;
        EventMgr::TriggerEvent(EventType::START_GAME);
        // Checked once more because a listener of START_GAME may have destroyed the screen.
        if (self) self->StartGame();
    };
    auto afterTemp = [self, afterBoosts] {
        if (!self) return;
        if (HudBoostIntro* boosts = self->boostContent.Get())
            boosts->CheckShowBoost(afterBoosts);
        else
            tw::DelayedCall(self.Get(), 0.1f, afterBoosts, false);  // as with no boost chosen
    };
    if (HudTempBoost* temp = limitContent.Get())
        temp->CheckTempBoost(afterTemp);
    else
        afterTemp();
}

void GameUI::StartGame() {
    if (mask) mask->SetActive(false);
    // Only a tier with a time limit gets a clock here; Update does nothing while gameTimer is zero
    // or less.
    if (_levelConfig && _levelConfig->winTarget.timeLimit > 0)
        gameTimer = static_cast<float>(_levelConfig->winTarget.timeLimit);
    if (HudTempBoost* temp = limitContent.Get()) temp->StartTimer();
    CheckGuide();
}

void GameUI::Update() {
    // Also makes the end below run once: the frame after the clock reaches zero returns here.
    if (_isPause || gameTimer <= 0) return;
    gameTimer -= engine::Time::deltaTime();
    // Cut down to whole seconds, so 15.9 s reads as 15 and the warning begins just before 16 s
    // turn into 15.
    const int s = static_cast<int>(gameTimer);
    SetText(text_People.Get(), std::to_string(s < 0 ? 0 : s));
    if (s <= 15) {
        if (!isTimerChangeColor) {
            isTimerChangeColor = true;
            ScaleTime();
        }
        if (s <= 10 && !isTimerWaving) {
            isTimerWaving = true;
            WaveTime();
        }
        // countDown holds the last second that was sounded, which gives one sound per second and
        // not one per frame.
        if (s != countDown) {
            countDown = s;
            AudioMgr::Instance().PlayEffect("Count_Down");
        }
    }
    // The flag lets the closing sign come down once; HideClose resets it.
    if (gameTimer <= 5 && !isShowClose) {
        isShowClose = true;
        ShowClose();
    }
    if (gameTimer <= 0) {
        // These animations loop without end, so they have to be stopped before the text and icon
        // get their resting size.
        timeScaleAnim.Kill();
        timeFadeAnim.Kill();
        timeIconScaleAnim.Kill();
        if (engine::Text* t = text_People.Get()) {
            // The colour has full opacity, which also undoes a fade stopped halfway.
            t->color = kTimerGreen;
            SetScale(RectOf(t), 1);
        }
        SetScale(RectOf(icon1.Get()), 0.5f);
        // Sent before OnGameoverCustomer, which pauses the game.
        EventMgr::TriggerEvent(EventType::GAMEOVER_LEAVE_ALL_CUSTOMERS);
        OnGameoverCustomer();
    }
}

void GameUI::ScaleTime() {
    engine::Text* t = text_People.Get();
    if (!t) return;
    // Colour and sizes are put back first, so that the loop starts from its resting state and not
    // from wherever an earlier one stopped.
    t->color = kTimerGreen;
    SetScale(RectOf(t), 1);
    SetScale(RectOf(icon1.Get()), 0.5f);
    timeScaleAnim.Kill();
    timeScaleAnim = tw::Sequence()
                        .Append(tw::DOScale(RectOf(t), 0.9f, 0.25f))
                        .Append(tw::DOScale(RectOf(t), 1.0f, 0.25f))
                        .SetLoops(-1)
                        .SetTarget(t);
    // The old loop is ended before its handle is overwritten; otherwise it would run on with
    // nothing left to stop it.
    timeIconScaleAnim.Kill();
    if (engine::RectTransform* icon = RectOf(icon1.Get()))
        timeIconScaleAnim = tw::Sequence()
                                .Append(tw::DOScale(icon, 0.4f, 0.25f))
                                .Append(tw::DOScale(icon, 0.5f, 0.25f))
                                .SetLoops(-1)
                                .SetTarget(icon);
}

void GameUI::WaveTime() {
    timeFadeAnim.Kill();
    engine::Text* t = text_People.Get();
    if (!t) return;
    t->color = kTimerGreen;
    // One fade out and back takes a second, twice as long as the pulse from ScaleTime that runs
    // beside it.
    timeFadeAnim = tw::Sequence()
                       .Append(tw::DOFade(t, 0, 0.5f))
                       .Append(tw::DOFade(t, 1, 0.5f))
                       .SetLoops(-1)
                       .SetTarget(t);
}

void GameUI::ShowClose() {
    closeAnim.Kill();
    engine::RectTransform* bar = closeBar.Get();
    if (!bar) return;
    bar->anchoredPosition = {0, 0};
    // Drops a little too far, to -77, and settles at -74, half a second in all.
    closeAnim = tw::Sequence()
                    .Append(tw::DOAnchorPosY(bar, -77, 0.45f))
                    .Append(tw::DOAnchorPosY(bar, -74, 0.05f))
                    .SetTarget(bar);
}

void GameUI::HideClose() {
    // Cleared so the sign can come down again when the added time or customers run out.
    isShowClose = false;
    closeAnim.Kill();
    if (engine::RectTransform* bar = closeBar.Get())
        closeAnim = tw::Sequence().Append(tw::DOAnchorPosY(bar, 0, 0.3f)).SetTarget(bar);
}

void GameUI::OnUpdateCustomer(int count) {
    SetText(text_People.Get(), std::to_string(count));
    // No customers left brings down the sign only; the end of the tier comes with
    // GAMEOVER_CUSTOMER.
    if (count == 0 && !isShowClose) {
        isShowClose = true;
        ShowClose();
    }
}

void GameUI::OnGetCoins(int count) {
    foodCoins += count;
    GameLogic* logic = Logic();
    // The doubled part is kept apart because the win data takes the sums separately: 30 coins add
    // 30 to foodCoins and 30 here, 60 towards the goal.
    if (logic && logic->BoostInfo.isDoublePriceOn) doubleBoostCoins += count;
    AddCoinsAnim();
}

void GameUI::OnGetComboCoins(int count) {
    // Combo coins are not doubled.
    comboCoins += count;
    if (DebugMgr::isDebugMode) SetText(text_ComboCoins.Get(), "Combo金币:" + std::to_string(comboCoins));
    AddCoinsAnim();
}

void GameUI::AddCoinsAnim() {
    // With another goal the sums above still grow for the win data; only the display is left
    // alone.
    if (GoalKind() != Goal::Coins) return;
    const int old = currCount;
    // The true count changes at once and only the shown number runs after it, so a tier ending
    // during the animation is judged by the full sum.
    currCount = foodCoins + comboCoins + doubleBoostCoins;
    // True only for the payment that passes the goal: from 90 to 110 of 100 it holds, from 110 to
    // 130 it does not, so the effect plays once.
    const bool crossed = currCount >= targetCount && old < targetCount;
    engine::Ref<GameUI> self(this);
    const int target = targetCount;
    tw::Float(static_cast<float>(old), static_cast<float>(currCount), 0.3f,
              [self, target](float v) {
                  if (!self) return;
                  if (self->progress_coin) self->progress_coin->SetFillAmount(v / static_cast<float>(target));
                  self->SetProgressText(static_cast<int>(v));
              })
        .OnComplete([self, crossed] {
            if (self && crossed) self->PlayComplete();
        })
        .SetTarget(gameObject());
}

void GameUI::SetProgressText(int value) {
    SetText(text_Progress.Get(), std::to_string(value) + "/" + std::to_string(targetCount));
}

void GameUI::PlayComplete() {
    AudioMgr::Instance().PlayEffect("level_pass");
    if (engine::ParticleSystem* fx = complete_Anim.Get()) {
        fx->Stop(true);
        fx->Play();
    }
}

void GameUI::FillTo(float fill, tw::TweenHandle* keep) {
    engine::Image* bar = progress_coin.Get();
    if (!bar) return;
    // Noted before the fill starts, so that a bar already full does not play the completion effect
    // again for each further dish or like.
    const bool before = bar->fillAmount >= 1;
    engine::Ref<GameUI> self(this);
    tw::TweenHandle t = tw::DOFillAmount(bar, fill, 0.1f).OnComplete([self, before] {
        if (self && self->progress_coin && self->progress_coin->fillAmount >= 1 && !before)
            self->PlayComplete();
    });
    // Handed out so the caller can stop this fill before starting the next.
    if (keep) *keep = t;
}

void GameUI::OnGetDish(engine::GameObject* icon, std::function<void(int)> handle) {
    // Runs for each goal kind, as the chain earns coins in any tier. The handler gets the length
    // of the chain, or 0 without a combo bar.
    const int n = comboBar ? comboBar->OnCombo() : 0;
    if (handle) handle(n);
    if (DebugMgr::isDebugMode) SetText(text_ComboCoins.Get(), "Combo金币:" + std::to_string(comboCoins));
    GameManager::Instance().GlobalValues().TempDishCount += 1;
    if (GoalKind() != Goal::Dishes) return;
    // Counted at once although the number shown changes only on landing, so a dish still in flight
    // counts if the tier ends.
    currCount += 1;
    engine::Image* goal = icon2.Get();
    // With nothing to fly, the number and the bar change right away.
    if (!icon || !goal) {
        SetProgressText(currCount);
        FillTo(static_cast<float>(currCount) / static_cast<float>(targetCount), nullptr);
        return;
    }
    engine::RectTransform* rt = icon->rectTransform();
    SetScale(rt, 0);
    engine::Ref<engine::GameObject> xx(icon->Find("xx"));
    if (xx) {
        xx->SetActive(false);
        tw::DelayedCall(
            icon, 0.5f,
            [xx] {
                if (xx) xx->SetActive(true);
            },
            false);
    }
    AudioMgr::Instance().PlayEffect("dish_effect");
    icon->SetActive(true);
    icon->SetParent(goal->gameObject()->parent(), true);
    // Begins together with the jump below: that sequence waits 0.2 s, grows for 0.2 and holds for
    // 0.1, so both run from 0.5 s to 1.1 s.
    tw::DOScale(rt, 0.35f, 0.6f).SetDelay(0.5f);
    engine::Ref<GameUI> self(this);
    engine::Ref<engine::GameObject> iconRef(icon);
    tw::Sequence()
        .Append(tw::DOScale(rt, 0.8f, 0.2f))
        .AppendInterval(0.1f)
        .Append(
            tw::DOJump(rt, goal->gameObject()->rectTransform()->position(), 0.5f * LevelWorld::kUnit, 1, 0.6f)
                .SetEase(engine::tween::Ease::InOutSine))
        .AppendCallback([self, iconRef] {
            // Comes before the check of self, so that the icon is removed even when the screen is
            // already gone.
            if (engine::GameObject* i = iconRef.Get()) engine::Destroy(i, 0.01f);
            if (!self) return;
            AudioMgr::Instance().PlayEffect("objective");
            if (engine::RectTransform* g = RectOf(self->icon2.Get()))
                tw::Sequence()
                    .Append(tw::DOScale(g, 0.4f, 0.05f))
                    .Append(tw::DOScale(g, 0.35f, 0.05f))
                    .SetTarget(g);
            // Reads the count at landing and not at the start: with two dishes in flight after 4,
            // the first to land already shows 6.
            self->SetProgressText(self->currCount);
            self->FillTo(static_cast<float>(self->currCount) / static_cast<float>(self->targetCount),
                         nullptr);
        })
        .SetDelay(0.2f)
        .SetTarget(icon);
}

void GameUI::OnGetLike() {
    if (GoalKind() != Goal::Likes) return;
    currCount += 1;
    SetProgressText(currCount);
    // Two likes in quick succession would otherwise have two fills pulling at the same bar.
    likeAnim.Kill();
    FillTo(static_cast<float>(currCount) / static_cast<float>(targetCount), &likeAnim);
}

void GameUI::PauseOrCountinueGame(bool isPause) {
    _isPause = isPause;
    // The combo window has its own update, so it has to be told to stop draining.
    if (HudComboBar* combo = comboBar.Get()) combo->SetPause(isPause);
    if (mask) mask->SetActive(isPause);
}

void GameUI::OnPauseClick() {
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, true);
    // If the popup cannot open, the pause is taken back at once; with no popup there would be
    // nothing on display to end it.
    if (!CreatePopup("PausePopup")) EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
}

void GameUI::RefreshComboTime() {
    // A twister switched on during the tier gets 6 s, not the 7.5 s of one chosen before it, and
    // once a timed one ends the window is 4 s, not the 2.3 s of the start: so the game plays.
    GameLogic* logic = Logic();
    if (HudComboBar* combo = comboBar.Get())
        combo->SetComboTime(logic && logic->BoostInfo.isComboTwistOn ? 6.0f : 4.0f);
}

void GameUI::InitBoost() {
    // Guards against adding the click listeners twice, which would spend two boosts with one tap.
    if (!buttonsWired_) {
        buttonsWired_ = true;
        engine::Ref<GameUI> self(this);
        if (candyObj)
            candyObj->onClick.AddListener([self] {
                if (self) self->OnCandyClick();
            });
        if (cakeObj)
            cakeObj->onClick.AddListener([self] {
                if (self) self->OnCakeClick();
            });
    }
    RefreshBoostButtons();
}

void GameUI::RefreshBoostButtons() {
    auto& gm = GameManager::Instance();
    const int p = gm.HasGlobalValues() ? gm.GlobalValues().GetCurrentLevel() : 0;
    const BoostData* boosts = gm.HasSaveManager() && gm.SaveManager().AccountData.boostData
                                  ? &*gm.SaveManager().AccountData.boostData
                                  : nullptr;
    auto show = [](engine::Button* b, bool on, int count) {
        if (!b) return;
        b->gameObject()->SetActive(on);
        SetText(ChildText(b->gameObject(), "Text"), std::to_string(count));
    };
    // The level decides whether a button shows, the stock only its number: at level 30 the first
    // button is there, even with 0, and the second is not.
    show(candyObj.Get(), p >= 28, boosts ? boosts->magicCandyCount : 0);
    show(cakeObj.Get(), p >= 35, boosts ? boosts->magicLollipopCount : 0);
}

void GameUI::OnGetReward(const RewardTable&, bool) {
    // The reward may have contained boosts, so the numbers are read from the save again.
    RefreshBoostButtons();
}

void GameUI::OnCandyClick() {
    auto& gm = GameManager::Instance();
    if (!gm.HasSaveManager() || !gm.SaveManager().AccountData.boostData) return;
    BoostData& boosts = *gm.SaveManager().AccountData.boostData;
    if (boosts.magicCandyCount <= 0) return;
    CustomerMgr* customers = _customerMgr.Get();
    Character* c = customers ? customers->UseCandy() : nullptr;
    // Nothing has been taken yet: without a suitable customer the tap costs nothing.
    if (!c) return;
    // Marks the customer for as long as the candy is under way; land clears it.
    c->IsUsingCandy = true;
    // Taken at the tap and not on landing, so a second tap during the flight sees the reduced
    // stock.
    boosts.magicCandyCount -= 1;
    if (GameLogic* logic = Logic(); logic && gm.services().useBoost)
        gm.services().useBoost(BoostType::Candy, logic->CurrentLevel() + 1, logic->Index.partIndex + 1);

    engine::Ref<Character> who(c);
    engine::GameObject* icon = candyObj ? candyObj->gameObject()->Find("Icon") : nullptr;
    engine::GameObject* bubble = c->need ? c->need->Find("Background") : nullptr;
    // A customer who leaves while the candy flies gets it back: it was never eaten.
    auto land = [who] {
        Character* ch = who.Get();
        auto& g = GameManager::Instance();
        // Only a customer still in one of the three waiting states can use the candy; one that is
        // gone or in another state leads to the refund.
        const bool waiting = ch && ch->InState({StateID::WaitHappy_State, StateID::WaitNormal_State,
                                                StateID::WaitAngry_State});
        if (waiting) {
            ch->FillProgress();
        } else if (g.HasSaveManager() && g.SaveManager().AccountData.boostData) {
            g.SaveManager().AccountData.boostData->magicCandyCount += 1;
        }
        // Cleared after a refund as well, or the customer would stay marked.
        if (ch) ch->IsUsingCandy = false;
    };
    if (icon && bubble) {
        engine::GameObject* copy = engine::Instantiate(*icon, icon->parent());
        engine::Ref<engine::GameObject> copyRef(copy);
        engine::Ref<GameUI> self(this);
        tw::DOJump(copy->rectTransform(), bubble->rectTransform()->position(), -0.3f * LevelWorld::kUnit, 1,
                   0.8f)
            .OnComplete([copyRef, land, self] {
                // First the effect or the refund, then the buttons, so that a candy given back
                // shows in the number.
                land();
                if (engine::GameObject* cp = copyRef.Get()) engine::Destroy(cp);
                if (self) self->RefreshBoostButtons();
            })
            .SetTarget(copy);
    } else {
        // Without an icon or a bubble there is no flight and the candy takes effect at once.
        land();
    }
    RefreshBoostButtons();
    gm.CountBoostTask(BoostType::Candy);
}

void GameUI::OnCakeClick() {
    auto& gm = GameManager::Instance();
    if (!gm.HasSaveManager() || !gm.SaveManager().AccountData.boostData) return;
    BoostData& boosts = *gm.SaveManager().AccountData.boostData;
    if (boosts.magicLollipopCount <= 0) return;
    CustomerMgr* customers = _customerMgr.Get();
    // UseCake reports whether it did anything; only then is one taken from the stock.
    if (!customers || !customers->UseCake()) return;
    boosts.magicLollipopCount -= 1;
    if (GameLogic* logic = Logic(); logic && gm.services().useBoost)
        gm.services().useBoost(BoostType::Cake, logic->CurrentLevel() + 1, logic->Index.partIndex + 1);
    RefreshBoostButtons();
}

// ---- End of the tier, limits and second chances ----

void GameUI::OnGameoverCustomer() {
    // Both the clock and GAMEOVER_CUSTOMER lead here. The first call sets ended_, so the result is
    // decided once.
    if (_isPause || ended_) return;
    ended_ = true;
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, true);
    tw::DelayedCall(
        this, 1.2f, [this] { Decide(); }, false);
}

void GameUI::Decide() {
    // The unfinished chain is paid before the result is judged, as its coins may reach the goal:
    // 95 of 100 and a chain of three, worth 5, makes a win.
    if (HudComboBar* combo = comboBar.Get()) combo->AddCurrComboCoins();
    GameLogic* logic = Logic();
    if (!logic || !_levelConfig) {
        ReturnToMain("the tier ended without a level context");
        return;
    }
    if (currCount >= targetCount) {
        GameManager::Instance().GlobalValues().SetWinGameData(
            foodCoins, doubleBoostCoins, comboCoins, logic->CurrentLevel() + 35, _levelConfig->reward.hasKey);
        if (!CreatePopup("WinPopup")) ReturnToMain("the win was recorded but its popup is missing");
        return;
    }
    // Each kind of loss has its own flag. The first loss of a kind shows the guide before and on
    // the popup; later ones open the popup directly.
    TimeData& flags = GameManager::Instance().SaveManager().TimeData;
    LoseType type = LoseType::MoreCustomer;
    bool* seen = &flags.GuideLoseCustomerOver;
    std::string guide = "level_guide_lose_customers";
    if (_levelConfig->winTarget.timeLimit > 0) {
        type = LoseType::MoreTime;
        seen = &flags.GuideLoseTimeOver;
        guide = "level_guide_lose_time";
    }
    // Recorded before either way of opening the popup, so the data is in place when it appears.
    RecordLoss();
    if (*seen) {
        OpenResurrection(type, nullptr);
        return;
    }
    *seen = true;
    LevelGuideStep step;
    step.textKey = "level_guide_upgrade";
    step.textPosition = LevelGuide::Bottom_Left;
    engine::Ref<GameUI> self(this);
    // The popup opens only when this guide step is finished, and the second guide is then laid
    // over its button.
    LevelGuide::Run(PopupParent(), step, [self, type, guide] {
        if (!self) return;
        engine::GameObject* popup = self->CreatePopup("ResurrectionPopup");
        if (!popup) {
            self->ReturnToMain("no second-chance popup");
            return;
        }
        // Tried with the enum first and with a plain int second, because CallByName needs the
        // registered argument types exactly. The second call runs only if the first one fails.
        CallByName(popup, "ResurrectionPopup", "SetLoseType", type, self->currCount) ||
            CallByName(popup, "ResurrectionPopup", "SetLoseType", static_cast<int>(type), self->currCount);
        self->GuideOnOk(popup, guide, 0.1f);
    });
}

void GameUI::OpenResurrection(LoseType type, engine::GameObject*) {
    engine::GameObject* popup = CreatePopup("ResurrectionPopup");
    if (!popup) {
        ReturnToMain("no second-chance popup");
        return;
    }
    CallByName(popup, "ResurrectionPopup", "SetLoseType", type, currCount) ||
        CallByName(popup, "ResurrectionPopup", "SetLoseType", static_cast<int>(type), currCount);
}

void GameUI::GuideOnOk(engine::GameObject* popup, const std::string& textKey, float delay) {
    engine::Ref<engine::GameObject> ref(popup);
    engine::Ref<GameUI> self(this);
    tw::DelayedCall(this, delay, [ref, self, textKey] {
        engine::GameObject* p = ref.Get();
        // The popup may have been closed or the screen left during the delay.
        if (!p || !self) return;
        if (engine::GameObject* tog = p->FindDeep("tog_Use"))
            if (auto* t = tog->GetComponent<engine::Toggle>()) t->SetIsOn(true);
        LevelGuideStep step;
        step.textKey = textKey;
        step.textPosition = LevelGuide::Top_Left;
        step.clickTarget = p->FindDeep("btn_Ok");
        // Without the button the step still runs, just with nothing highlighted.
        if (step.clickTarget) step.targets.push_back(step.clickTarget->rectTransform());
        step.showFinger = true;
        LevelGuide::Run(self->PopupParent(), step, nullptr);
    });
}

void GameUI::RecordLoss() {
    GameLogic* logic = Logic();
    if (!logic || !_levelConfig) return;
    GameManager::Instance().GlobalValues().LoseGameData =
        ::LoseGameData{logic->Index.mapIndex, logic->Index.resIndex, *_levelConfig};
}

void GameUI::OnDiscardFood(engine::RectTransform* what) {
    // Sent for each discard, whether or not the tier has a limit on it.
    EventMgr::TriggerEvent(EventType::SHOW_DISCARD_ANIM);
    // The number serves as a switch: with any positive value the first discard breaks the limit,
    // be it 1 or 5. The two handlers below treat their counts the same way.
    if (!_levelConfig || _levelConfig->winTarget.discardCount <= 0) return;
    OnLimitBroken(what, "level_limit_warn_discard", LevelGuide::Top_Left, 0.1f, false);
}

void GameUI::OnCustomerLeave(engine::RectTransform* customer) {
    if (!_levelConfig || _levelConfig->winTarget.leaveCount <= 0) return;
    OnLimitBroken(customer, "level_limit_warn_angry", LevelGuide::Bottom_Center, 0.1f, true);
}

void GameUI::OnOvercooked(engine::RectTransform* machine) {
    if (!_levelConfig || _levelConfig->winTarget.overCookedCount <= 0) return;
    OnLimitBroken(machine, "level_limit_warn_burnt", LevelGuide::Top_Left, 0.3f, false);
}

void GameUI::OnLimitBroken(engine::RectTransform* payload, const std::string& textKey, int textPosition,
                           float guideDelay, bool angryCustomer) {
    // One break at a time: a second one in the same frame, or one during a pause or after the end,
    // would freeze its customer with nobody left to release it.
    if (_isPause || ended_ || !started_) return;
    // Set before the event and the guide, so that a further break set off by them is turned away
    // above.
    ended_ = true;
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, true);
    engine::Ref<Character> frozen;
    if (angryCustomer && payload)
        if (auto* c = payload->gameObject()->GetComponent<Character>()) {
            frozen = engine::Ref<Character>(c);
            // Holds the customer in place while the guide points at it; the callback below lets it
            // go again.
            c->currTweener.Pause();
        }
    TimeData& flags = GameManager::Instance().SaveManager().TimeData;
    // Read before the flag is set: only the first broken limit, of whichever kind, gets the extra
    // guide on the popup.
    const bool withGuide = !flags.GuideMoreChance;
    flags.GuideMoreChance = true;
    RecordLoss();

    LevelGuideStep step;
    step.textKey = textKey;
    step.textPosition = textPosition;
    // The guide highlights both what broke the limit and the limit's icon in the top bar.
    if (payload) step.targets.push_back(payload);
    if (engine::RectTransform* limit = RectOf(icon3.Get())) step.targets.push_back(limit);
    engine::Ref<GameUI> self(this);
    LevelGuide::Run(PopupParent(), step, [self, frozen, withGuide, guideDelay] {
        // Comes before the check of self, so that the customer moves again even if the screen has
        // gone.
        if (Character* c = frozen.Get()) c->currTweener.Play();
        if (!self) return;
        engine::GameObject* popup = self->CreatePopup("ResurrectionPopup");
        if (!popup) {
            self->ReturnToMain("no second-chance popup");
            return;
        }
        CallByName(popup, "ResurrectionPopup", "SetLoseType", LoseType::MoreChance, self->currCount) ||
            CallByName(popup, "ResurrectionPopup", "SetLoseType", 2, self->currCount);
        if (withGuide) self->GuideOnOk(popup, "level_guide_more_chance", guideDelay);
    });
}

void GameUI::OnAddTime(int seconds) {
    // Opens the way for another end; while it is set, OnGameoverCustomer and OnLimitBroken turn
    // back at once.
    ended_ = false;
    EventMgr::TriggerEvent(EventType::CLEAR_ALL_FOODS);
    // Replaces the clock and does not add to it, which comes to the same after it has run out.
    gameTimer = static_cast<float>(seconds);
    // Written here because Update does not refresh the number while the game is paused.
    SetText(text_People.Get(), std::to_string(seconds));
    timeScaleAnim.Kill();
    timeFadeAnim.Kill();
    if (engine::Text* t = text_People.Get()) {
        // Ends the warning look; full opacity also undoes a fade stopped halfway.
        t->color = engine::Color::White();
        SetScale(RectOf(t), 1);
    }
    // Reset so that the pulse and the fade start again when the new time falls to 15 s and 10 s.
    isTimerWaving = false;
    isTimerChangeColor = false;
    HideClose();
}

void GameUI::OnAddCustomer(int count) {
    ended_ = false;
    EventMgr::TriggerEvent(EventType::CLEAR_ALL_FOODS);
    // Shows the number it is given and adds nothing to what was there.
    SetText(text_People.Get(), std::to_string(count));
    HideClose();
}

void GameUI::OnMoreChance() {
    ended_ = false;
    if (_levelConfig) {
        // What is repaired depends on the limit: full patience for customers, burnt food cleared
        // and finished food renewed for burning, burnt food cleared for discards.
        const LevelTarget& t = _levelConfig->winTarget;
        if (t.leaveCount > 0) {
            EventMgr::TriggerEvent(EventType::FILL_ALL_CUSTOMER_PROGRESS);
        } else if (t.overCookedCount > 0) {
            EventMgr::TriggerEvent(EventType::CLEAR_ALL_OVERCOOK_FOOD);
            EventMgr::TriggerEvent(EventType::FILL_ALL_COMPLETE_FOOD_PROGRESS);
        } else if (t.discardCount > 0) {
            EventMgr::TriggerEvent(EventType::CLEAR_ALL_OVERCOOK_FOOD);
        }
    }
    // The game is resumed here, unlike in OnAddTime and OnAddCustomer, which send no such event.
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
    // Follows the resume on purpose of order: OnGameoverCustomer ignores an end reported while
    // _isPause is set, and the tier would then not finish.
    if (_levelConfig && _levelConfig->customerCount > 0)
        EventMgr::TriggerEvent(EventType::GAME_CHECK_CUSTOMER_OVER);
}

void GameUI::OnApplicationPause(bool paused) {
    // Acts on the return to the game, not on leaving it.
    if (paused) return;
    // A tier not yet started counts as paused: the popup would open over the banner and the tier
    // would start beneath it.
    if (_isPause || !started_ || LevelGuide::Showing()) return;
    // Compares only the beginning of the name, so a popup whose name carries a suffix is
    // recognised too.
    if (engine::GameObject* parent = PopupParent())
        for (const auto& child : parent->children())
            if (child->activeInHierarchy() && child->name().rfind("ResurrectionPopup", 0) == 0) return;
    OnPauseClick();
}

engine::GameObject* GameUI::PopupParent() const {
    // Popups are placed beside this screen, under the same parent; without a parent the screen
    // itself holds them.
    return gameObject()->parent() ? gameObject()->parent() : gameObject();
}

engine::GameObject* GameUI::CreatePopup(const std::string& name) {
    engine::GameObject* popup = Util::CreatePopup(name, PopupParent());
    // Only logs the failure. Callers must handle null, by resuming the game or by going back to
    // the map.
    if (!popup) engine::Log::Error("GameUI: cannot open \"" + name + "\"");
    return popup;
}

void GameUI::ReturnToMain(const std::string& why) {
    engine::Log::Error("GameUI: " + why + "; back to the map");
    GameManager::Instance().LoadSceneWithProgress("Main");
}

// ---- Listeners ----

void GameUI::OnRegister() {
    // Existing subscriptions mean this has run before; a second pass would also add a second
    // listener to the pause button.
    if (!subs_.empty()) return;
    if (btn_Pause) {
        engine::Ref<GameUI> self(this);
        btn_Pause->onClick.AddListener([self] {
            if (self) self->OnPauseClick();
        });
    }
    subs_.Listen(EventType::GAME_PAUSE_COUNTINUE, this, &GameUI::PauseOrCountinueGame);
    // In a tier played against the clock the same text shows seconds, and a customer count would
    // overwrite it.
    if (_levelConfig && _levelConfig->customerCount > 0) {
        subs_.Listen(EventType::GAME_CURRENT_CUSTOMER, this, &GameUI::OnUpdateCustomer);
        subs_.Listen(EventType::GAMEOVER_CUSTOMER, this, &GameUI::OnGameoverCustomer);
    }
    subs_.Listen(EventType::GAME_GET_COINS, this, &GameUI::OnGetCoins);
    subs_.Listen(EventType::GAME_GET_DISH, this, &GameUI::OnGetDish);
    subs_.Listen(EventType::GAME_GET_LIKE, this, &GameUI::OnGetLike);
    subs_.Listen(EventType::ADD_CUSTOMER, this, &GameUI::OnAddCustomer);
    subs_.Listen(EventType::ADD_TIME, this, &GameUI::OnAddTime);
    subs_.Listen(EventType::ADD_CHANCE, this, &GameUI::OnMoreChance);
    subs_.Listen(EventType::GAME_DISCARD_FOOD, this, &GameUI::OnDiscardFood);
    subs_.Listen(EventType::GAME_LEAVE, this, &GameUI::OnCustomerLeave);
    subs_.Listen(EventType::GAME_OVERCOOK, this, &GameUI::OnOvercooked);
    subs_.Listen(EventType::REFRESH_COMBO_TIME, this, &GameUI::RefreshComboTime);
    subs_.Listen(EventType::ON_GET_REWARD, this, &GameUI::OnGetReward);
    subs_.Listen(EventType::ON_GET_COMBO_COINS, this, &GameUI::OnGetComboCoins);
}

void GameUI::OnRemove() {
    cookWait_.Clear();
    customerWait_.Clear();
    subs_.Clear();
}

void GameUI::OnDestroy() {
    OnRemove();
    // Emptied only while it still points at this screen's icon, so that a newer screen which has
    // set its own keeps it.
    if (icon2Trans.Get() == RectOf(icon2.Get())) {
        icon2Trans = {};
        Character::GoalIcon = {};
    }
}
