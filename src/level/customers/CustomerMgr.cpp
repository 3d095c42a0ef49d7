/*
 * Turns a tier's dishes into orders and runs its customers from arrival to departure. Start
 * subscribes to the game events and prepares the orders; StartGame then launches the
 * CreateCustomers coroutine, which needs an order, a free place and a free skin for each customer.
 * Served food arrives by event and goes through Serve to one customer, after which its sender is
 * emptied. Entries in _characters can be null once a customer is gone, so loops over it check each
 * one.
 */
#include "level/customers/CustomerMgr.h"

#include <algorithm>

#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/motion/Shortcuts.h"
#include "level/customers/OrderBuilder.h"
#include "level/kitchen/DropClickEvent.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/SaveManager.h"
#include "state/save/RecordRandom.h"

namespace tw = engine::tween;

int CustomerMgr::viewCustomerCount = 0;

namespace {

// Callers pass the last valid index as max, so an empty list has to be ruled out before a draw:
// its max would be -1.
int Rand(int min, int max) {
    return RecordRandom::Range(min, max);
}

bool Waiting(const Character& c) {
    return c.InState({StateID::WaitHappy_State, StateID::WaitNormal_State, StateID::WaitAngry_State});
}

// Whether a guided first tier brings its customers itself, by progress level.
bool TutorialHoldsSpawning(int progressLevel, int partIndex, const TimeData& t) {
    if (partIndex != 0) return false;
    switch (progressLevel) {
        case 0:
            return !t.GameGuide1;
        case 1:
            return !t.GameGuide2;
        case 2:
            return !t.GameGuide3;
        // Guide numbers do not follow level numbers: progress level 6 waits for GameGuide5 and
        // level 7 for GameGuide7, while levels 3 and 5 are not held.
        case 4:
            return !t.GameGuide4;
        case 6:
            return !t.GameGuide5;
        case 7:
            return !t.GameGuide7;
        default:
            return false;
    }
}

}  // namespace

void CustomerMgr::TakeOut(std::vector<int>& pool, int index, Order& into) {
    orders::TakeOut(pool, index, into);
}

std::vector<int> CustomerMgr::TierDishes() {
    const GameContext ctx = GameContext::Current();
    const LevelPart* tier = ctx.Tier();
    const size_t dishCount =
        ctx.logic && ctx.logic->FoodConfig ? ctx.logic->FoodConfig->totalFoods.size() : 0;
    return tier ? orders::DishPool(tier->dishes, dishCount) : std::vector<int>{};
}

void CustomerMgr::ResetFood() {
    foods = TierDishes();
}

int CustomerMgr::GetRandomCusFood(int skip) const {
    return orders::OrderForLeftover(customerFoods, skip, Rand);
}

int CustomerMgr::GetRandomTimerFoods() const {
    return orders::RandomOrderBelow(timerFoods, 2, Rand);
}

// A tier with a customer count gets its whole list of orders now, and the packs are added to that
// list. A tier without one gets timer orders and two flags instead, as CreateCustomers draws its
// orders one by one and adds a due pack then.
void CustomerMgr::InitFoodList() {
    const GameContext ctx = GameContext::Current();
    const LevelPart* tier = ctx.Tier();
    customerCount = viewCustomerCount = tier ? tier->customerCount : 0;
    ResetFood();
    if (customerCount > 0) {
        const orders::Fixed fixed = orders::TutorialOrders(ctx.logic ? ctx.logic->CurrentLevel() : 0,
                                                           ctx.logic ? ctx.logic->Index.partIndex : 0);
        size_t dropped = 0;
        customerFoods = orders::CustomerOrders(foods, customerCount, fixed, Rand, dropped);
        if (dropped > 0)
            DebugMgr::LogWarning("every order holds three dishes; " + std::to_string(dropped) +
                                 " dish(es) left out");
        CheckAndAddGoldPack();
        CheckAndAddSliverPack();
        return;
    }
    SetTimerFoods();
    const GiftData* gift = ctx.save ? &ctx.save->GiftData : nullptr;
    hasGoldPack = ctx.logic && ctx.logic->CurrentLevel() >= 6 && gift && !gift->surpriseGoldData;
    hasSliverPack = ctx.save && ctx.save->GiftData.surpriseSilverData &&
                    ctx.save->GiftData.surpriseSilverData->CanShowPack();
}

void CustomerMgr::CheckAndAddGoldPack() {
    const GameContext ctx = GameContext::Current();
    if (!ctx.logic || ctx.logic->CurrentLevel() < 6 || !ctx.save) return;
    const auto& gold = ctx.save->GiftData.surpriseGoldData;
    if (gold && gold->isFirstShowed) return;
    if (int at = orders::RandomOrderBelow(customerFoods, 2, Rand); at >= 0)
        customerFoods[static_cast<size_t>(at)].push_back(Character::kGoldPack);
}

void CustomerMgr::CheckAndAddSliverPack() {
    const GameContext ctx = GameContext::Current();
    if (!ctx.save || !ctx.save->GiftData.surpriseSilverData) return;
    if (!ctx.save->GiftData.surpriseSilverData->CanShowPack()) return;
    if (int at = orders::RandomOrderBelow(customerFoods, 2, Rand); at >= 0)
        customerFoods[static_cast<size_t>(at)].push_back(Character::kSliverPack);
}

void CustomerMgr::SetTimerFoods() {
    ResetFood();
    const LevelPart* tier = GameContext::Current().Tier();
    timerFoods = orders::TimerOrders(foods, tier ? tier->winTarget.timeLimit : 0, TierDishes, Rand);
}

// Draws one to three dishes from the shared foods pool, so one order affects the next. With two
// dishes left and a count of 3, it takes both, refills the pool and draws the third from the full
// list, which may repeat a dish.
CustomerMgr::Order CustomerMgr::GetTimerFoods() {
    Order order;
    const int count = Rand(1, 3);
    for (int i = 0; i < count; ++i) {
        if (foods.empty()) ResetFood();
        // A tier without a dish to order gives an empty order rather than asking for ever.
        if (foods.empty()) break;
        TakeOut(foods, Rand(0, static_cast<int>(foods.size()) - 1), order);
    }
    return order;
}

// Prepared orders go out first, front to back. Once they are used up, a tier without a customer
// count takes from timerFoods, and a counted tier gets a random order, so customers added later
// still have something to ask for. The result is empty when the tier has no dishes.
CustomerMgr::Order CustomerMgr::GetCustomerFoods() {
    if (!customerFoods.empty()) {
        Order o = std::move(customerFoods.front());
        customerFoods.erase(customerFoods.begin());
        return o;
    }
    const LevelPart* tier = GameContext::Current().Tier();
    if (tier && tier->customerCount <= 0) {
        if (timerFoods.empty()) SetTimerFoods();
        if (!timerFoods.empty()) {
            Order o = std::move(timerFoods.front());
            timerFoods.erase(timerFoods.begin());
            return o;
        }
    }
    return GetTimerFoods();
}

void CustomerMgr::Start() {
    subs_.Listen(EventType::START_GAME, this, &CustomerMgr::StartGame);
    subs_.Listen(EventType::GAME_CHECK_CUSTOMER_OVER, this, &CustomerMgr::OnCheckCustomerOver);
    subs_.Listen(EventType::GAMEOVER_LEAVE_ALL_CUSTOMERS, this, &CustomerMgr::LeaveAllCustomer);
    subs_.Listen(EventType::SEND_FOOD_TO_CUSTOMER, this, &CustomerMgr::OnGetFood);
    subs_.Listen(EventType::AUTO_SEND_FOOD_TO_CUSTOMER, this, &CustomerMgr::OnAutoGetFood);
    subs_.Listen(EventType::GAME_PAUSE_COUNTINUE, this, &CustomerMgr::OnPasueOrContinue);
    subs_.Listen(EventType::ADD_CUSTOMER, this, &CustomerMgr::OnAddMoreCustomer);
    subs_.Listen(EventType::RECYCLE_CHARACTER_ANIM, this, &CustomerMgr::RecycleCharaterAnim);
    subs_.Listen(EventType::FILL_ALL_CUSTOMER_PROGRESS, this, &CustomerMgr::FillAllCustomerProgress);

    const GameContext ctx = GameContext::Current();
    if (const LevelPart* tier = ctx.Tier()) {
        const LevelTarget& t = tier->winTarget;
        // The first target above zero wins: coin 0, dishCount 10 and likesCount 5 give GetDishes.
        _type = t.coin > 0         ? ::TargetType::GetCoins
                : t.dishCount > 0  ? ::TargetType::GetDishes
                : t.likesCount > 0 ? ::TargetType::GetLikes
                                   : ::TargetType::GetCoins;
    }
    // Has to come before InitFoodList, which reads surpriseSilverData to decide on the silver
    // pack.
    if (ctx.ProgressLevel() >= 17 && ctx.save && !ctx.save->GiftData.surpriseSilverData) {
        ctx.save->GiftData.surpriseSilverData.emplace();
        ctx.save->SaveGameData();
    }
    InitFoodList();
}

void CustomerMgr::StartGame() {
    isUsingCake = false;
    _characters.clear();
    const GameContext ctx = GameContext::Current();
    const int part = ctx.logic ? ctx.logic->Index.partIndex : 0;
    // A guided tier leaves here with no coroutine running; spawning then waits for a later
    // StartSpawning, for instance through OnAddMoreCustomer.
    if (ctx.save && TutorialHoldsSpawning(ctx.ProgressLevel(), part, ctx.save->TimeData)) return;
    StartSpawning();
}

// Stopping first keeps a second CreateCustomers from running beside the old one and using up the
// same customerCount.
void CustomerMgr::StartSpawning() {
    StopSpawning();
    spawn_ = StartCoroutine(CreateCustomers());
}

void CustomerMgr::StopSpawning() {
    if (spawn_) StopCoroutine(spawn_);
    spawn_ = {};
}

// Checks place and skins before cloning, so running out of either leaves no half-made customer. On
// success the place is marked used and the skin leaves the pool, which keeps the next customer
// from getting them. The order is taken by value and is gone even when null is returned.
Character* CustomerMgr::MakeCustomer(float moveSpeed, Order order, std::function<void()> onComplete) {
    engine::GameObject* proto = characterObj.Get();
    if (!proto) return nullptr;
    auto pos =
        std::find_if(positions.begin(), positions.end(), [](const CharacterPos& p) { return !p.isUsed; });
    if (pos == positions.end() || characterAnims.empty()) return nullptr;
    engine::GameObject* go = engine::Instantiate(*proto, proto->parent());
    go->SetActive(true);
    go->SetAsFirstSibling();
    Character* c = go->GetComponent<Character>();
    if (!c) {
        DebugMgr::LogError("the customer template has no Character");
        engine::Destroy(go);
        return nullptr;
    }
    // Reusing the slot of a customer that is gone keeps the list from growing with each arrival;
    // list order is therefore not arrival order.
    auto slot = std::find_if(_characters.begin(), _characters.end(),
                             [](const engine::Ref<Character>& r) { return !r; });
    if (slot != _characters.end())
        *slot = c;
    else
        _characters.emplace_back(c);
    const int skinAt = Rand(0, static_cast<int>(characterAnims.size()) - 1);
    auto skin = characterAnims[static_cast<size_t>(skinAt)];
    characterAnims.erase(characterAnims.begin() + skinAt);
    pos->isUsed = true;
    // The customer receives a pointer into positions, so that vector must not be resized while
    // customers are about.
    c->InitCharacter(moveSpeed, &*pos, _type, std::move(skin), std::move(order), std::move(onComplete));
    return c;
}

// Chooses its mode once, after the opening wait: a customerCount above zero runs until the count
// is used up, anything else loops until stopped. When no place, skin or template is available,
// neither count nor orders are touched and the loop tries again after the next wait.
engine::Coroutine CustomerMgr::CreateCustomers() {
    co_await engine::WaitForSeconds(2);
    if (customerCount > 0) {
        bool spawnedAny = false;
        while (customerCount > 0) {
            if (isPause) {
                co_await engine::WaitForFixedUpdate();
                continue;
            }
            const GameContext ctx = GameContext::Current();
            const LevelPart* tier = ctx.Tier();
            // Picks out the second customer of the guided opening tier: with a tier count of 3,
            // customerCount is 2 once the first has been used. That one walks at 300 instead of
            // speed.
            const bool second = ctx.ProgressLevel() == 0 && tier &&
                                tier->customerCount == customerCount + 1 && ctx.save &&
                                !ctx.save->TimeData.GameGuide1;
            const bool placeFree =
                std::any_of(positions.begin(), positions.end(), [](auto& p) { return !p.isUsed; });
            if (placeFree && !characterAnims.empty() && characterObj) {
                Order order = GetCustomerFoods();
                if (order.empty()) {
                    DebugMgr::LogError("no dish to order in this tier");
                } else {
                    // MakeCustomer stands left of the || so that it still runs after an earlier
                    // success; the other way round, spawning would stop at the first customer.
                    spawnedAny =
                        MakeCustomer(second ? 300.0f : speed, std::move(order), nullptr) || spawnedAny;
                }
                // Counts down even when the order was empty or no customer was made, so a tier
                // that cannot order anything still comes to an end.
                --customerCount;
            }
            co_await engine::WaitForSeconds(CREATE_DELTA_TIME);
        }
        // A tier whose customers could order nothing has nobody to report its end.
        if (!spawnedAny) OnCheckCustomerOver();
        spawn_ = {};
        co_return;
    }
    for (;;) {
        if (isPause) {
            co_await engine::WaitForFixedUpdate();
            continue;
        }
        const bool placeFree =
            std::any_of(positions.begin(), positions.end(), [](auto& p) { return !p.isUsed; });
        if (placeFree && !characterAnims.empty() && characterObj) {
            Order order = GetTimerFoods();
            if (!order.empty()) {
                // A pack fits as the third entry. A one-dish order can take both packs; with two
                // dishes the gold pack fills it and the silver one waits for a later order.
                if (order.size() <= 2 && hasGoldPack) {
                    order.push_back(Character::kGoldPack);
                    hasGoldPack = false;
                }
                if (order.size() <= 2 && hasSliverPack) {
                    order.push_back(Character::kSliverPack);
                    hasSliverPack = false;
                }
                MakeCustomer(speed, std::move(order), nullptr);
            }
        }
        co_await engine::WaitForSeconds(CREATE_DELTA_TIME);
    }
}

// Makes a customer that stands at its place, full and paused, and counts it against the tier. The
// callback gets null when none can be made; otherwise it runs only when the customer reports its
// completion.
void CustomerMgr::PreGetCharacter(std::function<void(Character*)> onComplete) {
    const bool placeFree = std::any_of(positions.begin(), positions.end(), [](auto& p) { return !p.isUsed; });
    if (!placeFree || characterAnims.empty() || !characterObj) {
        if (onComplete) onComplete(nullptr);
        return;
    }
    Order order = GetCustomerFoods();
    // The lambda is built before the customer exists, so it finds it through this holder, filled
    // once MakeCustomer returns. A customer destroyed in between reads as null.
    auto holder = std::make_shared<engine::Ref<Character>>();
    Character* made = MakeCustomer(speed, std::move(order), [holder, onComplete] {
        Character* c = holder->Get();
        if (!c) {
            if (onComplete) onComplete(nullptr);
            return;
        }
        c->SetFill(1);
        c->currTime = c->WaitTime;
        c->FSM->ChangeStste(StateID::WaitHappy_State);
        if (auto* b = c->need.Get()) b->rectTransform()->localScale = {1, 1, 1};
        c->isPause = true;
        if (onComplete) onComplete(c);
    });
    if (!made) {
        if (onComplete) onComplete(nullptr);
        return;
    }
    *holder = made;
    if (auto* rt = made->rectTransform(); rt && made->TargetPos)
        rt->anchoredPosition.x = made->TargetPos->posX;
    --customerCount;
}

// Lowest fill comes first and empty slots stay where they are: 0.8, null, 0.3 becomes 0.3, null,
// 0.8. This reorders _characters itself, so indexes kept from before the call no longer hold.
void CustomerMgr::SortCharacterByProgress() {
    for (size_t i = 0; i + 1 < _characters.size(); ++i) {
        if (!_characters[i]) continue;
        for (size_t j = i + 1; j < _characters.size(); ++j) {
            if (!_characters[j]) continue;
            if (_characters[i]->Fill() > _characters[j]->Fill()) std::swap(_characters[i], _characters[j]);
        }
    }
}

std::vector<Character*> CustomerMgr::Customers() const {
    std::vector<Character*> out;
    for (const auto& r : _characters)
        if (Character* c = r.Get()) out.push_back(c);
    return out;
}

// Offers the food in order of rising fill until one customer accepts it, so a dish wanted by
// several goes to one. Null means nobody took it and the sender keeps its food.
Character* CustomerMgr::Serve(const Food& food, engine::GameObject* obj) {
    SortCharacterByProgress();
    // Walks over a copy, so a change to _characters during SetFoodComplete cannot invalidate the
    // loop.
    for (const auto& r : std::vector<engine::Ref<Character>>(_characters)) {
        Character* c = r.Get();
        if (!c || !c->IsInited || !c->FSM ||
            c->InState({StateID::WalkIn_State, StateID::WalkOut_State, StateID::AllComplete_State}))
            continue;
        if (c->SetFoodComplete(food, obj)) return c;
    }
    return nullptr;
}

namespace {
// To be called only after the food was taken: it idles a sender that has a state machine, and
// otherwise hides the food object.
void EmptySender(FSMSystem* fsm, engine::GameObject* obj) {
    if (fsm) {
        fsm->ChangeStste(StateID::Idle_State);
        if (engine::GameObject* owner = fsm->OwnerGo())
            if (auto* drop = owner->GetComponent<PlateDropCheck>()) drop->Reset();
    } else if (obj) {
        obj->SetActive(false);
    }
}
}  // namespace

// A refused dish adds a click to the sender's PlateDropCheck and ends there; only a taken one
// empties the sender and advances the saved counters and tasks.
void CustomerMgr::OnGetFood(FSMSystem* fsm, std::shared_ptr<const Food> food, engine::GameObject* obj) {
    if (!food) return;
    if (!Serve(*food, obj)) {
        if (fsm)
            if (engine::GameObject* owner = fsm->OwnerGo())
                if (auto* drop = owner->GetComponent<PlateDropCheck>()) drop->AddClickCount();
        return;
    }
    EmptySender(fsm, obj);
    const GameContext ctx = GameContext::Current();
    if (!ctx.save) return;
    GiftData& gift = ctx.save->GiftData;
    if (gift.dinnerPeakData) gift.dinnerPeakData->AddCount(1);
    if (gift.taskData) {
        auto config = GameContext::Current().TaskConfig();
        if (!config) return;
        TaskData& tasks = *gift.taskData;
        const LevelPart* tier = ctx.Tier();
        if (tier && tier->winTarget.dishCount >= 1 && tasks.GetCurrentIndex() == 0)
            tasks.AddEventProgress(*config, TaskType::CollectDishInDishLevel, 1);
        if (tasks.GetCurrentIndex() == 2 && ctx.logic)
            tasks.AddResProgress(*config, ctx.logic->Index.resIndex, 1);
    }
}

// Unlike OnGetFood, a refusal adds no click here and a taken dish does not advance dinnerPeakData
// or the tasks.
void CustomerMgr::OnAutoGetFood(FSMSystem* fsm, std::shared_ptr<const Food> food, engine::GameObject* obj) {
    if (food && Serve(*food, obj)) EmptySender(fsm, obj);
}

// Reports the end only when nobody is left to spawn and nobody is being set up, walking in or
// waiting. Customers walking out or complete do not hold it up.
void CustomerMgr::OnCheckCustomerOver() {
    if (customerCount > 0) return;
    for (Character* c : Customers()) {
        // One still building its order is on its way in.
        if (!c->IsInited) return;
        if (c->InState({StateID::WaitHappy_State, StateID::WaitNormal_State, StateID::WaitAngry_State,
                        StateID::WalkIn_State}))
            return;
    }
    EventMgr::TriggerEvent(EventType::GAMEOVER_CUSTOMER);
}

void CustomerMgr::LeaveAllCustomer() {
    for (auto it = _characters.rbegin(); it != _characters.rend(); ++it) {
        Character* c = it->Get();
        if (!c || !c->FSM) continue;
        if (Waiting(*c) || c->InState({StateID::WalkIn_State})) {
            c->SetFill(1);
            c->FSM->ChangeStste(StateID::WalkOut_State);
        }
    }
}

// The running coroutine may have ended or be in its endless mode, so it is replaced; the opening
// wait therefore runs again.
void CustomerMgr::OnAddMoreCustomer(int count) {
    StopSpawning();
    customerCount += count;
    viewCustomerCount = customerCount;
    EventMgr::TriggerEvent<int>(EventType::GAME_CURRENT_CUSTOMER, customerCount);
    StartSpawning();
}

// Returns the skin MakeCustomer took out; without this the pool runs dry and spawning stalls. The
// search keeps a skin returned twice from being worn by two customers.
void CustomerMgr::RecycleCharaterAnim(std::shared_ptr<const CustomerSkin> skin) {
    if (!skin) return;
    if (std::find(characterAnims.begin(), characterAnims.end(), skin) == characterAnims.end())
        characterAnims.push_back(std::move(skin));
}

// Goes backwards so that an erase does not shift entries still to be visited. Size 3 visits 2, 1,
// 0, and an empty list is skipped because the test comes before the body.
void CustomerMgr::FillAllCustomerProgress() {
    for (size_t i = _characters.size(); i-- > 0;) {
        if (!_characters[i]) {
            _characters.erase(_characters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _characters[i]->FillProgress();
    }
}

// Looks for dish index 1 in the order of a happily waiting customer and returns that customer's
// need object, not the customer.
engine::GameObject* CustomerMgr::GetFirstWaitCharacter() const {
    for (Character* c : Customers()) {
        if (c->CurrentState() != StateID::WaitHappy_State) continue;
        if (std::find(c->_foods.begin(), c->_foods.end(), 1) != c->_foods.end()) return c->need.Get();
    }
    return nullptr;
}

Character* CustomerMgr::GetMinWaitCharacher() {
    SortCharacterByProgress();
    for (Character* c : Customers())
        if (c->FSM && c->FSM->CurrentState() &&
            !c->InState({StateID::WalkIn_State, StateID::WalkOut_State, StateID::AllComplete_State}))
            return c;
    return nullptr;
}

// Only picks the waiting customer with the lowest fill; it sets no flag and fills nothing, which
// stays with the caller.
Character* CustomerMgr::UseCandy() {
    if (isUsingCake) return nullptr;
    SortCharacterByProgress();
    for (Character* c : Customers())
        if (c->IsInited && !c->IsUsingCandy && !c->IsUsingCake && Waiting(*c)) return c;
    return nullptr;
}

// Refills every waiting customer that can take it, then blocks another cake or a candy for one
// second.
bool CustomerMgr::UseCake() {
    if (isUsingCake) return false;
    bool any = false;
    for (Character* c : Customers()) {
        if (!c->IsInited || c->IsUsingCake || !Waiting(*c)) continue;
        c->IsUsingCake = true;
        c->FillProgress();
        any = true;
    }
    // Without anybody to take it the cake is not in use, so a candy stays possible.
    if (!any) return false;
    isUsingCake = true;
    // The delayed call may fire after this component is gone; the reference then reads as null and
    // nothing happens.
    engine::Ref<CustomerMgr> self(this);
    tw::DelayedCall(
        this, 1.0f,
        [self] {
            if (self) self->isUsingCake = false;
        },
        false);
    return true;
}
