#pragma once
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

class Runtime;
class Renderer;
class TextureCache;
class TextCache;

// Draws the scenes' UI trees every frame through a Renderer (the frame's render phase): runs
// layout, draws roots in order, presents, and writes a requested screenshot of the frame.
class UiRenderer {
public:
    UiRenderer(Runtime& runtime, Renderer& renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    static UiRenderer* Current();

    Color clearColor{0.08f, 0.08f, 0.1f, 1};
    // Headless nobody looks at the frames: lay out every frame (hit tests and dumps read the rects)
    // but draw only the ones a screenshot asks for.
    bool drawOnlyForScreenshots = false;

    // Draws one frame now (the render phase calls this).
    void RenderFrame();
    // Writes the next rendered frame to a PNG.
    void RequestScreenshot(std::string path) { screenshot_ = std::move(path); }
    bool lastScreenshotOk() const { return screenshotOk_; }
    bool screenshotPending() const { return !screenshot_.empty(); }

    // Scale for panels and popups so a 1280-wide layout fits a screen narrower than 16:9
    // (width x 720 / (height x 1280), at most 1).
    static float NarrowScreenScale(Vector2 screenPixels);

    Renderer& renderer() { return renderer_; }
    TextureCache& textures() { return *textures_; }
    TextCache& texts() { return *texts_; }

private:
    Runtime& runtime_;
    Renderer& renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    int systemId_ = 0;
    std::string screenshot_;
    bool screenshotOk_ = false;
    UiRenderer* previous_ = nullptr;
};

}  // namespace engine
