#pragma once
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

// The loading scene "Progress": takes the cover away, loads GameManager::TargetScene in the
// background and lets it in only once the loading animation has played to its end at least once.
class LoadingPanel final : public engine::Component {
public:
    engine::Ref<engine::SkeletonGraphic> anim;
    engine::Ref<engine::RectTransform> loadingTxt;

    const char* TypeName() const override { return "LoadingPanel"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;

private:
    engine::Coroutine Load();
};
