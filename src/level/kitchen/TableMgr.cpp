#include "level/kitchen/TableMgr.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/Selection.h"

void TableMgr::Init() {
    mechineMgrs = gameObject()->GetComponentsInChildren<MechineMgr>();
    for (MechineMgr* g : mechineMgrs) g->Init();
}

void TableMgr::StartGame() {
    for (MechineMgr* g : mechineMgrs) g->StartGame();
}

void TableMgr::ShowDiscardAnim() {
    auto* icon = discardIcon.Get();
    if (!icon) return;
    // A second throw-away keeps the lid open 0.3 s after the last one.
    icon->SetSprite(openSprite);
    lidOpen_ = true;
    lidLeft_ = 0.3f;
}

void TableMgr::Update() {
    if (!lidOpen_) return;
    lidLeft_ -= engine::Time::deltaTime();
    if (lidLeft_ > 0) return;
    lidOpen_ = false;
    if (auto* icon = discardIcon.Get()) icon->SetSprite(closeSprite);
}

void TableMgr::Start() {
    EventMgr::AddEventListener(EventType::SHOW_DISCARD_ANIM, this, &TableMgr::ShowDiscardAnim);
    listening_ = true;
    if (auto* icon = discardIcon.Get()) icon->SetSprite(closeSprite);
}

void TableMgr::OnDestroy() {
    if (listening_) EventMgr::RemoveEventListener(EventType::SHOW_DISCARD_ANIM, this, &TableMgr::ShowDiscardAnim);
    listening_ = false;
}
