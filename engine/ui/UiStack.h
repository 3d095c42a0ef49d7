#pragma once
#include <memory>
#include <string>

namespace engine {

class Application;
class Runtime;
class Renderer;
class UiRenderer;
class EventSystem;
class AudioSystem;

// What the game's entry point creates next to the application: the renderer of the window (or
// of the off-screen surface headless), UI drawing, pointer input and audio, plus the screenshot
// of the last frame.
class UiStack {
public:
    struct Options {
        std::string screenshot;  // PNG written at the last frame when not empty
    };
    // nullptr if the renderer cannot start (logged).
    static std::unique_ptr<UiStack> Create(Application& app, Runtime& runtime, Options options);
    ~UiStack();

    Renderer& renderer() { return *renderer_; }
    UiRenderer& ui() { return *ui_; }
    EventSystem& events() { return *events_; }
    AudioSystem& audio() { return *audio_; }

private:
    UiStack() = default;
    Application* app_ = nullptr;
    int handler_ = 0;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<AudioSystem> audio_;
};

}  // namespace engine
