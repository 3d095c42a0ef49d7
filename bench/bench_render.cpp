// A headless software frame of a busy screen: 300 sprites and 50 text labels at 1280x720.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/HeadlessUi.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Only describes the sprite: nothing is read from disk here, so the size and border come from the
// caller and must suit the file. Without a border argument the border is the default one.
std::shared_ptr<Sprite> FixtureSprite(const char* file, Vector2 size, SpriteBorder border = {}) {
    auto s = std::make_shared<Sprite>();
    s->path = std::string(HOTPLATE_SOURCE_DIR) + "/tests/fixtures/ui/" + file;
    s->size = size;
    s->border = border;
    s->isSvg = true;
    return s;
}

// Both anchors sit on the parent's {0, 0} corner, so x and y are offsets from that corner and w
// and h are the real size, whatever the parent measures.
GameObject* Place(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = go->rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return go;
}

void BM_HeadlessFrame300Sprites50Texts(benchmark::State& state) {
    testing::Harness h;
    HeadlessUi ui(h.runtime());
    GameObject* root = GameObject::Create("Canvas");
    root->rectTransform()->StretchToParent();
    auto panel = FixtureSprite("panel.svg", {64, 64}, {20, 20, 20, 20});
    auto icon = FixtureSprite("left_half.svg", {100, 100});
    for (int i = 0; i < 300; ++i) {
        // Scatters the sprites without random numbers, so every run draws the same picture. For i
        // = 13, 1261 % 1200 + 40 gives x = 101 and 689 % 660 + 30 gives y = 59.
        float x = static_cast<float>((i * 97) % 1200) + 40, y = static_cast<float>((i * 53) % 660) + 30;
        Image* img = Place("S" + std::to_string(i), root, x, y, 64, 64)->AddComponent<Image>();
        // The two tests on i must agree, as only the panel has a border to slice by. Of the 300
        // images 100 are sliced, 30 rotated and 75 translucent.
        img->sprite = i % 3 == 0 ? panel : icon;
        img->type = i % 3 == 0 ? Image::Type::Sliced : Image::Type::Simple;
        if (i % 10 == 0) img->rectTransform()->localRotation = 15;
        img->color = {1, 1, 1, i % 4 == 0 ? 0.7f : 1.0f};
    }
    for (int i = 0; i < 50; ++i) {
        // Five columns 250 apart and ten rows 70 apart: label 49 lands at x = 1130, y = 650.
        Text* t = Place("T" + std::to_string(i), root, static_cast<float>((i % 5) * 250) + 130,
                        static_cast<float>((i / 5) * 70) + 20, 240, 60)
                      ->AddComponent<Text>();
        // Odd labels carry a colour tag and even ones Chinese characters, so both kinds of text
        // are in the measured frame.
        t->text = i % 2 ? "Order <color=#FFCC00>" + std::to_string(i * 10) + "</color>"
                        : "料理 " + std::to_string(i);
        t->fontSize = 28;
        t->alignment = TextAnchor::MiddleCenter;
    }
    ui.ui().RenderFrame();  // warm the caches
    for (auto _ : state) {
        ui.ui().RenderFrame();
        benchmark::ClobberMemory();
    }
    state.counters["drawCalls"] = ui.renderer().drawCalls;
}
BENCHMARK(BM_HeadlessFrame300Sprites50Texts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
