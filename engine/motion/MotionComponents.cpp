/*
 * Registers the skeleton components and their data assets under the names used to load them, and
 * connects animated components to the tween manager. Both components expose the same fields
 * through one shared template. Errors found while parsing skeleton data are reported through the
 * asset's own context.
 */
#include "engine/motion/MotionComponents.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/ConfigAssets.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonData.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/TweenManager.h"

namespace engine {

namespace motion_detail {
// If Manager::Get returns null, the tick is dropped and the owner is not told.
void RegisterAnimator(Component* owner, std::function<void(float, float)> tick) {
    if (auto* m = tween::detail::Manager::Get(true)) m->AddAnimator(owner, std::move(tick));
}
void UnregisterAnimator(Component* owner) {
    if (auto* m = tween::detail::Manager::Get(false)) m->RemoveAnimator(owner);
}
}  // namespace motion_detail

namespace {
// T is the registered component and B the base declaring the fields. They are separate because
// each component has its own SkeletonBehaviour instantiation.
template <class T, class B>
void SkeletonFields(ComponentTypeBuilder<T>& b) {
    b.Field("skeletonData", &B::skeletonData)
        .Field("startingAnimation", &B::startingAnimation)
        .Field("startingLoop", &B::startingLoop)
        .Field("initialSkinName", &B::initialSkinName)
        .Field("timeScale", &B::timeScale)
        .Field("unscaledTime", &B::unscaledTime);
}
}  // namespace

void RegisterMotionComponents(ComponentRegistry& r) {
    ConfigTypes::Instance().Register<SkeletonData>(
        "SkeletonData", [](const Json& j, ConfigContext& ctx) -> std::shared_ptr<const SkeletonData> {
            std::string name = ctx.assetPath();
            // Keeps the part after the last slash, so "a/b/c.json" becomes "c.json"; a path
            // without a slash is used whole.
            if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
            try {
                return SkeletonData::Parse(
                    j, [&ctx](const std::string& sprite) { return ctx.LoadSprite(sprite); }, name);
            } catch (const AssetError&) {
                // Passes on unchanged, so an asset error keeps its own message; other runtime
                // errors are reported against the root of this asset.
                throw;
            } catch (const std::runtime_error& e) {
                ctx.Fail("/", e.what());
            }
        });

    auto g = r.Register<SkeletonGraphic>("SkeletonGraphic");
    // Graphic must already be registered at this point for the base link to be made.
    if (r.Find(typeid(Graphic))) g.Base<Graphic>();
    SkeletonFields<SkeletonGraphic, SkeletonBehaviour<Graphic>>(g);
    auto a = r.Register<SkeletonAnimation>("SkeletonAnimation");
    SkeletonFields<SkeletonAnimation, SkeletonBehaviour<Component>>(a);
}

}  // namespace engine
