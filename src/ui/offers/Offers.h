#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/assets/ComponentRegistry.h"
#include "state/config/RewardTable.h"
#include "ui/menus/MenuCalls.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class GlobalValues;
class RewardPopup;
class SaveManager;

// What the shop and its offer popups share: the running game, the grant through the reward
// popup, and calls into popups of other parts by their registered method names.
class Offers {
public:
    // Null when no game runs (a popup opened by a test without one grants nothing).
    static SaveManager* Save();
    static GlobalValues* Values();
    static bool InGame();

    // The offer convention: the reward popup under parent adds the table to the records and saves;
    // `onClaim` (may be empty) runs when the claim completes.
    static RewardPopup* Grant(engine::GameObject* parent, const RewardTable& rewards, bool anim,
                              std::function<void()> onClaim);

    // A win streak runs: a record that is neither over nor rewarded, with at least one win.
    static bool StreakRunning();

    // The localized text of `key` on t (kept up to date by its LocalText when it has one).
    static void SetKey(engine::Text* t, const std::string& key);
    static void SetScale(engine::RectTransform* rt, float s);

    // Opens the named template of "prefabs/panels" under parent (the current canvas when null);
    // null (and logged) when missing.
    static engine::GameObject* CreatePanel(const std::string& name, engine::GameObject* parent);

    // Calls a method another part registered on its popup, without a log line when it has none.
    template <class... A>
    static bool Call(engine::GameObject* popup, std::string_view method, A... args) {
        return TryCallPopupMethod(popup, std::string(method), args...);
    }
};
