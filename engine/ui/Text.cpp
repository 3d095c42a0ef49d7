/*
 * Text is laid out in lines of styled runs and drawn as one textured quad per run. Build cuts the
 * rich text spans into words, spaces and newlines, wraps them, and merges neighbours of equal
 * style into runs. GetLayout keeps the last result together with a key of its inputs, and Draw
 * asks it for the layout before aligning the lines. Fonts are measured in whole pixels, while
 * positions and sizes in a layout are canvas units, so measurements are divided by pixelScale.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Decodes one UTF-8 character at s[i]; advances i.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length, and each following byte adds six bits. C3 A9 has
    // length 2 and yields 3 << 6 | 0x29 = 0xE9. A byte that fits no pattern counts as a character
    // of its own, so decoding moves on.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1f : n == 3 ? c & 0x0f : c & 0x07;
    for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
        cp = cp << 6 | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3f);
    // For a sequence cut off by the end of the string, i lands past the end. Callers therefore
    // test i < size, and substr shortens the piece.
    i += static_cast<size_t>(n);
    return cp;
}

// Scripts written without spaces: a line may break between any two of their characters.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

// A stretch of text that wrapping does not split. span is an index into the parsed spans, and a
// newline carries no text.
struct Unit {
    enum Kind { Word, Space, Newline } kind;
    std::string text;
    size_t span;
    int face;
};

}  // namespace

// Whatever influences the layout has to be in this key, or GetLayout hands out a stale one. The
// label's own colour is left out because Draw applies it; colours from markup are part of the
// text.
Text::LayoutKey Text::MakeKey(Vector2 rectSize, float pixelScale) const {
    return {text,
            fontSize,
            static_cast<int>(fontStyle),
            rectSize.x,
            rectSize.y,
            pixelScale,
            lineSpacing,
            supportRichText,
            horizontalOverflow == HorizontalWrapMode::Wrap,
            verticalOverflow == VerticalWrapMode::Truncate,
            resizeTextForBestFit,
            resizeTextMinSize,
            resizeTextMaxSize,
            font};
}

Text::Layout Text::Build(float fontScale, float pixelScale, float wrapWidth) const {
    Fonts& fonts = Fonts::Get();
    int family = fonts.Family(font);
    Layout out;
    out.fontScale = fontScale;
    out.pixelScale = pixelScale;
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    std::vector<TextSpan> spans =
        supportRichText ? RichText::Parse(text, Color::White(), static_cast<float>(fontSize), bold, italic)
                        : std::vector<TextSpan>{
                              {text, Color::White(), static_cast<float>(fontSize), bold, italic, false}};
    auto pixelSize = [&](const TextSpan& s) {
        // A size of 20 at fontScale 0.5 and pixelScale 2 is rendered at 20 pixels. Tiny sizes stop
        // at one pixel.
        return std::max(1, static_cast<int>(std::lround(s.size * fontScale * pixelScale)));
    };

    std::vector<Unit> units;
    for (size_t si = 0; si < spans.size(); ++si) {
        const TextSpan& sp = spans[si];
        int px = pixelSize(sp);
        std::string_view s = sp.text;
        for (size_t i = 0; i < s.size();) {
            size_t start = i;
            char32_t cp = NextCodepoint(s, i);
            std::string_view piece = s.substr(start, i - start);
            if (cp == '\n') {
                units.push_back({Unit::Newline, {}, si, 0});
                continue;
            }
            if (cp == '\r') continue;
            // The face is chosen per character, so a word whose characters need different faces
            // becomes several units.
            int face = fonts.FaceFor(cp, px, sp.bold, family);
            Unit::Kind kind = (cp == ' ' || cp == '\t' || cp == 0x3000) ? Unit::Space : Unit::Word;
            // Consecutive letters grow one unit, while a character that breaks anywhere starts its
            // own. "Hi 世界" becomes "Hi", a space, "世" and "界".
            bool joins = !units.empty() && units.back().span == si && units.back().kind == kind &&
                         units.back().face == face && kind != Unit::Newline && !BreaksAnywhere(cp);
            if (joins && kind == Unit::Word && !units.back().text.empty()) {
                // The previous character may itself be one a line breaks after.
                size_t j = 0;
                // UTF-8 is decoded from the front to find the last character. In "世a" it keeps the
                // "a" from being glued to the character before it, so a break stays possible.
                std::string_view prev = units.back().text;
                char32_t last = 0;
                while (j < prev.size()) last = NextCodepoint(prev, j);
                if (BreaksAnywhere(last)) joins = false;
            }
            if (joins)
                units.back().text.append(piece);
            else
                units.push_back({kind, std::string(piece), si, face});
        }
    }

    auto keyOf = [&](const Unit& u) {
        const TextSpan& sp = spans[u.span];
        return FontKey{u.face, pixelSize(sp), sp.bold, sp.italic, 0, family};
    };
    auto widthOf = [&](const Unit& u) {
        return static_cast<float>(fonts.Measure(keyOf(u), u.text)) / pixelScale;
    };

    Line line;
    // The line height of the label's base size, for lines that have no runs to measure.
    float baseSkip =
        static_cast<float>(fonts.LineSkip(
            {0,
             std::max(1,
                      static_cast<int>(std::lround(static_cast<float>(fontSize) * fontScale * pixelScale))),
             false, false, 0, family})) /
        pixelScale;
    auto finish = [&]() {
        // Trailing spaces neither count for width nor for alignment.
        while (!line.runs.empty() && !line.runs.back().text.empty() &&
               line.runs.back().text.find_first_not_of(" \t") == std::string::npos)
            line.runs.pop_back();
        float x = 0, asc = 0, skip = 0;
        for (Run& r : line.runs) {
            r.x = x;
            FontKey k{r.face, r.pixelSize, r.bold, r.italic, 0, family};
            // Runs are measured again as a whole, since the width of joined text can differ from
            // the sum of its units. Wrapping below works with the sums.
            r.width = static_cast<float>(fonts.Measure(k, r.text)) / pixelScale;
            r.ascent = static_cast<float>(fonts.Ascent(k)) / pixelScale;
            x += r.width;
            asc = std::max(asc, r.ascent);
            skip = std::max(skip, static_cast<float>(fonts.LineSkip(k)) / pixelScale);
        }
        if (line.runs.empty()) {
            // An empty line still takes up height. With a baseSkip of 20 its ascent is set to 16.
            skip = baseSkip;
            asc = baseSkip * 0.8f;
        }
        line.width = x;
        line.ascent = asc;
        // lineSpacing stretches the distance between lines but leaves the ascent, and so the
        // baseline within the line, as it is.
        line.height = skip * lineSpacing;
        out.width = std::max(out.width, x);
        out.height += line.height;
        out.lines.push_back(std::move(line));
        // The moved-from line has no dependable content, so the next one starts from a new object.
        line = Line{};
    };
    float x = 0;
    for (const Unit& u : units) {
        if (u.kind == Unit::Newline) {
            finish();
            x = 0;
            continue;
        }
        float w = widthOf(u);
        // With a width of 100, a word of 25 at x = 80 would end at 105 and goes to the next line.
        // The test for x > 0 lets a word wider than the line stay there, as breaking first would
        // only add an empty line. A negative wrapWidth turns wrapping off.
        if (wrapWidth >= 0 && u.kind == Unit::Word && x > 0 && x + w > wrapWidth + 0.01f) {
            finish();
            x = 0;
        }
        // While wrapping, lines after the first drop their leading spaces, also after an explicit
        // newline. The first line keeps its indentation.
        if (u.kind == Unit::Space && x == 0 && !out.lines.empty() && line.runs.empty() && wrapWidth >= 0)
            continue;
        const TextSpan& sp = spans[u.span];
        FontKey k = keyOf(u);
        bool merge = !line.runs.empty();
        if (merge) {
            Run& last = line.runs.back();
            // Units of the same look share a run and thus a texture, so "Hi there" in one style is
            // three units but one run.
            merge = last.face == k.face && last.pixelSize == k.pixelSize && last.bold == k.bold &&
                    last.italic == k.italic && last.colored == sp.colored && last.color == sp.color;
        }
        if (merge)
            line.runs.back().text += u.text;
        else
            line.runs.push_back(
                {u.text, k.face, k.pixelSize, k.bold, k.italic, sp.colored, sp.color, 0, 0, 0, family});
        x += w;
    }
    // Closes the last line. Empty text therefore yields one empty line, and a final newline adds
    // another.
    finish();
    return out;
}

std::shared_ptr<const Text::Layout> Text::GetLayout(Vector2 rectSize, float pixelScale) const {
    pixelScale = std::max(0.01f, pixelScale);
    LayoutKey key = MakeKey(rectSize, pixelScale);
    // One layout is cached, so changing any input rebuilds it. Callers share ownership and can
    // keep using theirs after it is replaced.
    if (layout_ && layoutKey_ && *layoutKey_ == key) return layout_;
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? rectSize.x : -1.0f;
    Layout l;
    if (resizeTextForBestFit && fontSize > 0) {
        int best = BestFitSize(rectSize, pixelScale);
        // The best size becomes a factor on the whole text: 30 for a fontSize of 20 is 1.5, so
        // spans with their own size grow in proportion.
        l = Build(static_cast<float>(best) / static_cast<float>(fontSize), pixelScale, wrap);
    } else {
        l = Build(1, pixelScale, wrap);
    }
    layout_ = std::make_shared<const Layout>(std::move(l));
    layoutKey_ = std::make_shared<const LayoutKey>(std::move(key));
    return layout_;
}

int Text::BestFitSize(Vector2 rectSize, float pixelScale) const {
    if (!resizeTextForBestFit || fontSize <= 0) return fontSize;
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? rectSize.x : -1.0f;
    auto fits = [&](int size) {
        Layout l = Build(static_cast<float>(size) / static_cast<float>(fontSize), pixelScale, wrap);
        return l.height <= rectSize.y + 0.01f && l.width <= rectSize.x + 0.01f;
    };
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    // If even the smallest size is too big, it is used anyway and the text overflows.
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // lo is known to fit, and sizes above hi are ruled out. Rounding up makes lo = mid
        // progress when the two are neighbours. Between 10 and 13 with 11 the largest fit, 12
        // fails, then 11 fits and the search ends. Each probe is a full Build.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

Vector2 Text::PreferredSize() const {
    Vector2 rs = rectTransform() ? rectTransform()->size() : Vector2{0, 0};
    Layout free = Build(1, 1, -1);
    // Wrapped text still asks for its unwrapped width, but for the height it needs at the present
    // width. Best fit plays no part here, and sizes are measured at a pixel scale of 1.
    if (horizontalOverflow == HorizontalWrapMode::Wrap && rs.x > 0 && free.width > rs.x) {
        Layout wrapped = Build(1, 1, rs.x);
        return {free.width, wrapped.height};
    }
    return {free.width, free.height};
}

void Text::Draw(DrawContext& ctx) const {
    if (text.empty() || !ctx.rect || !ctx.texts) return;
    Rect r = ctx.rect->rect();
    float pixelScale = std::max(0.01f, ctx.PixelScale().y);
    auto layout = GetLayout({r.width, r.height}, pixelScale);
    int align = static_cast<int>(alignment);
    // Alignment counts row by row, three to a row: 5 is column 2, right, and row 1, middle.
    int hAlign = align % 3, vAlign = align / 3;
    float top = r.y + r.height;
    // y points up, so the block starts half its height above the centre: 40 high in a rect from 0
    // to 100 begins at 70.
    if (vAlign == 1) top = r.y + r.height / 2 + layout->height / 2;
    if (vAlign == 2) top = r.y + layout->height;
    bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
    Color base = DrawColor(ctx.alpha);
    float alpha = base.a;
    int outlinePx =
        outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * pixelScale))) : 0;

    // Pass 0 draws the outlines of the whole text and pass 1 the fill, so no outline covers a
    // neighbouring run's letters. Without an outline only pass 1 runs.
    for (int pass = outlinePx > 0 ? 0 : 1; pass < 2; ++pass) {
        float y = top;
        for (size_t li = 0; li < layout->lines.size(); ++li) {
            const Line& line = layout->lines[li];
            // Lines that do not fit are cut, but a label never loses its first line.
            if (truncate && li > 0 && y - line.height < r.y - 0.5f) break;
            float x0 = r.x;
            if (hAlign == 1) x0 = r.x + (r.width - line.width) / 2;
            if (hAlign == 2) x0 = r.x + r.width - line.width;
            for (const Run& run : line.runs) {
                FontKey k{run.face,  run.pixelSize, run.bold, run.italic, pass == 0 ? outlinePx : 0,
                          run.family};
                Color col = pass == 0 ? outlineColor : (run.colored ? run.color : base);
                auto tex = ctx.texts->Get(k, run.text, col);
                if (!tex) continue;
                float w = static_cast<float>(tex->width()) / pixelScale,
                      h = static_cast<float>(tex->height()) / pixelScale;
                float off = pass == 0 ? static_cast<float>(outlinePx) / pixelScale : 0;
                // Runs of different size share a baseline: an ascent of 12 in a line of 20 starts
                // 8 lower. The outline quad is moved left and up by its width to sit behind the
                // fill.
                float runTop = y - (line.ascent - run.ascent) + off;
                Rect q{x0 + run.x - off, runTop - h, w, h};
                Vector2 c[4];
                ctx.Corners(q, c);
                if (ctx.CulledOut(c)) continue;
                // The colour went into the texture request, so the quad is tinted white and
                // carries only the fade. Outline and markup colours multiply their own alpha by
                // the label's.
                float a = pass == 0 ? outlineColor.a * alpha : (run.colored ? run.color.a * alpha : alpha);
                ctx.renderer->DrawQuad(tex.get(), c, {1, 1, 1, a});
            }
            y -= line.height;
        }
    }
}

}  // namespace engine
