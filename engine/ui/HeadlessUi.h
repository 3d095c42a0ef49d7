#pragma once
#include <memory>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

struct SDL_Surface;

namespace engine {

class Runtime;

// The UI stack of a headless run or a test: software renderer, UI drawing, pointer input.
class HeadlessUi {
public:
    explicit HeadlessUi(Runtime& runtime, int width = 1280, int height = 720);
    ~HeadlessUi();

    Renderer& renderer() { return *renderer_; }
    UiRenderer& ui() { return *ui_; }
    EventSystem& events() { return *events_; }

    // Draws a frame now (without stepping the runtime) and returns it as RGBA32; caller frees.
    SDL_Surface* Capture();
    bool SavePng(const std::string& path);

private:
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<EventSystem> events_;
};

}  // namespace engine
