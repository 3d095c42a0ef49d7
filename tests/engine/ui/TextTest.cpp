/*
 * Checks text from markup to pixels: how rich text splits into styled spans, how spans become
 * wrapped and sized lines, and where glyphs land in a rendered frame. Parser tests compare spans
 * directly. Layout tests ask a Text for its lines at a given size, without rendering. The last
 * tests capture frames through HeadlessUi and count bright pixels with InkPixels, so they depend
 * on light text over a black background.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/testing/Harness.h"
#include "engine/ui/HeadlessUi.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestUtil.h"

using namespace engine;
using engine::testing::Harness;
using uitest::Box;

namespace {

const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1};
const Color kGold{1, 0.8f, 0, 1};

TEST(TextRich, ParsesTheTagsTheGameUses) {
    struct Case {
        const char* input;
        std::vector<TextSpan> spans;
    };
    // Both are filled through output parameters, so the expected spans hold the same colour values
    // that the engine's own conversion gives.
    Color yellow;
    RichText::NamedColor("yellow", yellow);
    Color gold;
    Color::FromHex("#FFCC00", gold);
    // Spans list text, colour, size and bold first; the last flag is true where a color tag set
    // the colour. Closing an inner tag restores just what it changed: in the nested case y drops
    // from 40 back to 20 but keeps its gold. An unclosed tag with a valid value still applies to
    // the end.
    const Case cases[] = {
        {"plain", {{"plain", kWhite, 20, false, false, false}}},
        {"", {}},
        {"a<color=#FF0000>b</color>c",
         {{"a", kWhite, 20, false, false, false},
          {"b", kRed, 20, false, false, true},
          {"c", kWhite, 20, false, false, false}}},
        {"<size=30>Big</size> small",
         {{"Big", kWhite, 30, false, false, false}, {" small", kWhite, 20, false, false, false}}},
        {"<color=#FFCC00><size=40>x</size>y</color>",
         {{"x", gold, 40, false, false, true}, {"y", gold, 20, false, false, true}}},
        {"<color=yellow>[Warning]</color>", {{"[Warning]", yellow, 20, false, false, true}}},
        {"<b>bold</b>", {{"bold", kWhite, 20, true, false, false}}},
        // Not tags, or not closed the way they were opened: kept as text.
        {"1 < 2 > 0", {{"1 < 2 > 0", kWhite, 20, false, false, false}}},
        {"<color=nonsense>x", {{"<color=nonsense>x", kWhite, 20, false, false, false}}},
        {"<size=abc>x", {{"<size=abc>x", kWhite, 20, false, false, false}}},
        {"x</color>", {{"x</color>", kWhite, 20, false, false, false}}},
        {"<color=#FF0000>open", {{"open", kRed, 20, false, false, true}}},
        {"line1\nline2", {{"line1\nline2", kWhite, 20, false, false, false}}},
    };
    // White and 20 are the base style for text outside any tag.
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.input, kWhite, 20), c.spans) << c.input;
    EXPECT_EQ(RichText::Strip("<color=#FF0000>5</color>/<size=20>10</size>"), "5/10");
}

class TextLayout : public ::testing::Test {
protected:
    Harness h;
    GameObject* root = uitest::CanvasRoot();
    // Default size is 24. The returned pointer is owned by its game object, so tests change it but
    // do not delete it.
    Text* Label(const std::string& s, Rect r, int size = 24) {
        Text* t = Box("Label", root, r)->AddComponent<Text>();
        t->text = s;
        t->fontSize = size;
        return t;
    }
};

TEST_F(TextLayout, WrapsAtWordsAndBetweenCjkCharacters) {
    Text* t = Label("the quick brown fox jumps over the lazy dog", {0, 0, 200, 400});
    auto l = t->GetLayout({200, 400}, 1);
    ASSERT_GT(l->lines.size(), 1u);
    for (auto& line : l->lines) {
        // Half a unit of slack for rounding in the measured widths.
        EXPECT_LE(line.width, 200.5f);
        // No line starts or ends inside a word.
        ASSERT_FALSE(line.runs.empty());
        EXPECT_NE(line.runs.front().text.front(), ' ');
    }
    // The same size is asked for again, so the layout must notice the changed property and not
    // return the wrapped lines.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->GetLayout({200, 400}, 1)->lines.size(), 1u);

    // There are no spaces to break at, so getting several lines shows that breaks between
    // characters work.
    Text* cjk = Label("今日はとても良い天気ですね。料理を始めましょう", {0, 0, 150, 400});
    auto lc = cjk->GetLayout({150, 400}, 1);
    EXPECT_GT(lc->lines.size(), 2u);
    for (auto& line : lc->lines) EXPECT_LE(line.width, 150.5f);

    Text* breaks = Label("one\ntwo\n\nfour", {0, 0, 500, 400});
    // The empty line between the two newlines counts, which makes four.
    EXPECT_EQ(breaks->GetLayout({500, 400}, 1)->lines.size(), 4u);
}

TEST_F(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    Text* t = Label("A fairly long sentence that must fit", {0, 0, 300, 60}, 40);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 60;
    // The wanted size of 40 is too big for a 300x60 box, so the search has to settle lower, but
    // not under the minimum of 8.
    int small = t->BestFitSize({300, 60});
    EXPECT_GE(small, 8);
    EXPECT_LT(small, 40);
    // The layout has to use the fitted size by itself; at 40 it would not stay within the height.
    auto l = t->GetLayout({300, 60}, 1);
    EXPECT_LE(l->height, 60.5f);
    int big = t->BestFitSize({1200, 400});
    EXPECT_GT(big, small);
    // Even with room to spare the result stops at resizeTextMaxSize.
    EXPECT_LE(big, 60);
}

TEST_F(TextLayout, RichSizeChangesTheRunsAndPreferredSizeFollowsText) {
    Text* t = Label("a<size=48>B</size>c", {0, 0, 500, 100});
    auto l = t->GetLayout({500, 100}, 1);
    ASSERT_EQ(l->lines.size(), 1u);
    // One run per style: a at 24, B at 48, c at 24 again.
    ASSERT_EQ(l->lines[0].runs.size(), 3u);
    EXPECT_EQ(l->lines[0].runs[1].pixelSize, 48);
    EXPECT_EQ(l->lines[0].runs[0].pixelSize, 24);
    Vector2 shortSize = t->PreferredSize();
    t->text = "a much longer text than before";
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_GT(t->PreferredSize().x, shortSize.x);
    // A size fitter takes it.
    auto* fit = t->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Rebuilds at once, so the new width can be read without stepping a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(t->rectTransform());
    EXPECT_NEAR(t->rectTransform()->size().x, t->PreferredSize().x, 0.01f);
}

// Counts drawn pixels of a label rendered alone.
int InkPixels(HeadlessUi& ui, Rect area) {
    SDL_Surface* s = ui.Capture();
    int ink = 0;
    // The area counts y upwards and surface rows count downwards, so an area at y 140 with height
    // 60 becomes rows 520..579. This needs a 1280x720 output, where one canvas unit is one pixel.
    for (int y = static_cast<int>(720 - area.y - area.height); y < static_cast<int>(720 - area.y); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            // Assumes four bytes per pixel. Testing the first channel is enough for white on
            // black.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            ink += p[0] > 128;
        }
    // Capture passes ownership to the caller, and this function holds a raw pointer.
    SDL_FreeSurface(s);
    return ink;
}

TEST_F(TextLayout, AllFourLanguagesRenderRealGlyphs) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"English", "Hotplate Kitchen"},
        {"Japanese", "ハンバーガーを作ろう"},
        {"Korean", "햄버거를 만들자"},
        {"ChineseTraditional", "來做漢堡吧"},
    };
    HeadlessUi ui(h.runtime());
    ui.ui().clearColor = Color::Black();
    Text* t = Label("", {100, 300, 1000, 100}, 48);
    Fonts& fonts = Fonts::Get();
    for (const Case& c : cases) {
        fonts.SetLanguage(c.language);
        t->text = c.text;
        // Every character comes from a face that has it (no missing-glyph boxes).
        std::string s = c.text;
        // Decodes UTF-8 by hand; the literals must be valid, as continuation bytes are not
        // checked.
        for (size_t i = 0; i < s.size();) {
            unsigned char b = static_cast<unsigned char>(s[i]);
            // The lead byte's high bits give the length. For E6 BC A2, E6 >> 4 is 14, so n is 3.
            // The low four bits give 6, and adding six bits from each following byte gives 0x1BC
            // and then 0x6F22.
            size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
            char32_t cp = n == 1 ? b : n == 2 ? b & 0x1f : n == 3 ? b & 0x0f : b & 0x07;
            for (size_t k = 1; k < n; ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3f);
            i += n;
            // A space leaves no ink, so its glyph is of no interest.
            if (cp == ' ') continue;
            // Looks the face up per character, since one string may need more than one font.
            int face = fonts.FaceFor(cp, 48, false);
            TTF_Font* f = fonts.Font({face, 48, false, false, 0});
            ASSERT_TRUE(f);
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)))
                << c.language << " U+" << std::hex << static_cast<uint32_t>(cp);
        }
        EXPECT_GT(InkPixels(ui, {100, 300, 1000, 100}), 800) << c.language;
    }
    // Fonts is shared by the whole process; without this, later tests would run with the last
    // language of the table.
    fonts.SetLanguage("English");
}

TEST_F(TextLayout, AlignmentPlacesLinesInTheRect) {
    HeadlessUi ui(h.runtime());
    ui.ui().clearColor = Color::Black();
    Text* t = Label("X", {0, 0, 600, 200}, 40);
    struct Case {
        TextAnchor anchor;
        Rect inkArea;  // where the glyph must be
    };
    // Each area is a 60x60 corner or centre of the 600x200 rect: for the middle, x is 300 - 30 =
    // 270 and y is 100 - 30 = 70.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 140, 60, 60}},
        {TextAnchor::MiddleCenter, {270, 70, 60, 60}},
        {TextAnchor::LowerRight, {540, 0, 60, 60}},
    };
    for (const Case& c : cases) {
        t->alignment = c.anchor;
        EXPECT_GT(InkPixels(ui, c.inkArea), 50) << static_cast<int>(c.anchor);
        // Equal counts mean that no ink lies outside the expected area; the check above rules out
        // a match of two empty counts.
        EXPECT_EQ(InkPixels(ui, {0, 0, 600, 200}), InkPixels(ui, c.inkArea)) << static_cast<int>(c.anchor);
    }
}

}  // namespace
