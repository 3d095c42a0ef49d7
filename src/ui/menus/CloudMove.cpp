/*
 * Moves the object by speed times frame time, split by the cosine and sine of its rotation: at 0
 * degrees all of it goes to x, at 90 to y.
 */
#include "ui/menus/CloudMove.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

void CloudMove::Update() {
    engine::RectTransform* rt = gameObject()->rectTransform();
    const float step = speed * engine::Time::deltaTime();
    // Along the object's own right, whatever its rotation.
    const float radians = rt->localRotation * 3.14159265358979f / 180.0f;
    rt->anchoredPosition.x += step * std::cos(radians);
    rt->anchoredPosition.y += step * std::sin(radians);
}
