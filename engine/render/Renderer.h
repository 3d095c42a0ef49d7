#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// A GPU (or software) texture owned by one renderer.
class Texture {
public:
    Texture(SDL_Texture* t, int w, int h, SDL_Surface* pixels = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    SDL_Texture* sdl() const { return sdl_; }
    // ARGB8888 copy the headless backend blends from directly; nullptr in the window.
    SDL_Surface* pixels() const { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Whether row y of pixels() is opaque from end to end (copied, not blended).
    bool RowOpaque(int y) const {
        return y >= 0 && static_cast<size_t>(y) < opaqueRows_.size() && opaqueRows_[y];
    }

private:
    SDL_Texture* sdl_;
    SDL_Surface* pixels_;
    int width_, height_;
    std::vector<uint8_t> opaqueRows_;
};

// One corner of a triangle: canvas position (y up), colour multiplied into the texture, texture
// coordinate (0..1, v down as in the image file).
struct Vertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

// Everything the UI draws goes through this. The window and the headless build differ only in
// where the pixels end up, so a headless screenshot shows what a player sees.
class Renderer {
public:
    virtual ~Renderer() = default;

    // The accelerated renderer of a window (falls back to software when there is no GPU).
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    // SDL's software renderer drawing into an off-screen surface; needs no video subsystem.
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height);

    // Output in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Picks up a resized window; returns true if the output size changed.
    virtual bool UpdateOutputSize() = 0;

    // The reference canvas is scaled to the output: its height always maps to the output's
    // height, so a wider or narrower screen shows more or less canvas width.
    void SetReferenceHeight(float h) { referenceHeight_ = h; }
    float scale() const { return static_cast<float>(height()) / referenceHeight_; }
    Vector2 canvasSize() const {
        return {static_cast<float>(width()) * referenceHeight_ / static_cast<float>(height()),
                referenceHeight_};
    }
    Vector2 CanvasToPixels(Vector2 p) const { return {p.x * scale(), height() - p.y * scale()}; }
    Vector2 PixelsToCanvas(Vector2 px) const { return {px.x / scale(), (height() - px.y) / scale()}; }

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    // Triangles in canvas space; texture nullptr draws flat colour.
    virtual void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    // corners: lower-left, upper-left, upper-right, lower-right.
    virtual void DrawQuad(const Texture* texture, const Vector2 corners[4], Color color,
                          Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});

    // Axis-aligned clip in canvas space; nullopt removes it.
    virtual void SetClip(std::optional<Rect> canvasRect) = 0;

    // Takes a copy of the surface's pixels; returns nullptr on failure (logged).
    virtual std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface) = 0;

    // The current frame as an RGBA surface (caller frees), nullptr on failure.
    virtual SDL_Surface* ReadPixels() = 0;
    bool SaveScreenshot(const std::string& path);

    // Counters of the last frame, for tests and benchmarks.
    int drawCalls = 0;

private:
    float referenceHeight_ = 720;
};

}  // namespace engine
