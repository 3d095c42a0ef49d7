#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Sprite;
class Text;
class Image;

// Shows the current option; a tap opens a list of the options under it, a tap on one picks it,
// a tap elsewhere closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    float itemHeight = 40;
    int itemFontSize = 22;
    Event<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list (children "Item 0", "Item 1"...), for tests.
    GameObject* list() const { return list_.Get(); }

    const char* TypeName() const override { return "Dropdown"; }
    std::unique_ptr<Component> Clone() const override;
    void RemapRefs(const RefMap& m) override {
        targetGraphic.Remap(m);
        captionText.Remap(m);
        captionImage.Remap(m);
        onValueChanged.RemapRefs(m);
    }
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
