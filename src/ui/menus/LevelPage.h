#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "state/BoostInfo.h"
#include "state/config/MapConfig.h"
#include "state/config/RewardTable.h"
#include "ui/menus/BoostItem.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

// The details of the level selected in the list: its next tier with stars, keys, goal, service
// kind and limit, the boost cells, and Play.
class LevelPage final : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    using Rewards = RewardTable;

    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Image> star_Fill;
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::vector<engine::Ref<engine::GameObject>> keys;
    engine::Ref<engine::Image> target;
    engine::Ref<engine::Text> text_Target;
    engine::Ref<engine::Image> server;
    engine::Ref<engine::Image> limit;
    engine::Ref<engine::Button> btn_Play;
    BoostItems _boostItems;
    engine::Ref<engine::GameObject> fullBar;
    engine::Ref<engine::Button> btn_Find;
    std::vector<SpritePtr> fullStarSprites;
    std::vector<SpritePtr> starSprites;
    engine::Ref<engine::GameObject> levelBar;

    // Opens the play popup for a tier lost before, under parent; set by the play popup's module.
    // Unset (or answering null), the tier is entered directly.
    static inline std::function<engine::GameObject*(engine::GameObject* parent, int res, int level, int part,
                                                    const LevelConfig& config, const BoostInfo& boosts)>
        openPlayPopup;

    const char* TypeName() const override { return "LevelPage"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void SetPage(int levelIndex);
    void ShowFill(std::function<void()> onComplete);
    void OnPlayClick();
    void OnFindClick();
    void OnGetReward(const Rewards& rewards);
    // The bus's form of the reward announcement; the flag is not used here.
    void OnGetRewardEvent(Rewards rewards, bool showAnim);
    void ShowButtonAnim();

    int selectLevel() const { return selectLevel_; }
    int partIndex() const { return partIndex_; }
    const LevelConfig& currConfig() const { return currConfig_; }
    BoostInfo ChosenBoosts() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Create();
    void ShowIcons(const LevelPart& tier);
    void SetStar(int i, bool on, const std::vector<SpritePtr>& sprites);
    void SetTitle(int number, int tier);

    int selectLevel_ = -1;
    int partIndex_ = 0;
    LevelConfig currConfig_;
    engine::tween::SequenceHandle btnAnim_;
    bool isSetPage_ = false;
    bool created_ = false;
    EventMgr::Subscriptions subs_;
};
