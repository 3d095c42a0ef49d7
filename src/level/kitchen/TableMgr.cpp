/*
 * Drives the table's machine groups and the trash-can lid. Init collects the groups and must come
 * before StartGame, which walks the same list. The lid opens on SHOW_DISCARD_ANIM and closes by a
 * delayed callback, with lidOpen_ kept in step with the sprite.
 */
#include "level/kitchen/TableMgr.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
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
    // Without an icon the flag stays false, since nothing would be shown as open.
    if (!icon) return;
    // A second throw-away restarts the sequence: the lid stays open 0.3 s after the last one.
    anim.Kill();
    icon->SetSprite(openSprite);
    lidOpen_ = true;
    engine::Ref<TableMgr> self(this);
    anim = engine::tween::Sequence()
               .AppendInterval(0.3f)
               .AppendCallback([self] {
                   TableMgr* t = self.Get();
                   // The table may be gone when the delay ends, so the callback checks its Ref
                   // first.
                   if (!t) return;
                   t->lidOpen_ = false;
                   if (auto* i = t->discardIcon.Get()) i->SetSprite(t->closeSprite);
               })
               .SetTarget(icon->gameObject());
}

void TableMgr::Start() {
    subs_.Listen(EventType::SHOW_DISCARD_ANIM, this, &TableMgr::ShowDiscardAnim);
    if (auto* icon = discardIcon.Get()) icon->SetSprite(closeSprite);
}

void TableMgr::OnDestroy() {
    anim.Kill();
}
