/*
 * Draws one UI frame per run of the render phase: it sizes the canvas, lays out the roots, draws
 * them and presents. The constructor hooks RenderFrame into the runtime and makes this the current
 * renderer; the destructor undoes both. A requested screenshot waits in screenshot_ until the next
 * frame is drawn.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"

namespace engine {
namespace {
UiRenderer* g_current = nullptr;
}

UiRenderer::UiRenderer(Runtime& runtime, Renderer& renderer)
    : runtime_(runtime),
      renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer)),
      previous_(g_current) {
    g_current = this;
    runtime_.SetCanvasSize(renderer_.canvasSize());
    systemId_ = runtime_.AddSystem(FramePhase::Render, [this] { RenderFrame(); });
}

UiRenderer::~UiRenderer() {
    // The system's lambda holds this, so it must go before the object does.
    runtime_.RemoveSystem(systemId_);
    if (g_current == this) g_current = previous_;
}

UiRenderer* UiRenderer::Current() {
    return g_current;
}

float UiRenderer::NarrowScreenScale(Vector2 px) {
    // 1024 x 768 gives 1024 * 720 / (768 * 1280) = 0.75. A size of zero or less gives 1.
    if (px.x <= 0 || px.y <= 0 || px.y / px.x <= 720.0f / 1280.0f) return 1;
    return px.x * 720.0f / (px.y * 1280.0f);
}

void UiRenderer::RenderFrame() {
    renderer_.UpdateOutputSize();
    runtime_.SetCanvasSize(renderer_.canvasSize());
    std::vector<GameObject*> roots = UiTree::Roots();
    UiTree::Layout(roots);
    if (drawOnlyForScreenshots && screenshot_.empty()) {
        // The caches age by frames, not by pictures: rasters of a screen left behind still go.
        textures_->EndFrame();
        texts_->EndFrame();
        return;
    }
    renderer_.BeginFrame(clearColor);
    DrawContext base;
    base.renderer = &renderer_;
    base.textures = textures_.get();
    base.texts = texts_.get();
    UiTree::Draw(roots, base);
    // Saved before EndFrame presents the picture, and cleared even on failure, so a request is
    // tried once.
    if (!screenshot_.empty()) {
        screenshotOk_ = renderer_.SaveScreenshot(screenshot_);
        if (screenshotOk_) Log::Info("screenshot written to " + screenshot_);
        screenshot_.clear();
    }
    renderer_.EndFrame();
    textures_->EndFrame();
    texts_->EndFrame();
}

}  // namespace engine
