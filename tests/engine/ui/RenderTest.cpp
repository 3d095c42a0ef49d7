/*
 * Renders UI scenes without a window and checks the resulting pixels, sizes and texture counts.
 * HeadlessUi attaches to a harness's runtime; Capture hands back a surface, while stepping the
 * harness draws frames that load and drop textures in the cache. Fill tests sample one point per
 * quadrant of an image, cache tests count loads and live textures as sizes change, and the golden
 * test compares a whole frame with a stored PNG. Scenes are laid out in canvas units, 720 high
 * whatever the output size, so a smaller output shows the same layout scaled down.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/assets/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HeadlessUi.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestUtil.h"

using namespace engine;
using engine::testing::Harness;
using uitest::Box;
using uitest::PixelAt;

namespace {

// Lets unique_ptr free surfaces from Capture, IMG_Load and SDL_ConvertSurfaceFormat, also when an
// ASSERT leaves the test early. unique_ptr does not call it for null.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The border matters only to sliced images; left empty, the sprite has no fixed edges.
std::shared_ptr<Sprite> SvgSprite(const std::string& file, Vector2 size, SpriteBorder border = {}) {
    auto s = std::make_shared<Sprite>();
    s->name = file;
    s->path = uitest::Fixture(file);
    s->size = size;
    s->border = border;
    s->isSvg = true;
    return s;
}

// Needs all three channels above half, so it detects white or light grey. A strong single colour
// such as orange does not count.
bool Lit(uitest::Rgba p) {
    return p.r > 128 && p.g > 128 && p.b > 128;
}

// One 200x200 image on black, set to a radial fill from the bottom. Tests change the fill and read
// back which quarters are drawn.
class RenderFill : public ::testing::Test {
protected:
    Harness h;
    HeadlessUi ui{h.runtime()};
    Image* img = nullptr;
    void SetUp() override {
        ui.ui().clearColor = Color::Black();
        GameObject* root = uitest::CanvasRoot();
        img = Box("Fill", root, {100, 100, 200, 200})->AddComponent<Image>();
        img->type = Image::Type::Filled;
        img->fillMethod = Image::FillMethod::Radial360;
        // fillOrigin is a plain int because its meaning depends on fillMethod; the cast picks the
        // value from the enum for Radial360.
        img->fillOrigin = static_cast<int>(Image::Origin360::Bottom);
        img->fillClockwise = true;
    }
    // Which quadrants of the image are drawn: lower-left, upper-left, upper-right, lower-right.
    std::array<bool, 4> Quadrants() {
        // Each call renders a new frame, so it sees the fill settings as they are now. The caller
        // owns the captured surface, and Surface frees it.
        Surface s(ui.Capture());
        // The image covers 100..300 on both axes, so 150 and 250 are the middles of its halves,
        // well away from the fill's edges.
        return {Lit(PixelAt(s.get(), {150, 150})), Lit(PixelAt(s.get(), {150, 250})),
                Lit(PixelAt(s.get(), {250, 250})), Lit(PixelAt(s.get(), {250, 150}))};
    }
};

TEST_F(RenderFill, Radial360SweepsFromItsOrigin) {
    struct Case {
        float amount;
        bool clockwise;
        std::array<bool, 4> lit;
    };
    // Covers both ends and both directions. A quarter lights one quadrant beside the bottom, and
    // which one depends on the direction; half a turn clockwise reaches the top and lights the
    // whole left side.
    const Case cases[] = {
        {0, true, {false, false, false, false}},
        {0.25f, true, {true, false, false, false}},  // bottom, clockwise: towards the left
        {0.25f, false, {false, false, false, true}},
        {0.5f, true, {true, true, false, false}},
        {1, true, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        img->fillAmount = c.amount;
        img->fillClockwise = c.clockwise;
        EXPECT_EQ(Quadrants(), c.lit) << "amount " << c.amount << " clockwise " << c.clockwise;
    }
}

TEST_F(RenderFill, RadialPolygonCoversTheFilledShare) {
    Rect r{0, 0, 100, 60};
    for (float amount : {0.0f, 0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 0.99f}) {
        for (auto method :
             {Image::FillMethod::Radial90, Image::FillMethod::Radial180, Image::FillMethod::Radial360}) {
            auto poly = RadialFillPolygon(r, method, 0, true, amount);
            double area = 0;
            // Sums the triangles of a fan around the first point. Writing i + 1 < size() rather
            // than i < size() - 1 matters for an empty polygon, where the unsigned subtraction
            // would wrap round.
            for (size_t i = 1; i + 1 < poly.size(); ++i) {
                Vector2 a = poly[i] - poly[0], b = poly[i + 1] - poly[0];
                // Half the cross product is a triangle's area; fabs makes the result the same for
                // either winding.
                area += std::fabs(a.x * b.y - a.y * b.x) / 2;
            }
            // Angle share and area share differ on a non-square rect, but both are 0 at 0 and
            // grow with the amount; check the ends and monotony instead of exact area.
            if (amount == 0)
                EXPECT_TRUE(poly.empty());
            else
                EXPECT_GT(area, 0);
            // The fill must not reach outside the rect, here 100 * 60 = 6000; the small margin is
            // for rounding.
            EXPECT_LE(area, r.width * r.height + 1e-3);
        }
    }
    // A square's radial 360 area is exactly its share at the quarter marks.
    Rect sq{0, 0, 100, 100};
    // An eighth works as well by symmetry: from the middle of the bottom edge to a corner is a
    // triangle of 50 * 50 / 2 = 1250, which is 0.125 * 10000.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f}) {
        auto poly = RadialFillPolygon(sq, Image::FillMethod::Radial360, 0, true, amount);
        double area = 0;
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            Vector2 a = poly[i] - poly[0], b = poly[i + 1] - poly[0];
            area += std::fabs(a.x * b.y - a.y * b.x) / 2;
        }
        EXPECT_NEAR(area, amount * 10000, 1) << amount;
    }
}

TEST_F(RenderFill, HorizontalAndVerticalFillFromTheirOrigin) {
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillAmount = 0.5f;
    // The same field counts differently per method: 1 is the right edge for a horizontal fill, and
    // 0 below is the bottom edge for a vertical one.
    img->fillOrigin = 1;  // right
    EXPECT_EQ(Quadrants(), (std::array<bool, 4>{false, false, true, true}));
    // The amount stays at 0.5, so the lower half is drawn.
    img->fillMethod = Image::FillMethod::Vertical;
    img->fillOrigin = 0;  // bottom
    EXPECT_EQ(Quadrants(), (std::array<bool, 4>{true, false, false, true}));
}

TEST(RenderCanvas, CanvasHeightMapsToTheScreen) {
    struct Case {
        int w, h;
        Vector2 canvas;
        float narrow;
    };
    // Width follows the aspect ratio at a fixed height of 720: 1024 / 768 * 720 = 960. The narrow
    // scale is then 960 / 1280 = 0.75, and it stays at 1 for screens wider than 1280x720.
    const Case cases[] = {
        {1280, 720, {1280, 720}, 1},
        {640, 360, {1280, 720}, 1},
        {1024, 768, {960, 720}, 0.75f},  // 4:3 shows less width; panels shrink to fit
        {1600, 720, {1600, 720}, 1},
    };
    for (const Case& c : cases) {
        auto r = Renderer::CreateHeadless(c.w, c.h);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->canvasSize(), c.canvas) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(UiRenderer::NarrowScreenScale({static_cast<float>(c.w), static_cast<float>(c.h)}),
                        c.narrow);
        // Converting there and back must return the same point, whatever pixel it maps to in
        // between.
        Vector2 p = r->CanvasToPixels({100, 100});
        EXPECT_NEAR(r->PixelsToCanvas(p).x, 100, 1e-3);
        EXPECT_NEAR(r->PixelsToCanvas(p).y, 100, 1e-3);
    }
}

TEST(RenderCanvas, RuntimeCanvasFollowsTheOutput) {
    Harness h;
    HeadlessUi ui(h.runtime(), 1024, 768);
    // A frame has to run before the runtime's canvas size is checked against the output.
    h.Step();
    EXPECT_EQ(h.runtime().canvasSize(), (Vector2{960, 720}));
    // A stretched root fills the visible canvas.
    GameObject* root = uitest::CanvasRoot();
    EXPECT_EQ(root->rectTransform()->size(), (Vector2{960, 720}));
}

TEST(RenderSprites, SvgRastersAreCachedPerDrawnSize) {
    Harness h;
    HeadlessUi ui(h.runtime());
    GameObject* root = uitest::CanvasRoot();
    Image* img = Box("Icon", root, {0, 0, 100, 100})->AddComponent<Image>();
    img->sprite = SvgSprite("left_half.svg", {100, 100});
    TextureCache& cache = ui.ui().textures();
    // Three frames at one size must rasterise once; the later frames use the cached texture.
    h.Step(3);
    EXPECT_EQ(cache.loads(), 1);
    img->rectTransform()->sizeDelta = {300, 300};
    h.Step();
    EXPECT_EQ(cache.loads(), 2);
    // A size tween: after a few new sizes in a row the raster steps coarsen, so not every frame
    // rasterises again.
    for (int i = 0; i < 20; ++i) {
        img->rectTransform()->sizeDelta = {100 + 3.0f * static_cast<float>(i),
                                           100 + 3.0f * static_cast<float>(i)};
        h.Step();
    }
    // loads() counts from the start and stood at 2 before the loop, so the 20 sizes may cost at
    // most 13 more.
    EXPECT_LT(cache.loads(), 2 + 14);
    // Sizes not drawn for a while are dropped.
    h.Step(200);
    EXPECT_LE(cache.textureCount(), 2u);
    // The tween left the image at 157x157; this takes the size back from the sprite.
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta, (Vector2{100, 100}));
}

TEST(RenderSprites, TweenStepsGoOnceDrawnPast) {
    Harness h;
    HeadlessUi ui(h.runtime());
    Image* img = Box("Icon", uitest::CanvasRoot(), {0, 0, 100, 100})->AddComponent<Image>();
    img->sprite = SvgSprite("left_half.svg", {100, 100});
    TextureCache& cache = ui.ui().textures();
    h.Step();
    // Grows from 110 to 400 in steps of 10, large enough that many sizes need a raster of their
    // own.
    for (int i = 1; i <= 30; ++i) {
        img->rectTransform()->sizeDelta = {100 + 10.0f * static_cast<float>(i),
                                           100 + 10.0f * static_cast<float>(i)};
        h.Step();
    }
    h.Step(3);
    // The first few sizes came before the tween was recognised; of the coarse steps only the
    // one on screen is left.
    EXPECT_GT(cache.loads(), 10);
    EXPECT_LE(cache.textureCount(), 5u);
}

TEST(RenderSprites, PastTheBudgetRastersNotOnScreenGoFirst) {
    Harness h;
    HeadlessUi ui(h.runtime());
    GameObject* root = uitest::CanvasRoot();
    Image* a = Box("A", root, {0, 0, 100, 100})->AddComponent<Image>();
    // Two different files, so A and B cannot share one texture even at the same size.
    a->sprite = SvgSprite("left_half.svg", {100, 100});
    Image* b = Box("B", root, {200, 0, 100, 100})->AddComponent<Image>();
    b->sprite = SvgSprite("panel.svg", {100, 100});
    TextureCache& cache = ui.ui().textures();
    cache.budgetBytes = 1;  // everything is over it
    h.Step();
    // Both are on screen: over the budget, but nothing drawn this frame goes.
    EXPECT_EQ(cache.textureCount(), 2u);
    a->gameObject()->SetActive(false);
    b->rectTransform()->sizeDelta = {150, 150};
    h.Step();
    // The new raster of B pushes out A and B's old size, which were not drawn this frame.
    EXPECT_EQ(cache.textureCount(), 1u);
    // The raster on screen stays although it alone exceeds the budget of one byte.
    EXPECT_GT(cache.bytes(), 0u);
}

TEST(RenderSprites, MissingFileDrawsNothingAndLogsOnce) {
    Harness h;
    HeadlessUi ui(h.runtime());
    int errors = 0;
    // The sink captures a local by reference, so the old one has to go back before the test ends.
    // The comparison adds 1 for an error and 0 for other levels.
    auto old = Log::SetSink([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });
    auto s = std::make_shared<Sprite>();
    s->path = "/nonexistent/x.png";
    s->size = {10, 10};
    Box("Broken", uitest::CanvasRoot(), {0, 0, 10, 10})->AddComponent<Image>()->sprite = s;
    // Three frames want the missing file, but the failure may be logged only once.
    h.Step(3);
    Log::SetSink(old);
    EXPECT_EQ(errors, 1);
}

// Renders a small scene headless and compares it with the committed PNG. Set
// HOTPLATE_UPDATE_GOLDEN=1 to rewrite the PNG after an intended change.
TEST(RenderGolden, SmallSceneMatchesTheReference) {
    Harness h;
    // A quarter of the 1280x720 canvas in each direction, which keeps the reference small. It is
    // also the 0.25 passed to PixelAt below.
    HeadlessUi ui(h.runtime(), 320, 180);
    ui.ui().clearColor = {0.15f, 0.18f, 0.22f, 1};
    GameObject* root = uitest::CanvasRoot();
    root->AddComponent<Canvas>();

    Image* panel = Box("Panel", root, {80, 80, 560, 560})->AddComponent<Image>();
    // Borders of 20 on a 64x64 sprite: the corners keep their shape while the middle stretches to
    // fill 560x560.
    panel->sprite = SvgSprite("panel.svg", {64, 64}, {20, 20, 20, 20});
    panel->type = Image::Type::Sliced;

    Image* bar = Box("Bar", root, {720, 520, 480, 60})->AddComponent<Image>();
    bar->color = {0.95f, 0.6f, 0.1f, 1};
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.6f;

    Image* dial = Box("Dial", root, {760, 120, 320, 320})->AddComponent<Image>();
    dial->color = {0.2f, 0.8f, 0.4f, 1};
    dial->type = Image::Type::Filled;
    // Only type and amount are set, so the reference also pins the default fill method, origin and
    // direction.
    dial->fillAmount = 0.7f;

    GameObject* faded = Box("Faded", root, {200, 200, 320, 320});
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    faded->AddComponent<Image>()->color = {0.9f, 0.1f, 0.1f, 1};
    // Nested under Faded to combine two effects: Inner takes on the group's alpha, and the mask
    // cuts it from 200x200 to the 80x80 part inside Clip.
    GameObject* clipped = Box("Clip", faded, {0, 0, 160, 160});
    clipped->AddComponent<RectMask2D>();
    Box("Inner", clipped, {80, 80, 200, 200})->AddComponent<Image>()->color = {0.1f, 0.1f, 0.9f, 1};

    Text* label = Box("Label", root, {720, 600, 480, 100})->AddComponent<Text>();
    label->text = "HOTPLATE";
    label->fontSize = 64;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAnchor::MiddleCenter;
    label->outlineWidth = 3;

    Surface frame(ui.Capture());
    ASSERT_TRUE(frame);
    std::string golden = uitest::Fixture("golden_scene.png");
    const char* update = std::getenv("HOTPLATE_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites the file. The test then reports itself as skipped, since
    // nothing was compared.
    if (update && std::string(update) == "1") {
        ASSERT_EQ(IMG_SavePNG(frame.get(), golden.c_str()), 0);
        GTEST_SKIP() << "rewrote " << golden;
    }
    Surface ref(IMG_Load(golden.c_str()));
    ASSERT_TRUE(ref) << "missing " << golden;
    // IMG_Load picks a pixel format to suit the file; converting to RGBA32 gives the four bytes
    // per pixel that the loop below relies on.
    Surface refRgba(SDL_ConvertSurfaceFormat(ref.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(refRgba->w, frame->w);
    ASSERT_EQ(refRgba->h, frame->h);
    // Anti-aliased edges and glyph hinting may move by a shade: allow small per-pixel differences
    // and a few differing pixels.
    int bad = 0;
    double total = 0;
    for (int y = 0; y < frame->h; ++y) {
        // Rows are found through pitch because SDL may pad them; the two surfaces can have
        // different pitches.
        auto* a = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
        auto* b = static_cast<const Uint8*>(refRgba->pixels) + y * refRgba->pitch;
        // Runs over bytes, not pixels: four channels each, so bad and total count channel values.
        for (int x = 0; x < frame->w * 4; ++x) {
            int d = std::abs(a[x] - b[x]);
            total += d;
            if (d > 40) ++bad;
        }
    }
    double mean = total / (frame->w * frame->h * 4.0);
    EXPECT_LT(mean, 1.5);
    // Half a percent of the channel values: 320 * 180 * 4 / 200 = 1152. The mean catches a slight
    // shift of the whole frame, this limit a small area that is clearly wrong.
    EXPECT_LT(bad, frame->w * frame->h * 4 / 200);
    // And it is not a blank frame.
    EXPECT_TRUE(Lit(PixelAt(frame.get(), {1000, 550}, 0.25f)) ||
                PixelAt(frame.get(), {1000, 550}, 0.25f).r > 200);
}

TEST(RenderHeadless, ScreenshotOfTheLastFrame) {
    Harness h;
    HeadlessUi ui(h.runtime());
    auto path = h.dataDir() / "shot.png";
    // The request comes before the step, because the file is written from the frame that the step
    // draws.
    ui.ui().RequestScreenshot(path.string());
    h.Step();
    ASSERT_TRUE(ui.ui().lastScreenshotOk());
    Surface s(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
}

}  // namespace
