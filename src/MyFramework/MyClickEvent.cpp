/*
 * Drops the event data from each pointer callback and calls the overload without arguments, which
 * subclasses override to move onClick.
 */
#include "MyFramework/MyClickEvent.h"

void MyClickEvent::OnPointerDown(engine::PointerEventData&) {
    OnPointerDown();
}
void MyClickEvent::OnPointerUp(engine::PointerEventData&) {
    OnPointerUp();
}
void MyClickEvent::OnPointerEnter(engine::PointerEventData&) {
    OnPointerEnter();
}
void MyClickEvent::OnPointerExit(engine::PointerEventData&) {
    OnPointerExit();
}
void MyClickEvent::OnPointerClick(engine::PointerEventData&) {
    OnPointerClick();
}
