#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Runtime.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// The frame loop around a runtime: a paced SDL window, or fixed 1/60 s frames without one.
class Application {
public:
    struct Options {
        bool headless = false;
        int64_t frames = -1;  // quit after this many frames; -1: until the player quits
        const char* title = "";
        int width = 1280;
        int height = 720;
    };

    Application(Runtime& runtime, Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // False if the window could not be opened.
    bool Open();
    // Runs until the game quits; returns the process exit code.
    int Run();

    static Application* Current();
    SDL_Window* window() const { return window_; }
    bool headless() const { return options_.headless; }
    const Options& options() const { return options_; }
    // Every SDL event besides quit and focus changes goes to these (input, window resizes).
    int AddEventHandler(std::function<void(const SDL_Event&)> fn);
    void RemoveEventHandler(int id);
    // Runs right before the last frame's render (screenshots).
    std::function<void()> beforeLastFrame;

    // Real time of frame n in fixed 1/60 s steps; exact, so 60 frames are one second.
    static int64_t FixedFrameDelta(int64_t frameIndex, int fps = 60);

private:
    void PumpEvents();

    Runtime& runtime_;
    Options options_;
    SDL_Window* window_ = nullptr;
    bool sdlVideo_ = false;
    struct Handler {
        int id;
        std::function<void(const SDL_Event&)> fn;
    };
    std::vector<Handler> handlers_;
    int nextHandler_ = 1;
};

}  // namespace engine
