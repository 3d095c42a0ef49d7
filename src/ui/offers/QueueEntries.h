#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace engine {
class GameObject;
}

// One visit of the map screen as the popup queue's entries see it: the progress level and its
// tier, and the two flags of the panel the entries read and set.
struct QueueVisit {
    int level = 0;
    int part = 0;
    bool& isShowedDaily;
    bool& isShowLevelUp;
};

// What a due entry asks the map screen to open.
struct QueueOpen {
    // A side button the entry's completion reveals before the queue goes on.
    enum class Reveal { None, Newcommer, SpecialGift };

    std::string popup;                               // template name in "prefabs/popups"
    std::function<void(engine::GameObject*)> setup;  // on the created popup, before it starts
    Reveal reveal = Reveal::None;
    bool ownSetter = false;  // the continuation goes through the popup's registered SetComplete
    bool bankGuide = false;  // the piggy-bank tutorial instead of a plain popup
};

// An entry check: decides from the records whether its popup is due, and makes the record changes
// that go with opening it. Nothing when not due (the queue goes on at once).
struct QueueEntry {
    const char* name;
    std::optional<QueueOpen> (*check)(QueueVisit& visit);
};

// The 21 entries in queue order.
std::span<const QueueEntry> QueueEntries();
// An entry by name ("ShowBank"), for tests; null when there is none.
const QueueEntry* FindQueueEntry(const std::string& name);

// The piggy-bank record as the bank's screens read it: a stage past the table is read as a new
// record's stage, with a warning. Null without a record.
struct BankData;
BankData* CheckedBank();
