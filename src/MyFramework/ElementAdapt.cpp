#include "MyFramework/ElementAdapt.h"

#include "engine/RectTransform.h"
#include "engine/Runtime.h"

void ElementAdapt::Start() {
    // The canvas keeps the screen's aspect (its height is always 720), so its size stands for the
    // screen's here.
    engine::Vector2 screen = engine::Runtime::Current().canvasSize();
    if (screen.x <= 0 || screen.y / screen.x <= 0.5625f) return;
    float s = screen.x * 720.0f / (screen.y * 1280.0f);
    rectTransform()->localScale = {s, s, s};
}
