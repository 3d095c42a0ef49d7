#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A text label. Rich text understands <color=#RRGGBB[AA]>, <color=name>, <size=N>, <b>, <i>.
class Text : public Graphic {
public:
    std::string text;
    // Font family: "" (the default sans, which covers Latin and CJK) or a font file path.
    std::string font;
    int fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Outline drawn around every glyph (the Outline effect); width 0: none.
    Color outlineColor = Color::Black();
    float outlineWidth = 0;

    Text() { raycastTarget = false; }
    const char* TypeName() const override { return "Text"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    void SetText(std::string t) { text = std::move(t); }
    void SetFontSize(int s) { fontSize = s; }

    void Draw(DrawContext& ctx) const override;
    Vector2 PreferredSize() const override;
    float preferredWidth() const { return PreferredSize().x; }
    float preferredHeight() const { return PreferredSize().y; }

    // The laid-out text, for tests and for fitters.
    struct Run {
        std::string text;
        int face = 0, pixelSize = 0;
        bool bold = false, italic = false;
        bool colored = false;  // from a <color> tag
        Color color;
        float x = 0, width = 0;  // canvas units from the line start
        float ascent = 0;
        int family = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0, height = 0, ascent = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        float width = 0, height = 0;
        float fontScale = 1;  // best fit's size over fontSize
        float pixelScale = 1;
    };
    // Lays out for a rect and a number of screen pixels per canvas unit.
    std::shared_ptr<const Layout> GetLayout(Vector2 rectSize, float pixelScale) const;
    // The size best fit settled on (fontSize without best fit).
    int BestFitSize(Vector2 rectSize, float pixelScale = 1) const;

private:
    struct LayoutKey {
        std::string text;
        int fontSize;
        int style;
        float w, h, pixelScale, lineSpacing;
        bool rich, wrap, truncate, bestFit;
        int minSize, maxSize;
        std::string font;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey MakeKey(Vector2 rectSize, float pixelScale) const;
    Layout Build(float fontScale, float pixelScale, float wrapWidth) const;
    mutable std::shared_ptr<const Layout> layout_;
    mutable std::shared_ptr<const LayoutKey> layoutKey_;
};

}  // namespace engine
