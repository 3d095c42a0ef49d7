/*
 * Builds the renderer, UI drawing, pointer input and audio for an application, the renderer first
 * because UI drawing and the event handler use it. Headless or without a window it draws off
 * screen. Window events reach the EventSystem through a handler, which the destructor removes
 * before the members it uses are destroyed.
 */
#include "engine/ui/UiStack.h"

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

std::unique_ptr<UiStack> UiStack::Create(Application& app, Runtime& runtime, Options options) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<UiStack> s(new UiStack());
    s->app_ = &app;
    const auto& o = app.options();
    s->renderer_ = app.headless() || !app.window() ? Renderer::CreateHeadless(o.width, o.height)
                                                   : Renderer::CreateForWindow(app.window());
    if (!s->renderer_) return nullptr;
    s->ui_ = std::make_unique<UiRenderer>(runtime, *s->renderer_);
    s->ui_->drawOnlyForScreenshots = app.headless();
    s->events_ = std::make_unique<EventSystem>(runtime);
    s->audio_ = AudioSystem::Open(!app.headless());
    if (!app.headless() && app.window()) {
        UiStack* self = s.get();
        s->handler_ = app.AddEventHandler([self](const SDL_Event& e) {
            int w = 0, h = 0;
            // Read at each event, as the window may have been resized since the last one.
            SDL_GetWindowSize(self->app_->window(), &w, &h);
            self->events_->HandleSdlEvent(e, *self->renderer_, w, h);
        });
        SDL_StartTextInput();
    }
    if (!options.screenshot.empty()) {
        UiRenderer* ui = s->ui_.get();
        std::string path = options.screenshot;
        // A hook that was already set is kept and runs first.
        auto previous = app.beforeLastFrame;
        app.beforeLastFrame = [ui, path, previous] {
            if (previous) previous();
            ui->RequestScreenshot(path);
        };
    }
    return s;
}

UiStack::~UiStack() {
    if (app_ && handler_) app_->RemoveEventHandler(handler_);
}

}  // namespace engine
