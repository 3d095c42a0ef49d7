#pragma once
#include <memory>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

class MechineMgr;
class Selection;

// The kitchen table's root: initialises its machine groups, starts them with the tier and opens
// the trash-can lid when food is thrown away.
class TableMgr : public engine::Component {
public:
    std::vector<MechineMgr*> mechineMgrs;
    std::vector<engine::Ref<Selection>> selections;
    engine::Ref<engine::Image> discardIcon;
    std::shared_ptr<const engine::Sprite> openSprite, closeSprite;
    engine::tween::SequenceHandle anim;

    void Init();
    void StartGame();
    void ShowDiscardAnim();
    bool LidOpen() const { return lidOpen_; }

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "TableMgr"; }

private:
    EventMgr::Subscriptions subs_;
    bool lidOpen_ = false;
};
