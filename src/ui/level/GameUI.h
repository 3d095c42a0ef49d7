#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "state/LevelIndex.h"
#include "state/LoseType.h"
#include "state/config/MapConfig.h"
#include "state/config/RewardTable.h"
#include "state/save/TimeData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine
class Character;
class CustomerMgr;
class GuidePopup;
class HudBoostIntro;
class HudComboBar;
class HudTempBoost;

// The level's head-up display: the goal banner, the service line (customers to come or the
// countdown), the goal with its progress, the limit, candy and cake. It counts what the kitchen
// and the customers announce, runs the countdown, pauses and starts the tier, and decides it: a win
// goes to the win record and the win popup, a loss or a broken limit to the second-chance popup.
class GameUI final : public engine::Component {
public:
    engine::Ref<engine::Image> progress_coin;
    engine::Ref<engine::ParticleSystem> complete_Anim;
    engine::Ref<engine::RectTransform> closeBar;
    engine::Ref<engine::Button> btn_Pause;
    engine::Ref<engine::Image> icon1;
    engine::Ref<engine::Text> text_People;
    engine::Ref<engine::Image> icon2;
    engine::Ref<engine::Text> text_Progress;
    engine::Ref<engine::Image> icon3;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::Image> targetBar;
    engine::Ref<engine::GameObject> itemService, itemGoal, itemLimit;
    engine::Ref<engine::Button> candyObj, cakeObj;
    engine::Ref<HudComboBar> comboBar;
    engine::Ref<HudBoostIntro> boostContent;
    engine::Ref<HudTempBoost> limitContent;
    engine::Ref<CustomerMgr> _customerMgr;
    engine::Ref<engine::Text> text_ComboCoins;

    float scale = 1;
    int targetCount = 0;
    int currCount = 0;
    int foodCoins = 0;
    int doubleBoostCoins = 0;
    int comboCoins = 0;
    std::optional<LevelPart> _levelConfig;
    float gameTimer = 0;
    bool _isPause = false;
    engine::tween::SequenceHandle closeAnim;
    bool isShowClose = false;
    bool isTimerChangeColor = false, isTimerWaving = false;
    engine::tween::SequenceHandle timeScaleAnim, timeFadeAnim, timeIconScaleAnim;
    int countDown = -1;
    engine::tween::TweenHandle likeAnim;

    // The goal icon's transform while a display runs; customers fly coins and likes to it.
    static engine::Ref<engine::RectTransform> icon2Trans;

    // Which scripted tutorial of the first levels a tier starts with: 1 to 11, or 0 for none.
    // progressLevel is the player's, configuredLevel the played level's number.
    static int PickGuide(int progressLevel, int configuredLevel, const LevelIndex& index,
                         const TimeData& flags);

    void InitAdapt();
    void InitView();
    void InitLevelConfig();
    void InitBoost();
    void OnRegister();
    void OnRemove();
    void ShowFlyAnim();
    void OnTargetAnimComplete();
    void StartGame();
    void CheckGuide();
    void WaitCookComplete();
    void WaitCustomerWait(engine::RectTransform* customer);
    void ScaleTime();
    void WaveTime();
    void ShowClose();
    void HideClose();
    void AddCoinsAnim();
    void OnPauseClick();
    void OnCandyClick();
    void OnCakeClick();

    void PauseOrCountinueGame(bool isPause);
    void OnUpdateCustomer(int count);
    void OnGameoverCustomer();
    void OnGetCoins(int count);
    void OnGetComboCoins(int count);
    void OnGetDish(engine::GameObject* icon, std::function<void(int)> handle);
    void OnGetLike();
    void OnAddCustomer(int count);
    void OnAddTime(int seconds);
    void OnMoreChance();
    void OnDiscardFood(engine::RectTransform* what);
    void OnCustomerLeave(engine::RectTransform* customer);
    void OnOvercooked(engine::RectTransform* machine);
    void RefreshComboTime();
    void OnGetReward(const RewardTable& rewards, bool canShowTotal);

    // The goal kinds of the banner's table.
    enum class Goal { None, Coins, Dishes, Likes };
    Goal GoalKind() const;
    bool Ended() const { return ended_; }

    void OnApplicationPause(bool paused) override;

    const char* TypeName() const override { return "GameUI"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Decide();
    void OpenResurrection(LoseType type, engine::GameObject* after);
    void GuideOnOk(engine::GameObject* popup, const std::string& textKey, float delay);
    void OnLimitBroken(engine::RectTransform* payload, const std::string& textKey, int textPosition,
                       float guideDelay, bool angryCustomer);
    void RecordLoss();
    void SetProgressText(int value);
    void FillTo(float fill, engine::tween::TweenHandle* keep);
    void PlayComplete();
    void RefreshBoostButtons();
    void ShowFlyIcon(engine::GameObject* row, engine::Image* hudIcon, float delay, bool shrink);
    engine::GameObject* PopupParent() const;
    engine::GameObject* CreatePopup(const std::string& name);
    void ReturnToMain(const std::string& why);

    // The scripted tutorials (GameUIGuide.cpp).
    void RunGuide(int script);
    void GuideFirstCooking();
    void GuideCombos(Character* c);
    void GuideExtraIngredient(int script, Character* c);
    void GuideMoods(Character* c);
    void GuideHudHint(int script);
    void GuideBurning();
    void GuideToss(Character* c);
    // Sets the script's flag, resumes a paused tier and lets customers come: the end of every
    // script, and where one cannot go on.
    void EndGuide(int script, bool resume);
    GuidePopup* Overlay();
    // The first script's waits, each heard once.
    EventMgr::Subscriptions cookWait_, customerWait_;

    EventMgr::Subscriptions subs_;
    bool started_ = false;  // START_GAME was sent
    bool ended_ = false;    // decided or broken, until a second chance resumes it
    bool buttonsWired_ = false;
};
