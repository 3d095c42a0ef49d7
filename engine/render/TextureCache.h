#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Math.h"

struct SDL_Surface;

namespace engine {

class Renderer;
class Texture;

// Image files turned into textures of one renderer. PNGs load once; SVGs are rasterised at the
// exact pixel size they are drawn, so the software renderer copies them without scaling. A file
// drawn at ever-changing sizes (a scale tween) switches to coarser raster steps for a while
// instead of rasterising every frame; those in-between rasters go as soon as the next size is
// drawn. Sizes not drawn for a while are dropped, and past a byte budget the least recently drawn
// go first, so the rasters of screens left behind never pile up.
class TextureCache {
public:
    explicit TextureCache(Renderer& renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for the file drawn at about pixelWidth x pixelHeight; nullptr if it cannot load.
    std::shared_ptr<Texture> Get(const std::string& path, int pixelWidth, int pixelHeight);
    // A nine-slice image composed into one texture of the drawn pixel size. border is left,
    // bottom, right, top in pixels of the drawn image; nativeSize is the image's size in
    // canvas units and pixelScale the screen pixels per canvas unit.
    std::shared_ptr<Texture> GetSliced(const std::string& path, Vector2 nativeSize, const float border[4],
                                       float pixelScale, int pixelWidth, int pixelHeight, bool fillCenter);

    // The image's own size in pixels (an SVG's width/height); {0,0} if it cannot load. Shared by
    // every renderer (it needs none).
    static Vector2 NativeSize(const std::string& path);
    // Alpha (0..1) at uv (0..1, v down) of the image at its native size; 1 if it cannot load.
    static float AlphaAt(const std::string& path, Vector2 uv);
    static void ClearNatives();

    // Call once a frame: drops rasters unused for a while.
    void EndFrame();
    void Clear();
    size_t textureCount() const { return textures_.size(); }
    // Bytes of pixels held (both copies where the headless backend keeps its own).
    size_t bytes() const { return bytes_; }
    // Past this, rasters not drawn in the current frame are dropped, oldest first.
    size_t budgetBytes = size_t{64} << 20;
    // Rasterisations so far (tests check that the cache hits).
    int loads() const { return loads_; }

    static bool IsSvg(const std::string& path);
    // Loads at native size (or, for SVG, at the given size when > 0) as ARGB8888, the format of
    // the headless frame. Caller frees.
    static SDL_Surface* LoadSurface(const std::string& path, int width = 0, int height = 0);

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        int64_t lastUsed = 0;
        bool sized = false;      // one of several rasters of a file, dropped when unused
        bool transient = false;  // a step of a size tween: dropped once the next frame passes it by
        size_t bytes = 0;
    };
    struct Churn {
        int64_t windowStart = 0;
        int newSizes = 0;
        int64_t lastNewFrame = -1;
        int64_t coarseUntil = -1;
    };
    // Rounds a requested size when the file is being drawn at changing sizes.
    void Snap(const std::string& path, int& w, int& h);
    SDL_Surface* Raster(const std::string& path, int w, int h);
    void Keep(const std::string& key, std::shared_ptr<Texture> tex, bool sized, bool transient);
    void Drop(std::unordered_map<std::string, Entry>::iterator it);
    void FitBudget();
    bool Animating(const std::string& path) const;

    Renderer& renderer_;
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, Churn> churn_;
    int64_t frame_ = 0;
    int loads_ = 0;
    size_t bytes_ = 0;
    int transients_ = 0;
};

}  // namespace engine
