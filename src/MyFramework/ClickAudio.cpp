/*
 * An empty clickName keeps the press silent; otherwise the effect plays once, unlooped.
 */
#include "MyFramework/ClickAudio.h"

#include "MyFramework/AudioMgr.h"

void ClickAudio::OnPointerDown(engine::PointerEventData&) {
    if (!clickName.empty()) AudioMgr::Instance().PlayEffect(clickName, false);
}
