/*
 * Sets the alpha threshold once at Start; without an Image it does nothing.
 */
#include "MyFramework/ImgAlpha.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

void ImgAlpha::Start() {
    if (auto* img = GetComponent<engine::Image>()) img->alphaHitTestMinimumThreshold = 0.5f;
}
