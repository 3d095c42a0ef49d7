/*
 * Keeps a selected index and mirrors it in the caption, and builds the option list from plain UI
 * objects each time it opens. Every pick goes through Set, which clamps, refreshes the caption and
 * then notifies. The open list and its blocker live under the root object rather than under the
 * dropdown, so Hide has to destroy both.
 */
#include "engine/ui/Dropdown.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

std::unique_ptr<Component> Dropdown::Clone() const {
    auto c = std::make_unique<Dropdown>(*this);
    // An open list belongs to the original.
    c->list_ = nullptr;
    // If kept, the clone's Hide would destroy the original's blocker.
    c->blocker_ = nullptr;
    return c;
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly rather than through Set, so clearing raises no onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // options is public and can shrink behind value_; an index out of range blanks the caption
    // instead of reading past the end.
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size())
                              ? &options[static_cast<size_t>(value_)]
                              : nullptr;
    if (Text* t = captionText.Get()) t->text = o ? o->text : "";
    if (Image* i = captionImage.Get()) i->sprite = o ? o->image : nullptr;
}

void Dropdown::Set(int v, bool notify) {
    // Handled apart because clamp needs its upper bound, here -1, not to be below 0.
    if (options.empty())
        v = 0;
    else
        v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    // Compared after clamping: with three options and value 2, SetValue(7) becomes 2 again and
    // raises nothing.
    bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is not a child of this object, so disabling the dropdown alone would leave it on
    // screen.
    Hide();
}

void Dropdown::Show() {
    if (IsExpanded() || !gameObject()) return;
    GameObject* root = gameObject()->root();
    // A full-screen catcher under the list closes it on a tap elsewhere.
    GameObject* blocker = GameObject::Create("Blocker", root);
    blocker->rectTransform()->StretchToParent();
    auto* bi = blocker->AddComponent<Image>();
    // Image::Draw skips a zero alpha, yet the graphic remains a raycast target and still catches
    // the tap.
    bi->color = Color::Clear();
    auto* bb = blocker->AddComponent<Button>();
    bb->transition = Transition::None;
    // Listeners hold a Ref rather than this, so a click after the dropdown is gone does nothing.
    Ref<Dropdown> self(this);
    bb->onClick.AddListener([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    });
    blocker_ = blocker;

    // Created after the blocker because later siblings are on top; the other way round, the
    // blocker would take the taps meant for items.
    GameObject* list = GameObject::Create("Dropdown List", root);
    list_ = list;
    RectTransform* lr = list->rectTransform();
    RectTransform* mine = rectTransform();
    Vector2 corners[4];
    mine->GetWorldCorners(corners);
    float width = corners[3].x - corners[0].x;
    float height = itemHeight * static_cast<float>(options.size());
    // A top-left pivot placed at the dropdown's lower-left corner makes the list hang below it.
    lr->pivot = {0, 1};
    lr->sizeDelta = {width, height};
    lr->SetPosition({corners[0].x, corners[0].y, 0});
    list->AddComponent<Image>()->color = {1, 1, 1, 1};
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), list);
        RectTransform* ir = item->rectTransform();
        ir->anchorMin = {0, 1};
        ir->anchorMax = {1, 1};
        ir->pivot = {0.5f, 1};
        ir->sizeDelta = {0, itemHeight};
        // Rows stack downwards from the list's top edge: at height 40, item 2 sits at -80.
        ir->anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        auto* img = item->AddComponent<Image>();
        img->color = static_cast<int>(i) == value_ ? Color{0.85f, 0.9f, 1, 1} : Color::White();
        auto* btn = item->AddComponent<Button>();
        int index = static_cast<int>(i);
        btn->onClick.AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                // Closes before the value changes, so onValueChanged listeners already find
                // IsExpanded false.
                d->Hide();
                d->SetValue(index);
            }
        });
        GameObject* label = GameObject::Create("Item Label", item);
        label->rectTransform()->StretchToParent();
        label->rectTransform()->sizeDelta = {-20, 0};
        auto* t = label->AddComponent<Text>();
        t->text = options[i].text;
        t->fontSize = itemFontSize;
        t->color = Color::Black();
        t->alignment = TextAnchor::MiddleLeft;
    }
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Destroy(l);
    if (GameObject* b = blocker_.Get()) Destroy(b);
    // Cleared here so IsExpanded turns false at once, whenever Destroy takes effect.
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine
