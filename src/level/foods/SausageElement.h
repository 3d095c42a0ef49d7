#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A pan of sausages: oil, a pulsing light, smoke and sparks; the pan itself swaps for the ultra cooker.
class SausageElement : public CookElementBase {
public:
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> oil;
    engine::Ref<engine::Image> hotDog;
    elementlook::Sprites cookingSprites, completeSprites, overcookSprites;
    engine::Ref<engine::Image> light;
    elementlook::Sprites lights;
    engine::Ref<engine::GameObject> cookSomke, smokeSear, hotdogParticle;
    elementlook::SpritePtr ultraGuo, normalGuo;
    engine::tween::SequenceHandle lightAnim;

    void SetMechine(CookMechine* mechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    const char* TypeName() const override { return "SausageElement"; }

private:
    void ShowPan();
};
