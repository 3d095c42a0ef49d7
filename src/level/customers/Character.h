#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/FSMSystem.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "level/customers/CharacterPos.h"
#include "level/customers/CustomerSkin.h"
#include "level/customers/TargetType.h"
#include "state/config/FoodConfig.h"

class CustomerFood;

// One customer: walks in to a counter place, shows an order of one to three dishes (and maybe a
// pack icon), waits with a mood that follows its patience, takes served dishes, pays, and walks
// out again. Positions and speeds are in the 1280x720 reference canvas, so a walk takes the same
// time on every window size.
class Character : public engine::Component {
public:
    static constexpr int kGoldPack = -1;
    static constexpr int kSliverPack = -2;

    std::unique_ptr<FSMSystem> FSM;
    bool IsUsingCake = false;
    bool IsUsingCandy = false;
    float WalkTime = 0;
    CharacterPos* TargetPos = nullptr;  // a place of the manager, which outlives its customers
    ::TargetType TargetType = ::TargetType::GetCoins;
    int Right = 1;
    float WaitTime = 30;
    bool IsFillingProgress = false;
    std::vector<engine::Ref<CustomerFood>> _customerFoods;

    // Template fields.
    engine::Ref<engine::SkeletonGraphic> anim;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::GameObject> likeObj;
    engine::Ref<engine::SkeletonGraphic> coinAnim;
    engine::Ref<engine::GameObject> need;
    std::shared_ptr<const engine::Sprite> green_f, yellow_f, red_f;
    // Where the order boxes ("Box" + restaurant) and the pack icons (templates under packFolder)
    // come from.
    std::string boxBundle = "prefabs/rusterant";
    std::string packFolder = "resources";
    std::string goldPackPrefab = "Prefabs/GoldPack";
    std::string sliverPackPrefab = "Prefabs/SliverPack";

    engine::tween::TweenHandle currTweener;
    bool canTimer = false;
    bool allComplete = false;
    int earnedCoins = 0;
    bool isPause = false;
    float currTime = 30;
    bool IsInited = false;
    bool canRunOut = true;
    bool hasGoldPack = false;
    bool hasSliverPack = false;
    std::function<void(int)> onShowCombo;
    std::vector<int> _foods;
    engine::Vector2 StartPos{0, 0};
    float MoveSpeed = 260;

    // The head-up display's goal icon, which likes and coins fly to; set by the display.
    static engine::Ref<engine::RectTransform> GoalIcon;

    Character() = default;
    // A copy takes the template fields; the states are made by InitCharacter.
    Character(const Character& o);

    void InitCharacter(float moveSpeed, CharacterPos* targetPos, ::TargetType type,
                       std::shared_ptr<const CustomerSkin> asset, std::vector<int> foodList,
                       std::function<void()> onComplete);
    bool SetFoodComplete(const Food& food, engine::GameObject* obj);
    std::shared_ptr<const Food> GetMostNeedFood() const;
    void FillProgress();
    void SendEarnedCoins();
    void OnShowCombo(int count);
    void OnPauseOrContinue(bool pause) { isPause = pause; }
    void CheckCanRunOut(int progressLevel) { canRunOut = progressLevel > 3; }

    // The displayed patience (the bar's fill amount, 0 to 1).
    float Fill() const;
    void SetFill(float v);
    StateID CurrentState() const { return FSM ? FSM->CurrentStateID() : StateID::Lock_Mechine; }
    bool InState(std::initializer_list<StateID> ids) const;
    const std::shared_ptr<const CustomerSkin>& Skin() const { return skin_; }

    // Used by the states.
    void Face(bool mirrored);
    void PlayAnim(const std::string& name, bool loop);
    void ShowBubble(bool on);
    void ShowRedMask(bool on);
    void SetBarSprite(const std::shared_ptr<const engine::Sprite>& s);
    void ShowLikeIfGoal();
    void ListenWalkInPause(bool on);
    void WalkAway();
    float HalfWidth() const;
    bool paid() const { return paid_; }

    const char* TypeName() const override { return "Character"; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Coroutine CreateFoodsDelay(std::function<void()> onComplete);
    void CheckAllFoodComplete();
    int GetFoodCoins(const Food& food) const;
    void SendGoldPack();
    void FlyLike();

    std::shared_ptr<const CustomerSkin> skin_;
    float fill_ = 1;
    EventMgr::Subscriptions subs_;
    EventMgr::Subscriptions walkIn_;  // the walk-in tween follows pause while it runs
    bool paid_ = false;
};
