#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/motion/AnimationState.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/SkeletonData.h"

namespace engine {

namespace motion_detail {
// Hooks a figure into the animation phase of the current runtime (after the tweens).
void RegisterAnimator(Component* owner, std::function<void(float scaledDt, float unscaledDt)> tick);
void UnregisterAnimator(Component* owner);
}  // namespace motion_detail

// What SkeletonGraphic (UI) and SkeletonAnimation share: a figure made of child objects, posed by
// named clips. It advances while its object is active and it is enabled.
template <class Base>
class SkeletonBehaviour : public Base {
public:
    // Template fields.
    std::shared_ptr<const SkeletonData> skeletonData;
    std::string startingAnimation;  // played on track 0 when the figure is set up
    bool startingLoop = false;
    std::string initialSkinName;
    float timeScale = 1;
    bool unscaledTime = false;

    SkeletonBehaviour() = default;
    // A copy takes the settings, not the playing state: it sets itself up when it wakes.
    SkeletonBehaviour(const SkeletonBehaviour& o)
        : Base(o),
          skeletonData(o.skeletonData),
          startingAnimation(o.startingAnimation),
          startingLoop(o.startingLoop),
          initialSkinName(o.initialSkinName),
          timeScale(o.timeScale),
          unscaledTime(o.unscaledTime) {}

    AnimationState& animationState() {
        EnsureReady();
        return state_;
    }
    Skeleton& skeleton() {
        EnsureReady();
        return skeleton_;
    }

    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop) {
        return animationState().SetAnimation(track, name, loop);
    }
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0) {
        return animationState().AddAnimation(track, name, loop, delay);
    }
    std::shared_ptr<TrackEntry> GetCurrent(int track) { return animationState().GetCurrent(track); }
    void ClearTracks() { animationState().ClearTracks(); }
    bool SetSkin(const std::string& skin) {
        if (!skeleton().SetSkin(skin)) return false;
        initialSkinName = skin;
        return true;
    }

    // Sets the figure up from skeletonData: binds the parts, shows the skin, starts the starting
    // animation. Runs by itself at Awake and whenever skeletonData was changed; overwrite redoes
    // it for the same data.
    void Initialize(bool overwrite = false) {
        if (!overwrite && initialized_ && bound_ == skeletonData.get()) return;
        initialized_ = true;
        bound_ = skeletonData.get();
        const std::string label = std::string(this->TypeName()) + " on '" +
                                  (this->gameObject() ? this->gameObject()->GetPath() : std::string("?")) +
                                  "'";
        skeleton_.label = label;
        state_.label = label;
        state_.ClearTracks();
        state_.SetData(skeletonData);
        skeleton_.Bind(this->gameObject(), skeletonData);
        if (!skeletonData) return;
        if (!skeleton_.SetSkin(initialSkinName)) skeleton_.SetSkin("");
        if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
    }

    // Advances and poses now (the engine calls it every frame).
    void UpdateAnimation(float deltaSeconds) {
        EnsureReady();
        state_.Update(deltaSeconds * timeScale);
        state_.Apply(skeleton_);
    }

protected:
    void Awake() override { Initialize(); }
    void OnEnable() override {
        motion_detail::RegisterAnimator(this, [this](float scaled, float unscaled) {
            UpdateAnimation(unscaledTime ? unscaled : scaled);
        });
    }
    void OnDisable() override { motion_detail::UnregisterAnimator(this); }

private:
    void EnsureReady() {
        if (!initialized_ || bound_ != skeletonData.get()) Initialize(true);
    }

    Skeleton skeleton_;
    AnimationState state_;
    const SkeletonData* bound_ = nullptr;
    bool initialized_ = false;
};

}  // namespace engine
