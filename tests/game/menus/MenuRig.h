/*
 * Counts how often the menus ask, through the event manager, for the top bars to be hidden or set
 * back to their default.
 */
#pragma once
// The map screen rig, counting the top-bar requests the menus raise.
#include <vector>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "game/menus/MapScreenRig.h"

class MenuRig : public MapScreenRig {
public:
    MenuRig() {
        EventMgr::AddEventListener(EventType::TOP_HIDE_ALL, hideAll);
        EventMgr::AddEventListener(EventType::TOP_SHOW_DEFAULT, showDefault);
    }
    // The callbacks capture this rig, so they are taken off the event manager before the members
    // they belong to are destroyed.
    ~MenuRig() override {
        EventMgr::RemoveEventListener(EventType::TOP_HIDE_ALL, hideAll);
        EventMgr::RemoveEventListener(EventType::TOP_SHOW_DEFAULT, showDefault);
    }

    int hidden = 0;
    int defaults = 0;
    CallBack<> hideAll{static_cast<engine::Object*>(nullptr), "MenuRig.hideAll", [this] { ++hidden; }};
    CallBack<> showDefault{static_cast<engine::Object*>(nullptr), "MenuRig.showDefault",
                           [this] { ++defaults; }};
};
