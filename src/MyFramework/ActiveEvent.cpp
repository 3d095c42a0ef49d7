#include "MyFramework/ActiveEvent.h"

void ActiveEvent::OnEnable() {
    if (target) target->SetActive(false);
}

void ActiveEvent::OnDisable() {
    // During teardown the target may already be on its way out.
    if (target && !target->IsDestroyed()) target->SetActive(true);
}
