/*
 * Runs one customer from arrival to exit. InitCharacter sets up figure, patience and starting
 * side, then starts CreateFoodsDelay, which builds the order over several frames and registers the
 * states. Update drains the patience and ticks the state machine, while SetFoodComplete matches
 * served dishes with open boxes. The last match goes through CheckAllFoodComplete, which hands out
 * like, packs, task progress and coins before the final state. Like and coin move to the goal
 * icon's parent when there is one, so their flights can outlast the customer. WalkAway returns the
 * skin and destroys the object.
 */
#include "level/customers/Character.h"

#include <algorithm>
#include <cmath>

#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/AudioMgr.h"
#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/motion/Shortcuts.h"
#include "level/LevelWorld.h"
#include "level/customers/CharacterStates.h"
#include "level/customers/CustomerFood.h"
#include "level/customers/CustomerMgr.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/RecordRandom.h"

namespace tw = engine::tween;

// Shared by all customers as the target of likes and coins. It may be null, and the flights then
// stay where they are.
engine::Ref<engine::RectTransform> Character::GoalIcon;

// Copies just the references and settings listed here. Order, state machine and subscriptions are
// left out, so a clone needs its own InitCharacter.
Character::Character(const Character& o)
    : engine::Component(o),
      anim(o.anim),
      fill(o.fill),
      likeObj(o.likeObj),
      coinAnim(o.coinAnim),
      need(o.need),
      green_f(o.green_f),
      yellow_f(o.yellow_f),
      red_f(o.red_f),
      boxBundle(o.boxBundle),
      packFolder(o.packFolder),
      goldPackPrefab(o.goldPackPrefab),
      sliverPackPrefab(o.sliverPackPrefab),
      MoveSpeed(o.MoveSpeed) {}

// The image's own value wins where there is one; fill_ carries the bar for a customer without an
// image.
float Character::Fill() const {
    if (const engine::Image* img = fill.Get()) return img->fillAmount;
    return fill_;
}

void Character::SetFill(float v) {
    fill_ = std::clamp(v, 0.0f, 1.0f);
    if (engine::Image* img = fill.Get()) img->SetFillAmount(fill_);
}

// False as long as there is no machine or no current state, so callers can ask at any time after
// construction.
bool Character::InState(std::initializer_list<StateID> ids) const {
    if (!FSM || !FSM->CurrentState()) return false;
    return std::find(ids.begin(), ids.end(), FSM->CurrentStateID()) != ids.end();
}

float Character::HalfWidth() const {
    // The reference canvas, not the window: the walk is the same on every screen.
    engine::Runtime* rt = engine::Runtime::TryCurrent();
    // Whole units: a width of 1280 gives 640, and so does 1281. Without a runtime the width is
    // taken as 1280.
    return static_cast<float>(static_cast<int>(rt ? rt->canvasSize().x : 1280.0f) / 2);
}

// foodList holds indices into the level's dishes, mixed with the two pack markers. onComplete
// isn't called from here but some frames later, when the order is built. A speed of zero or less
// becomes 260, which also keeps the divisions by MoveSpeed valid.
void Character::InitCharacter(float moveSpeed, CharacterPos* targetPos, ::TargetType type,
                              std::shared_ptr<const CustomerSkin> asset, std::vector<int> foodList,
                              std::function<void()> onComplete) {
    const GameContext ctx = GameContext::Current();
    MoveSpeed = moveSpeed > 0 ? moveSpeed : 260;
    // The new machine has no states yet; CreateFoodsDelay adds them once the boxes exist.
    FSM = std::make_unique<FSMSystem>(gameObject());
    IsFillingProgress = false;
    earnedCoins = 0;
    skin_ = std::move(asset);
    if (engine::SkeletonGraphic* figure = anim.Get(); figure && skin_) {
        skin_->BuildParts(figure->gameObject());
        figure->skeletonData = skin_->data;
        figure->Initialize(true);
    }
    // Patience in seconds: 20 from level index 20 on, otherwise 30, also when there is no game
    // logic.
    WaitTime = currTime = ctx.logic && ctx.logic->Index.levelIndex >= 20 ? 20.0f : 30.0f;
    canTimer = false;
    SetFill(1);
    TargetType = type;
    currTweener = {};
    Right = RecordRandom::Range(0, 1) == 1 ? -1 : 1;
    TargetPos = targetPos;
    // Right is the sign of the side the customer uses. On a canvas 1280 wide it starts at 840 or
    // -840, which is 200 beyond the edge.
    const float startX = static_cast<float>(Right) * (HalfWidth() + 200);
    if (auto* rt = rectTransform()) rt->anchoredPosition = {startX, 20};
    StartPos = {startX, 20};
    // From 840 to a place at 320 with speed 260 takes 520 / 260 = 2 s. Without a target place the
    // distance is measured to the middle.
    WalkTime = std::abs((TargetPos ? TargetPos->posX : 0) - startX) / MoveSpeed;
    IsUsingCake = IsUsingCandy = false;
    if (auto* like = likeObj.Get()) like->SetActive(type == ::TargetType::GetLikes);
    if (auto* bubble = need.Get()) bubble->rectTransform()->localScale = {0, 0, 1};
    if (auto* coins = coinAnim.Get()) coins->gameObject()->SetActive(false);
    // Must be filled before the coroutine starts, which takes its list from here.
    _foods = std::move(foodList);
    StartCoroutine(CreateFoodsDelay(std::move(onComplete)));
    CheckCanRunOut(ctx.ProgressLevel());
}

engine::Coroutine Character::CreateFoodsDelay(std::function<void()> onComplete) {
    engine::GameObject* bubble = need.Get();
    engine::GameObject* content = bubble ? bubble->Find("Content") : nullptr;
    engine::GameObject* packParent = bubble ? bubble->Find("PackParent") : nullptr;
    // The loop is suspended between entries, so it walks its own copy; a change to _foods would
    // invalidate the iterators.
    const std::vector<int> order = _foods;
    // Last entry first, one per frame to spread the work. An order of 4, 7 puts 7 before 4 in
    // _customerFoods, and SetFoodComplete tries the boxes in that order.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        co_await engine::NextFrame();
        // Read again after each wait, since the context may have changed in the meantime.
        const GameContext ctx = GameContext::Current();
        const int entry = *it;
        // A pack is no dish and gets no box. The flag set here is what CheckAllFoodComplete later
        // pays out.
        if (entry == kGoldPack || entry == kSliverPack) {
            (entry == kGoldPack ? hasGoldPack : hasSliverPack) = true;
            const std::string path =
                packFolder + "/" + (entry == kGoldPack ? goldPackPrefab : sliverPackPrefab);
            engine::AssetDatabase& db = engine::AssetDatabase::Default();
            // The pack is carried even where its icon is missing.
            if (packParent && db.Exists(path, engine::AssetDatabase::Kind::Template)) {
                std::string error;
                if (auto t = db.LoadTemplate(path, &error))
                    t->Instantiate(packParent);
                else
                    DebugMgr::LogError(error);
            }
            continue;
        }
        const auto& dishes = ctx.logic && ctx.logic->FoodConfig ? ctx.logic->FoodConfig->totalFoods
                                                                : std::vector<std::shared_ptr<const Food>>{};
        // A bad entry is logged and dropped, so the customer simply wants one dish less.
        if (entry < 0 || entry >= static_cast<int>(dishes.size()) || !dishes[static_cast<size_t>(entry)]) {
            DebugMgr::LogError("customer order names no dish: " + std::to_string(entry));
            continue;
        }
        const int res = ctx.logic ? ctx.logic->Index.resIndex : 0;
        auto bundle = AssetBundleMgr::Instance().GetAssetBundle(boxBundle);
        auto box = bundle ? bundle->LoadTemplate("Box" + std::to_string(res)) : nullptr;
        CustomerFood* food = nullptr;
        if (box && content) {
            engine::GameObject* made = box->Instantiate(content);
            food = made ? made->GetComponent<CustomerFood>() : nullptr;
        }
        if (!food) {
            // Without the box art the order still stands: an invisible box holds the dish.
            engine::GameObject* holder = engine::GameObject::Create("Box", content ? content : gameObject());
            holder->SetActive(false);
            food = holder->AddComponent<CustomerFood>();
        }
        _customerFoods.emplace_back(food);
        food->SetFood(dishes[static_cast<size_t>(entry)]);
    }
    // Registered last, so the states find the complete order.
    FSM->AddState<RunInState>(StateID::WalkIn_State, this);
    FSM->AddState<WaitHappyState>(StateID::WaitHappy_State, this);
    FSM->AddState<WaitNormalState>(StateID::WaitNormal_State, this);
    FSM->AddState<WaitAngryState>(StateID::WaitAngry_State, this);
    FSM->AddState<RunOutState>(StateID::WalkOut_State, this);
    FSM->AddState<AllCompleteState>(StateID::AllComplete_State, this);
    if (onComplete) onComplete();
    // Set after the callback, which therefore still sees the customer as not initialized.
    IsInited = true;
}

void Character::Start() {
    subs_.Listen(EventType::GAME_PAUSE_COUNTINUE, this, &Character::OnPauseOrContinue);
}

// Kept in its own subscription holder, so it can be dropped without touching the general pause
// listener in subs_. Calling it twice with true still leaves one listener. The callback looks up
// currTweener when the event arrives and so acts on the tween running then.
void Character::ListenWalkInPause(bool on) {
    if (!on) {
        walkIn_.Clear();
        return;
    }
    if (!walkIn_.empty()) return;
    walkIn_.Listen(EventType::GAME_PAUSE_COUNTINUE, CallBack<bool>(this, "walkInPause", [this](bool pause) {
                       if (pause)
                           currTweener.Pause();
                       else
                           currTweener.Play();
                   }));
}

void Character::Update() {
    // A pause or a finished order stops both the patience and the state machine.
    if (isPause || allComplete) return;
    // While a cake, a candy or the refill is at work the patience stands still, but the states
    // keep running.
    if (!IsUsingCake && !IsUsingCandy && !IsFillingProgress) {
        // A customer that may not run out stops at a tenth: with 30 s of patience, currTime stays
        // at about 3 and the bar at 0.1.
        if (!canRunOut && currTime / WaitTime <= 0.1f) {
            SetFill(0.1f);
        } else if (canTimer && currTime > 0) {
            currTime -= engine::Time::deltaTime();
            SetFill(currTime / WaitTime);
        } else {
            SetFill(0);
        }
    }
    if (FSM) FSM->Update();
}

// Offers one dish to the order and returns true if a box took it. At most one box is filled per
// call, so two boxes with the same dish need two servings. Customers walking in or out take
// nothing. obj is the dish on the counter side and may be null; then no flight is shown and the
// dish is reported at once.
bool Character::SetFoodComplete(const Food& food, engine::GameObject* obj) {
    if (!FSM || InState({StateID::WalkIn_State, StateID::WalkOut_State})) return false;
    for (const auto& ref : _customerFoods) {
        CustomerFood* box = ref.Get();
        if (!box || box->IsSetComplete) continue;
        float scale = 1;
        if (!box->SetFoodComplete(food, scale)) continue;
        // Each dish gives back a quarter of the patience, capped at full: of 30 s, 10 becomes 17.5
        // and 25 becomes 30.
        currTime = std::min(WaitTime, currTime + 0.25f * WaitTime);
        engine::Ref<engine::GameObject> icon = box->dishIcon;
        // Travels with the event so that its receiver can report the combo count back. The Ref
        // makes a late answer harmless once the customer is gone.
        std::function<void(int)> combo = [self = engine::Ref<Character>(this)](int count) {
            if (Character* c = self.Get()) c->OnShowCombo(count);
        };
        auto sendDish = [icon, combo] {
            EventMgr::TriggerEvent<engine::GameObject*, std::function<void(int)>>(EventType::GAME_GET_DISH,
                                                                                  icon.Get(), combo);
        };
        engine::SkeletonGraphic* coins = coinAnim.Get();
        engine::GameObject* flyParent = coins ? coins->gameObject()->parent() : nullptr;
        if (obj && flyParent) {
            // The copy flies and is destroyed on arrival; the caller's object is only read.
            engine::GameObject* copy = engine::Instantiate(*obj, flyParent);
            copy->SetActive(true);
            copy->rectTransform()->SetPosition(obj->rectTransform()->position());
            copy->rectTransform()->localScale = {scale, scale, 1};
            AudioMgr::Instance().PlayEffect("food_trigger");
            const engine::Vector3 to = box->rectTransform()->position();
            engine::Ref<engine::GameObject> copyRef(copy);
            tw::Sequence()
                .Append(tw::DOMove(copy->rectTransform(), to, 0.3f).SetEase(engine::tween::Ease::InSine))
                .Append(tw::DOScale(copy->rectTransform(), 0, 0.2f))
                .AppendCallback([copyRef, sendDish] {
                    if (auto* c = copyRef.Get()) engine::Destroy(c);
                    sendDish();
                });
        } else {
            sendDish();
        }
        // Added before the completion check, because that check may pay out earnedCoins right
        // away.
        earnedCoins += GetFoodCoins(food);
        CheckAllFoodComplete();
        return true;
    }
    return false;
}

// Adds up the rewards of the dish's parts, each at its current level. The level is clamped to the
// table: with three entries, level 5 reads index 2. Parts without upgrade data earn nothing.
int Character::GetFoodCoins(const Food& food) const {
    const GameContext ctx = GameContext::Current();
    int coins = 0;
    for (const auto& e : food.extendFoods) {
        if (!e || e->upgradeInfo.empty()) continue;
        const int level = std::clamp(EffectiveFoodLevel(ctx.logic, e->foodName), 0,
                                     static_cast<int>(e->upgradeInfo.size()) - 1);
        coins += e->upgradeInfo[static_cast<size_t>(level)].rewardCoins;
    }
    return coins;
}

std::shared_ptr<const Food> Character::GetMostNeedFood() const {
    std::shared_ptr<const Food> best;
    for (const auto& ref : _customerFoods) {
        const CustomerFood* box = ref.Get();
        // A finished box is gone or marked; either way it needs nothing.
        if (!box || box->IsSetComplete || !box->GetFood()) continue;
        // Picks the open dish with the fewest parts; on a tie the earlier box stays. The result is
        // null when nothing is open.
        if (!best || box->GetFood()->extendFoods.size() < best->extendFoods.size()) best = box->GetFood();
    }
    return best;
}

void Character::OnShowCombo(int count) {
    DebugMgr::Log("Combo:" + std::to_string(count));
    // Counts of 1 and 2 show nothing; 3 plays "combo3".
    if (count < 3 || !need) return;
    if (engine::GameObject* combo = need->Find("Combo")) {
        combo->SetActive(true);
        if (auto* a = combo->GetComponent<engine::SkeletonGraphic>())
            a->SetAnimation(0, "combo" + std::to_string(count), false);
    }
}

// Does nothing until the last box is done. A box that no longer exists counts as done, and so does
// an order without boxes.
void Character::CheckAllFoodComplete() {
    for (const auto& ref : _customerFoods)
        if (const CustomerFood* box = ref.Get(); box && !box->IsSetComplete) return;
    const GameContext ctx = GameContext::Current();
    const LevelPart* tier = ctx.Tier();
    // Has to come before the state change below, since the like depends on the customer still
    // being in the happy state.
    if (CurrentState() == StateID::WaitHappy_State && tier && tier->winTarget.likesCount > 0) FlyLike();
    if (hasGoldPack) {
        // Cleared before the hand-over, so a pack is given once. The gold pack goes into the save,
        // the other just raises a flag for the level.
        hasGoldPack = false;
        SendGoldPack();
    }
    if (hasSliverPack) {
        hasSliverPack = false;
        if (ctx.logic) ctx.logic->showSliverPack = true;
    }
    if (ctx.save && ctx.save->GiftData.taskData) {
        TaskData& tasks = *ctx.save->GiftData.taskData;
        // Serving counts towards the task only while the task at index 0 is current.
        if (tasks.GetCurrentIndex() == 0) {
            auto config = GameContext::Current().TaskConfig();
            if (config) tasks.AddEventProgress(*config, TaskType::ServiceCustomer, 1);
        }
    }
    // From here on Update returns early, so patience can't run out during the final steps.
    allComplete = true;
    SendEarnedCoins();
    if (FSM) FSM->ChangeStste(StateID::AllComplete_State);
}

void Character::SendGoldPack() {
    const GameContext ctx = GameContext::Current();
    if (!ctx.save) return;
    // A record already there (an unclaimed pack, its advertisement count) is kept.
    if (!ctx.save->GiftData.surpriseGoldData) ctx.save->GiftData.surpriseGoldData.emplace();
    ctx.save->SaveGameData();
}

// Sends the like icon to the goal and raises GAME_GET_LIKE when it lands. Without an icon the
// event comes at once, so the like is counted either way.
void Character::FlyLike() {
    engine::GameObject* like = likeObj.Get();
    if (!like) {
        EventMgr::TriggerEvent(EventType::GAME_GET_LIKE);
        return;
    }
    engine::RectTransform* goal = GoalIcon.Get();
    // Moving it under the goal's parent detaches it from this customer, who may leave and be
    // destroyed during the flight.
    if (goal && goal->parent()) like->SetParent(goal->gameObject()->parent());
    engine::Ref<engine::GameObject> likeRef(like);
    engine::Ref<engine::RectTransform> goalRef(goal);
    // The flight belongs to the like icon, which may have left this customer's tree.
    tw::DelayedCall(
        like, 0.2f,
        [likeRef, goalRef] {
            // The icon can be gone by the time the delay ends, so it is looked up anew and not
            // captured as a pointer.
            engine::GameObject* l = likeRef.Get();
            if (!l) return;
            AudioMgr::Instance().PlayEffect("love_effect");
            if (engine::GameObject* trail = l->Find("heartTrail")) trail->SetActive(true);
            tw::DOScale(l->rectTransform(), 0.35f, 0.5f);
            // Without a goal the target is the icon's own position: it jumps on the spot and still
            // reports.
            const engine::Vector3 to = goalRef ? goalRef->position() : l->rectTransform()->position();
            tw::DOJump(l->rectTransform(), to, -1 * LevelWorld::kUnit, 1, 0.5f)
                .SetEase(engine::tween::Ease::OutSine)
                .OnComplete([likeRef, goalRef] {
                    AudioMgr::Instance().PlayEffect("objective");
                    if (auto* g = goalRef.Get())
                        tw::Sequence().Append(tw::DOScale(g, 0.4f, 0.1f)).Append(tw::DOScale(g, 0.35f, 0.1f));
                    EventMgr::TriggerEvent(EventType::GAME_GET_LIKE);
                    if (auto* l2 = likeRef.Get()) engine::Destroy(l2);
                });
        },
        false);
}

// Pays the customer's coins out through GAME_GET_COINS, with or without the coin animation. paid_
// makes a second call do nothing, whichever path the first one took.
void Character::SendEarnedCoins() {
    if (paid_) return;
    paid_ = true;
    const GameContext ctx = GameContext::Current();
    const LevelPart* tier = ctx.Tier();
    // A copy, so the delayed payout needs nothing from the customer.
    const int coinsEarned = earnedCoins;
    engine::SkeletonGraphic* coins = coinAnim.Get();
    // With no coin target in this tier or no animation to play, the amount is reported at once.
    if (!tier || tier->winTarget.coin <= 0 || !coins) {
        EventMgr::TriggerEvent<int>(EventType::GAME_GET_COINS, coinsEarned);
        return;
    }
    engine::GameObject* coinGo = coins->gameObject();
    coinGo->SetActive(true);
    engine::RectTransform* goal = GoalIcon.Get();
    if (goal && goal->parent()) coinGo->SetParent(goal->gameObject()->parent());
    const int map = ctx.values ? ctx.values->SelectMap : 0;
    // Map 0 uses the plain name and later maps count from 2: map 1 plays "CoinAppear2".
    coins->SetAnimation(0, map == 0 ? "CoinAppear" : "CoinAppear" + std::to_string(map + 1), false);
    AudioMgr::Instance().PlayEffect("drop_coin");
    engine::Ref<engine::GameObject> coinRef(coinGo);
    engine::Ref<engine::RectTransform> goalRef(goal);
    // The coin animation may have left the customer, so its steps belong to it.
    tw::DelayedCall(
        coinGo, 0.15f,
        [coinRef] {
            if (auto* c = coinRef.Get())
                if (auto* trail = c->Find("Trail")) trail->SetActive(true);
        },
        false);
    // The flight starts at 0.7 s and lasts 0.6 s, so it lands at 1.3 s, after the separate timer
    // below has reported the coins at 1 s.
    tw::DelayedCall(
        coinGo, 0.7f,
        [coinRef, goalRef] {
            engine::GameObject* c = coinRef.Get();
            if (!c) return;
            engine::Vector3 to = goalRef ? goalRef->position() : c->rectTransform()->position();
            to.x -= 0.22f;
            to.y += 0.015f;
            tw::DOMove(c->rectTransform(), to, 0.6f)
                .SetEase(engine::tween::Ease::InOutQuart)
                .OnComplete([coinRef, goalRef] {
                    if (auto* g = goalRef.Get())
                        tw::Sequence().Append(tw::DOScale(g, 0.4f, 0.1f)).Append(tw::DOScale(g, 0.35f, 0.1f));
                    if (auto* c2 = coinRef.Get()) engine::Destroy(c2, 0.01f);
                });
        },
        false);
    // Counted on game time from a separate timer: the count must arrive even if the coin's
    // flight is cut short.
    tw::DelayedCall(
        1.0f, [coinsEarned] { EventMgr::TriggerEvent<int>(EventType::GAME_GET_COINS, coinsEarned); }, false);
}

// Refills the patience of a waiting customer; in other states it does nothing. currTime is full at
// once while the bar follows over 0.3 s, and IsFillingProgress keeps Update from overwriting the
// bar until then.
void Character::FillProgress() {
    if (!InState({StateID::WaitHappy_State, StateID::WaitNormal_State, StateID::WaitAngry_State})) return;
    currTime = WaitTime;
    IsFillingProgress = true;
    engine::Ref<Character> self(this);
    // If the customer is gone the getter answers with the end value and the setter does nothing.
    tw::To([self] { return self ? self->Fill() : 1.0f; },
           [self](float v) {
               if (self) self->SetFill(v);
           },
           1.0f, 0.3f)
        .SetTarget(this)
        .OnComplete([self] {
            if (self) self->IsFillingProgress = false;
        });
}

void Character::Face(bool mirrored) {
    // Uses the absolute value, so repeated calls with the same argument don't flip the figure
    // back.
    if (auto* rt = rectTransform()) rt->localScale.x = (mirrored ? -1.0f : 1.0f) * std::abs(rt->localScale.x);
}

void Character::PlayAnim(const std::string& name, bool loop) {
    // A figure without skeleton data has nothing to play, so the call is skipped.
    if (auto* a = anim.Get(); a && a->skeletonData) a->SetAnimation(0, name, loop);
}

void Character::ShowBubble(bool on) {
    if (auto* b = need.Get()) b->SetActive(on);
}

void Character::ShowRedMask(bool on) {
    if (auto* b = need.Get())
        if (auto* mask = b->Find("RedMask")) mask->SetActive(on);
}

void Character::SetBarSprite(const std::shared_ptr<const engine::Sprite>& s) {
    // A null sprite leaves the bar as it is.
    if (auto* img = fill.Get(); img && s) img->SetSprite(s);
}

void Character::ShowLikeIfGoal() {
    // Once flown to the goal icon it is no longer this customer's.
    if (auto* like = likeObj.Get(); like && like->GetComponentInParent<Character>() == this)
        like->SetActive(TargetType == ::TargetType::GetLikes);
}

// Leaves on the side it came from, at walking speed: from 320 back to 840 at 260 takes 2 s. The
// object lives until the walk ends and is destroyed in the completion step.
void Character::WalkAway() {
    if (auto* rt = rectTransform()) {
        // Drawn behind the others while it leaves.
        gameObject()->SetAsFirstSibling();
        const float to = static_cast<float>(Right) * (HalfWidth() + 200);
        const float duration = std::abs(rt->anchoredPosition.x - StartPos.x) / MoveSpeed;
        engine::Ref<Character> self(this);
        // Kept in currTweener so the walk can be reached from outside this method.
        currTweener =
            tw::DOAnchorPosX(rt, to, duration).SetEase(engine::tween::Ease::Linear).OnComplete([self] {
                Character* c = self.Get();
                if (!c) return;
                // The skin is handed over before the customer lets go of it, so the receivers get
                // a valid pointer.
                EventMgr::TriggerEvent<std::shared_ptr<const CustomerSkin>>(EventType::RECYCLE_CHARACTER_ANIM,
                                                                            c->skin_);
                c->skin_.reset();
                if (auto* a = c->anim.Get()) a->ClearTracks();
                engine::Destroy(c->gameObject());
            });
    }
}
