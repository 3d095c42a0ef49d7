/*
 * Declares an editable text field that reacts to clicks, selection and typing. The string is
 * private and changes through Set, which keeps the label and placeholder in step with it; the
 * focus flag decides whether typing and keys have an effect.
 */
#pragma once
#include <string>

#include "engine/assets/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A one-line text entry: tap to focus, type (SDL text input, or injected), Return to finish.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    enum class ContentType {
        Standard = 0,
        IntegerNumber = 1,
        DecimalNumber = 2,
        Alphanumeric = 3,
        Password = 4
    };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    // Counted in code points, not bytes, and applied to typed input; SetText does not cut to it.
    int characterLimit = 0;  // 0: none
    Event<std::string> onValueChanged;
    // Raised with the current text when focus ends. Escape ends editing just as Return does and
    // keeps what was typed.
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    const char* TypeName() const override { return "InputField"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    // Lists the references and events held here; a new Ref or Event member needs its own line.
    void RemapRefs(const RefMap& m) override {
        targetGraphic.Remap(m);
        textComponent.Remap(m);
        placeholder.Remap(m);
        onValueChanged.RemapRefs(m);
        onEndEdit.RemapRefs(m);
    }

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKeyDown(std::string_view key) override;

protected:
    // Brings label and placeholder in line with text_ before any edit has called Set.
    void Start() override { UpdateLabel(); }

private:
    void Set(std::string t, bool notify);
    bool Accepts(char32_t c, const std::string& current) const;
    void UpdateLabel();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
