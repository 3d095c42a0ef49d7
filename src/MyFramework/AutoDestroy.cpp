#include "MyFramework/AutoDestroy.h"

#include "engine/GameObject.h"

void AutoDestroy::Start() {
    engine::Destroy(gameObject(), time);
}
