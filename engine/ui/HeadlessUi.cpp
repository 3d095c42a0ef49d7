/*
 * Draws a new UI frame for each capture, then hands back its pixels or saves it.
 */
#include "engine/ui/HeadlessUi.h"

#include <SDL.h>

namespace engine {

// The renderer must be built first, since UiRenderer receives a reference to it.
HeadlessUi::HeadlessUi(Runtime& runtime, int width, int height)
    : renderer_(Renderer::CreateHeadless(width, height)),
      ui_(std::make_unique<UiRenderer>(runtime, *renderer_)),
      events_(std::make_unique<EventSystem>(runtime)) {}

HeadlessUi::~HeadlessUi() = default;

SDL_Surface* HeadlessUi::Capture() {
    ui_->RenderFrame();
    return renderer_->ReadPixels();
}

bool HeadlessUi::SavePng(const std::string& path) {
    ui_->RenderFrame();
    return renderer_->SaveScreenshot(path);
}

}  // namespace engine
