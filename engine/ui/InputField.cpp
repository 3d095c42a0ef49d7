/*
 * Edits one line of UTF-8 text from clicks, text input and key presses. OnTextInput and OnKeyDown
 * each build a changed copy and hand it to Set, which stores it, refreshes the label and
 * placeholder, then raises onValueChanged. Both ignore input while the field is not focused, and
 * losing focus raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts as one.
size_t CodepointCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

// Number rules depend on the text so far: '-' passes only into empty text and '.' only once, so
// "1-.5." becomes "1.5".
bool InputField::Accepts(char32_t c, const std::string& current) const {
    switch (contentType) {
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        default:
            return c >= 0x20;
    }
}

void InputField::Set(std::string t, bool notify) {
    // Equal text raises no event, so a listener that sets the same value again does not loop.
    if (t == text_) return;
    text_ = std::move(t);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get())
        label->text = contentType == ContentType::Password ? std::string(CodepointCount(text_), '*') : text_;
    if (Graphic* p = placeholder.Get()) p->stateAlpha = text_.empty() ? 1.0f : 0.0f;
}

void InputField::ActivateInputField() {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(gameObject());
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
    // focused_ is already false, so an OnDeselect caused by clearing the selection stops at the
    // guard and onEndEdit is not raised twice. A selection that has moved to another object is
    // left alone.
    if (EventSystem* es = EventSystem::Current(); es && es->currentSelected() == gameObject())
        es->SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    // Collecting the whole chunk in a copy raises onValueChanged at most once.
    std::string t = text_;
    for (size_t i = 0; i < utf8.size();) {
        auto c0 = static_cast<unsigned char>(utf8[i]);
        size_t n = c0 < 0x80 ? 1 : (c0 >> 5) == 6 ? 2 : (c0 >> 4) == 14 ? 3 : 4;
        char32_t cp = c0 < 0x80 ? c0 : 0x80;  // non-ASCII counts as a printable character
        if (characterLimit > 0 && static_cast<int>(CodepointCount(t)) >= characterLimit) break;
        if (Accepts(cp, t)) t.append(utf8.substr(i, n));
        i += n;
    }
    Set(t, true);
}

void InputField::OnKeyDown(std::string_view key) {
    if (!focused_) return;
    if (key == "Backspace" && !text_.empty()) {
        std::string t = text_;
        // Steps back to the lead byte so that a multi-byte character is erased whole.
        size_t i = t.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
        t.erase(i);
        Set(t, true);
    } else if (key == "Return" || key == "Escape") {
        DeactivateInputField();
    }
}

}  // namespace engine
