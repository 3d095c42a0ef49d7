#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/config/TaskConfig.h"
#include "state/save/RecordClock.h"

// The daily tasks.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct TaskData {
    // Slot 0 the event task, 1 the boost task, 2 the restaurant task; done in this order.
    static constexpr int kSlots = 3;

    engine::DateTime lastTime = RecordClock::Today();
    bool showDialog = true;
    int32_t eventTask = -1;
    int32_t boostTask = -1;
    int32_t resTask = -1;
    // A new record has its three slots; files written before may hold none, which the rules read
    // as unclaimed and 0 and fill in when they write.
    std::optional<std::vector<bool>> rewardChecks = std::vector<bool>(kSlots, false);
    std::optional<std::vector<int32_t>> currents = std::vector<int32_t>(kSlots, 0);

    // What a draw may choose from: boost tasks unlocked at the progress level, restaurant tasks
    // up to the current restaurant (counted within the current map).
    struct DrawContext {
        int progressLevel = 0;
        int currentRes = 0;
    };
    // The running game's.
    static DrawContext RunningContext();

    // The first slot whose reward is not claimed; -1 when all three are.
    int GetCurrentIndex() const;
    bool IsClaimed(int slot) const;
    int Progress(int slot) const;
    // The configured task of a slot; null while none is drawn (or the index is not configured).
    const ::EventTask* EventTask(const TaskConfig& config) const;
    const ::BoostTask* BoostTask(const TaskConfig& config) const;
    const ::ResTask* ResTask(const TaskConfig& config) const;
    const TaskBase* Task(const TaskConfig& config, int slot) const;
    // Some unclaimed slot has reached its task's target.
    bool IsCurrentComplete(const TaskConfig& config) const;
    bool IsCurrentComplete() const;

    // On a new calendar day (never when the clock was set back) draws the day's tasks and asks
    // for the popup; also draws when nothing was drawn yet. Returns showDialog.
    bool IsNewDay(const TaskConfig& config, DrawContext context);
    bool IsNewDay();
    // Draws all three tasks anew; claims and progress start over.
    void RefreshTask(const TaskConfig& config, DrawContext context);
    void RefreshTask();
    // Swaps one slot's task for another one that qualifies and restarts its progress; keeps the
    // task (and its progress) when no other qualifies. Other slot numbers change nothing.
    void RefreshTask(int slot, const TaskConfig& config, DrawContext context);
    void RefreshTask(int slot);

    // Progress goes only into the current slot, and only when its task is of the kind that
    // happened; true when it counted.
    bool AddEventProgress(const TaskConfig& config, TaskType type, int n = 1);
    bool AddBoostProgress(const TaskConfig& config, BoostType type, int n = 1);
    bool AddResProgress(const TaskConfig& config, int res, int n = 1);

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<TaskData> FromNrbf(const engine::serialization::Value& value,
                                            std::string* error = nullptr);

    bool operator==(const TaskData&) const = default;
};
