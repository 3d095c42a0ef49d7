/*
 * Listens to the toggle on its own object from Start to OnDestroy, and shows, hides and resizes
 * the content to match.
 */
#include "MyFramework/DropDown.h"

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

void DropDown::Start() {
    _toggle = GetComponent<engine::Toggle>();
    if (!_toggle) return;
    // The listener holds a checked reference, so a call after this component is gone does nothing.
    engine::Ref<DropDown> self(this);
    listenerId_ = _toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnValueChanged(on);
    });
    // The toggle is reset silently and the handler called directly, so the content starts hidden
    // even if the toggle was already off.
    _toggle->SetIsOnWithoutNotify(false);
    OnValueChanged(false);
}

void DropDown::OnDestroy() {
    if (_toggle && listenerId_) _toggle->onValueChanged.RemoveListener(listenerId_);
}

void DropDown::OnValueChanged(bool isOn) {
    if (!content) return;
    content->SetActive(isOn);
    if (!isOn) return;
    auto* grid = content->GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    const auto buttons = content->GetComponentsInChildren<engine::Button>(true);
    const float n = static_cast<float>(buttons.size());
    // Four buttons with cell height 30, spacing 5 and top padding 10 need 35 * 4 + 20 - 5 = 155,
    // as the last button has no gap after it.
    const float height =
        (grid->spacing.y + grid->cellSize.y) * n + 2.0f * grid->padding.top - grid->spacing.y;
    content->rectTransform()->SetSizeWithCurrentAnchors(true, 75);
    content->rectTransform()->SetSizeWithCurrentAnchors(false, height);
}
