/*
 * Holds the shared table of listener lists by event type, and words the warnings for mismatched
 * listener types. Those go through DebugMgr, which raises an event of its own, so a warning can
 * re-enter the bus.
 */
#include "MyFramework/EventMgr.h"

#include "MyFramework/DebugMgr.h"

EventMgr::Table& EventMgr::_evenDic() {
    // Never destroyed: a listener set in a static may be torn down after it at exit.
    static Table* table = new Table;
    return *table;
}

bool EventMgr::HasEntry(EventType e) {
    return _evenDic().count(e) > 0;
}

size_t EventMgr::ListenerCount(EventType e) {
    // Looking up with find keeps a mere query from creating an entry.
    auto it = _evenDic().find(e);
    return it == _evenDic().end() ? 0 : it->second->Size();
}

void EventMgr::Clear() {
    _evenDic().clear();
}

// Drops the entry once its list is empty, so HasEntry turns false; references to that list must
// not be used afterwards.
void EventMgr::OnListenerMoved(EventType e) {
    auto& table = _evenDic();
    auto it = table.find(e);
    if (it != table.end() && it->second->Size() == 0) table.erase(it);
}

void EventMgr::WarnAdd(EventType e, const std::string& registered, const std::string& adding) {
    DebugMgr::LogWarning("尝试为事件" + EventTypeName(e) + "添加不同类型的委托，当前事件所对应的委托是" +
                         registered + "，要添加的委托类型为" + adding);
}

void EventMgr::WarnRemove(EventType e, const std::string& registered, const std::string& removing) {
    DebugMgr::LogWarning("移除事件" + EventTypeName(e) + "错误，当前委托类型为" + registered +
                         "， 要移除的事件类型为" + removing);
}

void EventMgr::WarnTrigger(EventType e) {
    DebugMgr::LogWarning("广播事件错误：事件" + EventTypeName(e) + "对应委托具有不同的类型");
}
