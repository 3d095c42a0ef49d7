#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The tooltip over a locked boost cell: the level at which the boost unlocks. The opener creates
// "BoostLockPopup" under the parent of the cell's root and calls ShowUnlockBar right away (also by
// name: CallPopupMethod(go, "ShowUnlockBar", level, at)); the first press anywhere closes it.
class BoostLockPopup final : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::RectTransform> bar;
    engine::Ref<engine::Text> text_level;
    bool isClosing = false;

    const char* TypeName() const override { return "BoostLockPopup"; }

    // `at` is a world position: the cell's, half a world unit up. `level` is shown as given.
    void ShowUnlockBar(int level, engine::Vector3 at);
    void OnPointerDown(engine::PointerEventData& e) override;
    void Close();

    // "Unlock at", a line break, "Level {level}-1", in the player's language.
    static std::string UnlockText(int level);
};
