#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Overrides what a child reports to its layout group.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    const char* TypeName() const override { return "LayoutElement"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// Places the active children of its object.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Size the group wants for its children (measured before placing).
    virtual Vector2 PreferredSize() const = 0;
    virtual void SetLayout() = 0;
    void LayoutPlace() override {
        if (enabled()) SetLayout();
    }

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Offset of content of the given size inside the padded rect, by childAlignment.
    Vector2 AlignOffset(Vector2 content, Vector2 available) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    Vector2 PreferredSize() const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    const char* TypeName() const override { return "VerticalLayoutGroup"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    const char* TypeName() const override { return "GridLayoutGroup"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    Vector2 PreferredSize() const override;
    void SetLayout() override;

private:
    // Columns and rows for n children in the current rect.
    void Grid(int n, int& cols, int& rows) const;
};

// Resizes its own rect to the preferred size of its layout group or graphic.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    const char* TypeName() const override { return "ContentSizeFitter"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void Fit();
    void LayoutSize() override {
        if (enabled()) Fit();
    }
};

// Preferred size of an object for layout: LayoutElement overrides, then a layout group, then a
// graphic's own preference, then its current size.
Vector2 LayoutPreferredSize(const RectTransform& rt);

// Runs layout now under rt (what the renderer does before every frame).
namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform* rt);
}

}  // namespace engine
