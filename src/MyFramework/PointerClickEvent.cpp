/*
 * Silences the press hook and fires onClick from the click hook.
 */
#include "MyFramework/PointerClickEvent.h"

void PointerClickEvent::OnPointerDown() {}
void PointerClickEvent::OnPointerClick() {
    onClick.Invoke();
}
