#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/FSMSystem.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "level/customers/Character.h"
#include "level/customers/CharacterPos.h"
#include "level/customers/CustomerSkin.h"
#include "level/customers/TargetType.h"
#include "state/config/FoodConfig.h"

struct LevelPart;

// Owns the customers of a tier: works out every order when it starts, spawns customers at free
// counter places every 3.5 s once the tier starts, hands each served dish to the most impatient
// customer who ordered it, and reports when the last customer has gone.
class CustomerMgr : public engine::Component {
public:
    using CharacterPos = ::CharacterPos;
    using Order = std::vector<int>;
    static constexpr float CREATE_DELTA_TIME = 3.5f;

    // Customers still to come as the player sees them.
    static int viewCustomerCount;

    // Template fields.
    float speed = 260;  // reference canvas units per second
    std::vector<std::shared_ptr<const CustomerSkin>> characterAnims;
    engine::Ref<engine::GameObject> characterObj;
    std::vector<CharacterPos> positions;

    std::vector<engine::Ref<Character>> _characters;
    bool isUsingCake = false;
    int customerCount = 0;
    std::vector<int> foods;
    std::vector<Order> customerFoods;
    std::vector<Order> timerFoods;
    ::TargetType _type = ::TargetType::GetCoins;
    bool isPause = false;
    bool hasGoldPack = false;
    bool hasSliverPack = false;

    // Orders.
    void InitFoodList();
    void ResetFood();
    void SetTimerFoods();
    Order GetCustomerFoods();
    Order GetTimerFoods();
    // An order index for a leftover dish: the first try from `skip` on, later ones anywhere;
    // -1 when every order already holds three entries.
    int GetRandomCusFood(int skip) const;
    int GetRandomTimerFoods() const;
    void CheckAndAddGoldPack();
    void CheckAndAddSliverPack();

    // Play.
    void StartGame();
    void StartSpawning();
    void StopSpawning();
    bool IsSpawning() const { return static_cast<bool>(spawn_); }
    void OnCheckCustomerOver();
    void LeaveAllCustomer();
    void OnGetFood(FSMSystem* fsm, std::shared_ptr<const Food> food, engine::GameObject* obj);
    void OnAutoGetFood(FSMSystem* fsm, std::shared_ptr<const Food> food, engine::GameObject* obj);
    void OnPasueOrContinue(bool pause) { isPause = pause; }
    void OnAddMoreCustomer(int count);
    void RecycleCharaterAnim(std::shared_ptr<const CustomerSkin> skin);
    void FillAllCustomerProgress();
    void PreGetCharacter(std::function<void(Character*)> onComplete);
    engine::GameObject* GetFirstWaitCharacter() const;
    Character* GetMinWaitCharacher();
    Character* UseCandy();
    bool UseCake();
    void SortCharacterByProgress();

    // The live customers, in _characters order.
    std::vector<Character*> Customers() const;

    const char* TypeName() const override { return "CustomerMgr"; }

protected:
    void Start() override;

private:
    engine::Coroutine CreateCustomers();
    // A customer at the first free place with a random free skin; null when there is none.
    Character* MakeCustomer(float moveSpeed, Order order, std::function<void()> onComplete);
    Character* Serve(const Food& food, engine::GameObject* obj);
    static void TakeOut(std::vector<int>& pool, int index, Order& into);
    static std::vector<int> TierDishes();

    engine::CoroutineHandle spawn_;
    EventMgr::Subscriptions subs_;
};
