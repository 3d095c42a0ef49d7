#include "MyFramework/SelfRotata.h"

#include <cmath>

#include "engine/RectTransform.h"

void SelfRotata::Start() {
    currAngle = 0;
}

void SelfRotata::Update() {
    // Kept within one turn so a long-running spinner does not lose float precision.
    currAngle = std::fmod(currAngle - rotateSpeed, 360.0f);
    rectTransform()->localRotation = currAngle;
}
