#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A pork grill: the meat bobs from the first cook on; the ultra cooker shows its own plate of meat.
class PorkElement : public CookElementBase {
public:
    engine::Ref<engine::GameObject> lockObj;  // may be absent
    elementlook::SpritePtr cooking, complete, overcook;
    engine::Ref<engine::GameObject> ultraCookObj, smoke;
    engine::Ref<engine::Image> meat;
    engine::Ref<engine::GameObject> cookingParticle, completeParticle;
    engine::tween::SequenceHandle waveAnim;

    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    const char* TypeName() const override { return "PorkElement"; }

private:
    void ShowUltraCook(bool on);
};
