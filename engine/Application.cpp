#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {
Application* g_app = nullptr;
constexpr int64_t kMaxFrameUs = 100'000;  // a stall (debugger, window drag) counts as one slow frame

// SIGINT and SIGTERM ask the game to quit as a player closing it would (stamp, save); the loop
// picks the request up at the next frame.
volatile std::sig_atomic_t g_quitSignal = 0;
extern "C" void OnQuitSignal(int) {
    g_quitSignal = 1;
}

// What was there before the application, put back when it goes.
struct sigaction g_oldInt {};
struct sigaction g_oldTerm {};

void InstallQuitHandlers(struct sigaction* oldInt, struct sigaction* oldTerm) {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, oldInt);
    sigaction(SIGTERM, &sa, oldTerm);
}
}  // namespace

Application::Application(Runtime& runtime, Options options) : runtime_(runtime), options_(options) {
    g_app = this;
    // From here on, so a signal during the start-up still ends in the quit save.
    g_quitSignal = 0;
    InstallQuitHandlers(&g_oldInt, &g_oldTerm);
}

Application::~Application() {
    sigaction(SIGINT, &g_oldInt, nullptr);
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (g_app == this) g_app = nullptr;
}

Application* Application::Current() {
    return g_app;
}

int64_t Application::FixedFrameDelta(int64_t frameIndex, int fps) {
    return (frameIndex + 1) * 1'000'000 / fps - frameIndex * 1'000'000 / fps;
}

bool Application::Open() {
    if (options_.headless) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start video: ") + SDL_GetError());
        return false;
    }
    sdlVideo_ = true;
    window_ = SDL_CreateWindow(options_.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    // SDL put its own SIGINT and SIGTERM handlers in; ours quit the same way, and at start-up too.
    InstallQuitHandlers(nullptr, nullptr);
    return true;
}

int Application::AddEventHandler(std::function<void(const SDL_Event&)> fn) {
    int id = nextHandler_++;
    handlers_.push_back({id, std::move(fn)});
    return id;
}

void Application::RemoveEventHandler(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void Application::PumpEvents() {
    if (!sdlVideo_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            runtime_.Quit();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            runtime_.SetApplicationPaused(true);
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            runtime_.SetApplicationPaused(false);
        }
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.fn(e);
    }
}

int Application::Run() {
    const bool fixed = options_.headless;
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    for (int64_t frame = 0; !runtime_.hasQuit(); ++frame) {
        PumpEvents();
        if (g_quitSignal) runtime_.Quit();
        bool last_frame = options_.frames >= 0 && frame + 1 >= options_.frames;
        if (last_frame) {
            runtime_.Quit();
            if (beforeLastFrame) beforeLastFrame();
        }
        int64_t delta;
        if (fixed) {
            delta = FixedFrameDelta(frame, 60);
        } else {
            uint64_t now = SDL_GetPerformanceCounter();
            delta = static_cast<int64_t>((now - last) * 1'000'000 / freq);
            last = now;
            delta = std::min(delta, kMaxFrameUs);
            if (frame == 0) delta = FixedFrameDelta(0, 60);
        }
        runtime_.Step(delta);
        if (!fixed && runtime_.time().targetFrameRate > 0) {
            // Sleep off what is left of this frame's budget.
            uint64_t budget = freq / static_cast<uint64_t>(runtime_.time().targetFrameRate);
            uint64_t spent = SDL_GetPerformanceCounter() - last;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000 / freq));
        }
    }
    return runtime_.failed() ? 1 : 0;
}

}  // namespace engine
