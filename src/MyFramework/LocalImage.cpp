/*
 * Looks up the sprite for key and puts it on the object's Image at Start, on SetKey and on each
 * REFRESH_LANGUAGE event.
 */
#include "MyFramework/LocalImage.h"

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"

void LocalImage::Start() {
    image = GetComponent<engine::Image>();
    subs_.Listen(EventType::REFRESH_LANGUAGE, this, &LocalImage::Refresh);
    Apply();
}

void LocalImage::SetKey(const std::string& k) {
    key = k;
    Apply();
}

void LocalImage::Refresh() {
    Apply();
}

void LocalImage::Apply() {
    // SetKey may come before Start has found the image, so it is looked up here too.
    if (!image) image = GetComponent<engine::Image>();
    if (!image) return;
    // A missing sprite leaves the image empty.
    image->SetSprite(LocalizationMgr::Instance().GetSprite(key));
    if (image->sprite) image->SetNativeSize();
}
