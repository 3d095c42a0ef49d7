#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/motion/Tween.h"

namespace engine {
class AssetDatabase;
class GameObject;
class RectTransform;
class Sprite;
class Template;
}  // namespace engine

// Static helpers many screens share.
class Util {
public:
    // The popup template of that name in "prefabs/popups", or null. The opener instantiates it.
    static std::shared_ptr<const engine::Template> LoadPopup(const std::string& name);
    // Instantiates the named popup under parent, or under the current canvas when parent is null;
    // null when there is no such template.
    static engine::GameObject* CreatePopup(const std::string& name, engine::GameObject* parent = nullptr);
    // The same for a panel of "prefabs/panels" (the shop is one).
    static engine::GameObject* CreatePanel(const std::string& name, engine::GameObject* parent = nullptr);
    // The UI root of the active scene ("Canvas"), null when it has none.
    static engine::GameObject* CurrentCanvas();

    // A button pops into place after delay: 1.1, 0.9, 1.05, 1 (0.55 s), then oncomplete. The caller
    // sets the starting scale.
    static engine::tween::SequenceHandle PopupButton(engine::RectTransform* button, float delay,
                                                     std::function<void()> oncomplete = nullptr);
    // The quicker pop of a popup's buttons: 1.1, 0.9, 1 (0.35 s) after delay, then onComplete.
    static engine::tween::SequenceHandle PopButtonQuick(engine::RectTransform* button, float delay = 0,
                                                        std::function<void()> onComplete = nullptr);
    // A bar swells once after delay: 1.05 then 1 (0.5 s, sine in-out over the whole), then onComplete.
    static engine::tween::SequenceHandle PopupBar(engine::RectTransform* bar, float delay,
                                                  std::function<void()> onComplete = nullptr);

    // "1d 1h" from a day on, "1h 2m" from an hour on, else "01:05". A negative count (a timer
    // already past its end) reads as 00:00.
    static std::string GetTimeFormat(int seconds);

    // The sprite named after the reward kind in "rewardicons", or null.
    static std::shared_ptr<const engine::Sprite> LoadRewardIcon(const std::string& name);

    // Where the lookups above read (the game's assets by default).
    static void SetAssets(engine::AssetDatabase* assets);

private:
    static engine::AssetDatabase& Assets();
};
