#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "state/config/RewardTable.h"
#include "ui/offers/QueueEntries.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Toggle;
}  // namespace engine
class MapBar;
class MapView;

// The map screen: the header with level, experience, coins and diamonds; the selected map with
// its houses behind everything; the column of side buttons for offers and events; the drop-down
// menu; the win-reward flight and the player level-up; then the first-map tutorial or the popup
// queue, whose end opens the relevant restaurant's popup.
class MainPanel final : public engine::Component {
public:
    engine::Ref<engine::Text> text_exp;
    engine::Ref<engine::Image> fill_Exp;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_Coins;
    engine::Ref<engine::Text> text_Diamond;
    engine::Ref<engine::RectTransform> coinTarget;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> rewardIcon;
    std::shared_ptr<const engine::Sprite> expSp;
    engine::Ref<engine::ScrollRect> buttonScroll;
    engine::Ref<engine::Toggle> tog_DropDown;
    engine::Ref<engine::Button> btn_Debug;
    engine::Ref<engine::Button> btn_Daily, btn_Bank, btn_FreeDiamonds, btn_Newcommer, btn_SpecailGift,
        btn_GrandSale, btn_RemoveAd, btn_StreakChallenge, btn_JuicyFruit, btn_VIP, btn_DinnerPeak,
        btn_HappyShopping, btn_GoldPass, btn_Task, btn_DeliciousPack;
    std::shared_ptr<const engine::Sprite> bankProgress, bankFull;
    engine::Ref<engine::GameObject> scrollArrows;
    engine::Ref<MapBar> _mapBar;

    float scale = 1;
    engine::Ref<engine::GameObject> currMap;
    bool isShowLevelUp = false;
    std::deque<std::function<void(int, int)>> orderList;
    bool isShowedDaily = false;
    bool isRequestNetTime = false;
    engine::Ref<engine::GameObject> goldPassAnim;

    // Canvas units per world unit: the map's scatter, jump and ring distances are in world units of a
    // camera 10 units high.
    static constexpr float kWorldUnit = 72;
    static constexpr float kMaskFallback = 2.5f;
    static constexpr int64_t kBankWindowSeconds = 129600;

    // What the first-map tutorial was asked to show (the overlay copies it into its step).
    struct GuideRequest {
        std::string text;
        float ringScale = 1;
        engine::Vector3 ringPosition;
        engine::Ref<engine::GameObject> target;
    };
    // The level-up popup, reached without knowing its class; false when it could not open. Unset,
    // the map screen logs and goes on without it.
    static std::function<bool(engine::GameObject* parent, std::function<void()> onClaimComplete)> openLevelUp;
    // Opens a popup of the queue by template name with the continuation as its completion; false
    // when it could not open. Unset, the popups come from "prefabs/popups"; tests record instead.
    static std::function<bool(const std::string& name, std::function<void()> onComplete)> openQueued;

    const char* TypeName() const override { return "MainPanel"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // Button actions.
    void OnDailyClick();
    void OnBankClick();
    void OnFreeDiamondClick();
    void OnNewcommerClick();
    void OnSpecialGiftClick();
    void OnGrandSaleClick();
    void OnRemoveAdClick();
    void OnStreakChallengeClick();
    void OnJuicyFruitsClick();
    void OnVIPClick();
    void OnDinnerPeakClick();
    void OnHappyShoppingClick();
    void OnDeliciousPackClick();
    void OnGoldPassClick();
    void OnTaskClick();
    void OnSettingClick();
    void OnSandaPackClick();
    void OnChristmasBundleClick();
    void OnShowShopClick();
    void OnMapListClick();
    void OnDebugModeClick();

    engine::GameObject* LoadMap();
    void RefreshButtonScrollSize();
    void CheckGuide();
    void CheckExp(std::function<void()> continuation);
    void ShowWinReward1(int startCoins, int startExp);
    void ShowWinAnimTest();
    void OnClickRes(int localRes);
    void ShowNumAnim(engine::Text* text, int start, int end, float duration, std::function<void()> done);

    // The popup queue.
    void ShowPopups(int level, int part);
    void Next(int level, int part);
    void ShowLevel();
    // The season-pass entry, queued by the network date.
    void ShowGoldPass(int level, int part);

    int progressLevel() const { return progressLevel_; }
    MapView* mapView() const;
    const GuideRequest* lastGuide() const { return lastGuide_ ? &*lastGuide_ : nullptr; }

    // "hh:mm:ss" of a countdown; below 0 reads 00:00:00.
    static std::string Countdown(int64_t hours, int64_t minutes, int64_t seconds);
    // The three forms: whole hours of what is left; days x 24 + hours (the same for a positive
    // span); the hours part alone.
    enum class HourForm { Whole, DaysAndHours, HoursPart };
    static std::string Countdown(int64_t leftSeconds, HourForm form);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Entry checks and per-frame rules of the side buttons (MainPanelButtons.cpp).
    void EntryChecks();
    void SetSideButtonsAtEntry();
    void SetTaskButton();
    void UpdateSideButtons();
    void RefreshBankLook();
    bool SetShown(engine::Button* b, bool shown);
    static engine::Text* TimerText(engine::Button* b);
    static engine::Text* ChildText(engine::Button* b, const char* name);

    void OnRefreshAccount();
    void OnGetReward(RewardTable rewards, bool showTotal);
    void OnRefreshBank();
    void AddListeners();

    // Win flow (MainPanelWin.cpp).
    void ShowWaitingWin();
    void FlyIcon(engine::Vector3 from, engine::Vector3 to, std::shared_ptr<const engine::Sprite> sprite,
                 float delay);
    void LevelUpOfWin();
    void OpenLevelUp(std::function<void()> onClaimComplete);
    void SetExpTexts(int exp, int need);

    engine::GameObject* OpenPopup(const std::string& name);
    void RunEntry(const QueueEntry& entry, int level, int part);
    bool OpenQueued(const QueueOpen& open, std::function<void()> next);
    void Reveal(QueueOpen::Reveal reveal);
    void RunBankGuide(int level, int part);
    void BankGuideOnPopup(int level, int part);
    void HideMask();
    engine::Coroutine WaitForGoldPass(int level, int part);

    int progressLevel_ = 0;
    EventMgr::Subscriptions subs_;
    std::optional<GuideRequest> lastGuide_;
    engine::Ref<engine::GameObject> bankPopup_;  // the last one the side button opened
};
