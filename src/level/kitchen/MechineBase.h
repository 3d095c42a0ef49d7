#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/FSMSystem.h"
#include "MyFramework/StateID.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/assets/Event.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "state/config/FoodConfig.h"
#include "state/config/MechineConfig.h"

class GameLogic;

class MechineBase;

// A finished ingredient handed on (source machine or none, food level, ingredient, a one-use
// portion's object or none); wired in the table templates to a receiver's OnGetFood.
using DeliverFoodEvent = engine::Event<engine::Ref<MechineBase>, int, std::shared_ptr<const ExtendFood>,
                                       engine::Ref<engine::GameObject>>;

// Effective level of a food or machine line in a level: its saved level, or 1 for a temporary
// upgrade of the current restaurant while the saved level is 0.
int EffectiveFoodLevel(const GameLogic* ctx, const std::string& foodName);
int EffectiveMechineLevel(const GameLogic* ctx, const MechineInfo& info);
// The same for a machine named by its asset name or its display name (as a customer's box does).
int EffectiveMechineLevel(const GameLogic* ctx, const std::string& mechineName);

// Shared part of cooking and drink machines: state machine, progress bar, times, boost flags.
class MechineBase : public engine::Component {
public:
    std::unique_ptr<FSMSystem> m_fsmSystem;
    std::shared_ptr<const ExtendFood> _food;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Image> fill;
    std::shared_ptr<const engine::Sprite> p_green, f_green, p_red, f_yellow, f_red;
    engine::Ref<engine::GameObject> instantAnim;
    engine::Ref<engine::GameObject> flyObj;
    DeliverFoodEvent onDeliverFood;
    bool IsUltraCooker = false;
    bool IsInstantCook = false;
    int CookTime = 4;
    int CompleteTime = 5;
    int FoodIndex = 0;
    int MechineIndex = 0;
    bool CanDrop = false;
    bool IsPause = false;
    float scale = 1;
    engine::tween::SequenceHandle waveAnim;
    engine::tween::TweenHandle barAnim;  // the bar's pop in or out
    // The progress bar's own scale at initialisation, the rest size of its pop and pulse.
    float barScale = 1;

    virtual void InitMechine(int level, int cookTime, bool isLocked);
    virtual void OnDeliverFood();
    virtual void FillCompletedProgress() {}
    virtual void SetUltraCooker(bool) {}
    virtual void RefreUltraCooker(bool) {}
    virtual void SetInstantCook(bool) {}

    void OnClick();
    void DropFood();
    StateID GetCurrentState() const;
    void ChangeState(StateID id) {
        if (m_fsmSystem) m_fsmSystem->ChangeStste(id);
    }
    void Wave();
    void OnPauseOrContinue(bool isPause) { IsPause = isPause; }
    void SetPause(bool p) { IsPause = p; }

    void ShowProgress(bool show);
    void ShowInstantAnim(bool show);
    // Shows the instant-cook effect and plays its clip "animation" once.
    void PlayInstantAnim();
    void SetBarScale(float s);
    void SetFill(float v);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "MechineBase"; }

protected:
    // The base part of initialisation, run by every override first.
    void InitBase(int level);

private:
    EventMgr::Subscriptions subs_;
};
