/*
 * Reads time once, in Start, so changing it later has no effect.
 */
#include "MyFramework/AutoDestroy.h"

#include "engine/GameObject.h"

void AutoDestroy::Start() {
    if (time > 0) engine::Destroy(gameObject(), time);
}
