#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A pan of bacon: oil with spatter, a pulsing light, smoke when burnt; the pan swaps for the ultra cooker.
class BaconCookElement : public CookElementBase {
public:
    engine::Ref<engine::GameObject> smoke, oilParticle;
    engine::Ref<engine::Image> bacon;
    engine::Ref<engine::GameObject> oil;
    elementlook::Sprites cookingSprites, completeSprites, overcookSprites;
    engine::Ref<engine::Image> light;
    elementlook::Sprites lights;
    elementlook::SpritePtr normalGuo, ultraGuo;
    engine::Ref<engine::GameObject> lockObj;
    engine::tween::SequenceHandle lightAnim;

    void SetMechine(CookMechine* mechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    const char* TypeName() const override { return "BaconCookElement"; }

private:
    void ShowPan();
};
