/*
 * Runs the three daily task slots: draws tasks from the config, counts progress and tells when a
 * target is reached. The record stores only indices into the config's lists, and every lookup is
 * bounds-checked, so an index of -1 or one past the list reads as no task. Slots are worked
 * through in order, and a slot gives way to the next when its reward is claimed, not when its
 * target is reached. Overloads without a config fetch the running game's config and, where needed,
 * its progress, then call the explicit ones.
 */
#include "state/save/TaskData.h"

#include <memory>

#include "engine/serialization/NrbfFields.h"
#include "state/GameContext.h"
#include "state/save/RecordRandom.h"

using namespace engine::serialization;

TypeSpec TaskData::NrbfType(std::string_view library) {
    return TypeSpec::Class("TaskData", library);
}

// The three tasks are saved as positions in the config lists, so reordering those lists changes
// which tasks an existing save points to.
Value TaskData::ToNrbf(std::string_view library) const {
    return ClassBuilder("TaskData", library)
        .Field("lastTime", lastTime)
        .Field("showDialog", showDialog)
        .Field("eventTask", eventTask)
        .Field("boostTask", boostTask)
        .Field("resTask", resTask)
        .Array("rewardChecks", rewardChecks)
        .Array("currents", currents)
        .Build();
}

std::optional<TaskData> TaskData::FromNrbf(const Value& value, std::string* error) {
    TaskData r;
    ClassReader reader(value, "TaskData");
    reader.Field("lastTime", r.lastTime)
        .Field("showDialog", r.showDialog)
        .Field("eventTask", r.eventTask)
        .Field("boostTask", r.boostTask)
        .Field("resTask", r.resTask)
        .Array("rewardChecks", r.rewardChecks)
        .Array("currents", r.currents);
    // Only names, class and types are judged here; list lengths and task indices are not, which is
    // why the accessors below check them on each use.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

namespace {

// Gives a pointer into the config's own list, so it is valid only as long as that config lives and
// its list is unchanged.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

// A uniform draw among the indices of `list` that pass `qualifies`; -1 when none does.
template <class T, class Pred>
int DrawIndex(const std::vector<T>& list, Pred qualifies) {
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (qualifies(list[static_cast<size_t>(i)], i)) pool.push_back(i);
    // Must precede the draw: an empty pool would ask for a range of 0 to -1.
    if (pool.empty()) return -1;
    // The draw picks a place in the pool, which is then mapped back to the list index. With pool
    // {0, 2}, drawing 1 returns 2.
    return pool[static_cast<size_t>(RecordRandom::Range(0, static_cast<int>(pool.size()) - 1))];
}

// The config for the overloads that read the running game; empty when it is missing.
std::shared_ptr<const TaskConfig> RunningConfig() {
    // Never returns null, so callers may dereference the result directly. The temporary pointer
    // lasts until the end of the calling statement and keeps the config alive for the whole call.
    auto config = GameContext::Current().TaskConfig();
    return config ? config : std::make_shared<const TaskConfig>();
}

}  // namespace

TaskData::DrawContext TaskData::RunningContext() {
    const GameContext game = GameContext::Current();
    // Filled by position: the progress level first, then the restaurant index.
    return {game.GameProgressLevel(), game.CurrentResIndex()};
}

bool TaskData::IsClaimed(int slot) const {
    // The tests run left to right, so the list is touched only when it exists and the slot lies
    // inside it.
    return rewardChecks && slot >= 0 && static_cast<size_t>(slot) < rewardChecks->size() &&
           (*rewardChecks)[static_cast<size_t>(slot)];
}

int TaskData::Progress(int slot) const {
    return currents && slot >= 0 && static_cast<size_t>(slot) < currents->size()
               ? (*currents)[static_cast<size_t>(slot)]
               : 0;
}

int TaskData::GetCurrentIndex() const {
    for (int s = 0; s < kSlots; ++s)
        if (!IsClaimed(s)) return s;
    return -1;
}

// In this return type EventTask is the config struct, but inside the class the same name means
// this method. That is why code in method bodies writes ::EventTask, and likewise for the other
// two kinds.
const EventTask* TaskData::EventTask(const TaskConfig& config) const {
    return At(config.eventTasks, eventTask);
}
const BoostTask* TaskData::BoostTask(const TaskConfig& config) const {
    return At(config.boostTasks, boostTask);
}
const ResTask* TaskData::ResTask(const TaskConfig& config) const {
    return At(config.resTasks, resTask);
}

// Returns the common base, so targets can be compared without knowing the kind of task. The slot
// numbers are also the positions in rewardChecks and currents.
const TaskBase* TaskData::Task(const TaskConfig& config, int slot) const {
    switch (slot) {
        case 0:
            return EventTask(config);
        case 1:
            return BoostTask(config);
        case 2:
            return ResTask(config);
        default:
            return nullptr;
    }
}

bool TaskData::IsCurrentComplete(const TaskConfig& config) const {
    for (int s = 0; s < kSlots; ++s) {
        const TaskBase* task = Task(config, s);
        // Looks at all unclaimed slots, not just the first. Reaching the target exactly is enough:
        // 5 of 5 is complete. A slot without a task never is.
        if (!IsClaimed(s) && task && Progress(s) >= task->target) return true;
    }
    return false;
}

bool TaskData::IsCurrentComplete() const {
    return IsCurrentComplete(*RunningConfig());
}

bool TaskData::IsNewDay(const TaskConfig& config, DrawContext context) {
    // Compares days, so a clock set back gives a negative number and draws nothing.
    if (engine::DateTime::DaysBetween(lastTime, RecordClock::Now()) >= 1) {
        showDialog = true;
        // Moves the mark to today, so further calls on the same day keep the drawn tasks and their
        // progress.
        lastTime = RecordClock::Today();
        RefreshTask(config, context);
    } else if (eventTask == -1) {
        // Reached by a new record, whose lastTime is already today and would otherwise wait a day
        // for its first tasks.
        RefreshTask(config, context);
    }
    // This is the stored flag, not the outcome of this call: it stays true on later calls until a
    // caller clears it.
    return showDialog;
}

bool TaskData::IsNewDay() {
    return IsNewDay(*RunningConfig(), RunningContext());
}

void TaskData::RefreshTask(const TaskConfig& config, DrawContext context) {
    eventTask = DrawIndex(config.eventTasks, [](const auto&, int) { return true; });
    // The bound is inclusive: at progress level 4 a task unlocked at 4 can be drawn, one at 5
    // cannot. If none qualifies, the index becomes -1.
    boostTask = DrawIndex(config.boostTasks,
                          [&](const ::BoostTask& t, int) { return t.unlockLevel <= context.progressLevel; });
    resTask =
        DrawIndex(config.resTasks, [&](const ::ResTask& t, int) { return t.resIndex <= context.currentRes; });
    // Fresh lists replace the old ones whole, which also repairs lists that were absent or too
    // short in a loaded file.
    rewardChecks = std::vector<bool>(kSlots, false);
    currents = std::vector<int32_t>(kSlots, 0);
}

void TaskData::RefreshTask() {
    RefreshTask(*RunningConfig(), RunningContext());
}

void TaskData::RefreshTask(int slot, const TaskConfig& config, DrawContext context) {
    int* current = nullptr;
    int drawn = -1;
    switch (slot) {
        case 0:
            current = &eventTask;
            // Leaves out the present task by index: with three tasks and eventTask at 1, the draw
            // is between 0 and 2. Event tasks have no unlock condition, so the context plays no
            // part.
            drawn = DrawIndex(config.eventTasks, [&](const auto&, int i) { return i != eventTask; });
            break;
        case 1:
            current = &boostTask;
            drawn = DrawIndex(config.boostTasks, [&](const ::BoostTask& t, int i) {
                return i != boostTask && t.unlockLevel <= context.progressLevel;
            });
            break;
        case 2:
            current = &resTask;
            drawn = DrawIndex(config.resTasks, [&](const ::ResTask& t, int i) {
                return i != resTask && t.resIndex <= context.currentRes;
            });
            break;
        default:
            return;
    }
    // Leaves before anything is written, so a failed swap costs the player neither task nor
    // progress.
    if (drawn < 0) return;
    *current = drawn;
    // An absent or short list is first created and grown with zeros, so the write below stays in
    // bounds. The slot's claim flag is left as it was.
    if (!currents) currents.emplace();
    if (currents->size() < static_cast<size_t>(kSlots)) currents->resize(kSlots, 0);
    (*currents)[static_cast<size_t>(slot)] = 0;
}

void TaskData::RefreshTask(int slot) {
    RefreshTask(slot, *RunningConfig(), RunningContext());
}

namespace {

// Shared by the three Add methods, which decide only whether the event fits their task. Progress
// is not capped at the target: with 5 of 5 reached but unclaimed, another event makes it 6, and
// the next slot still gets nothing.
bool Count(TaskData& tasks, int slot, bool matches, int n) {
    if (!matches || tasks.GetCurrentIndex() != slot) return false;
    if (!tasks.currents) tasks.currents.emplace();
    if (tasks.currents->size() < static_cast<size_t>(TaskData::kSlots))
        tasks.currents->resize(TaskData::kSlots, 0);
    (*tasks.currents)[static_cast<size_t>(slot)] += n;
    return true;
}

}  // namespace

bool TaskData::AddEventProgress(const TaskConfig& config, TaskType type, int n) {
    const ::EventTask* task = EventTask(config);
    // The null test comes first, so an undrawn slot simply counts nothing.
    return Count(*this, 0, task && task->type == type, n);
}

bool TaskData::AddBoostProgress(const TaskConfig& config, BoostType type, int n) {
    const ::BoostTask* task = BoostTask(config);
    return Count(*this, 1, task && task->type == type, n);
}

bool TaskData::AddResProgress(const TaskConfig& config, int res, int n) {
    const ::ResTask* task = ResTask(config);
    return Count(*this, 2, task && task->resIndex == res, n);
}
