/*
 * Lets a single drink machine act on the whole line it belongs to. GroupOf climbs from the machine
 * to its parent's MechineMgr, UsableCount reads the line's entry for the machine's level, and
 * SetPicture and Place use these to change the group's image and the machines' positions. Without
 * a group SetPicture logs an error, while Place quietly does nothing.
 */
#include "level/foods/DrinkGroupLayout.h"

#include <string>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/MechineMgr.h"

MechineMgr* DrinkGroupLayout::GroupOf(const DrinkMechine* mechine) {
    if (!mechine || !mechine->gameObject()) return nullptr;
    engine::GameObject* parent = mechine->gameObject()->parent();
    return parent ? parent->GetComponent<MechineMgr>() : nullptr;
}

int DrinkGroupLayout::UsableCount(const DrinkMechine* mechine) {
    const MechineMgr* group = GroupOf(mechine);
    // A group found means mechine is not null, so it can be read below. An empty levelUpInfo has
    // to leave here, because the clamp would otherwise end at index -1.
    if (!group || !group->_mechineInfo || group->_mechineInfo->levelUpInfo.empty()) return -1;
    const auto& levels = group->_mechineInfo->levelUpInfo;
    int level = mechine->MechineIndex;
    // The group clamps a level beyond its entries the same way.
    if (level < 0) level = 0;
    // With three entries, a level of 5 reads entry 2.
    if (level >= int(levels.size())) level = int(levels.size()) - 1;
    return levels[size_t(level)].count;
}

void DrinkGroupLayout::SetPicture(const DrinkMechine* mechine, const elementlook::Sprites& sprites,
                                  bool nativeSize) {
    MechineMgr* group = GroupOf(mechine);
    if (!group) {
        engine::Log::Error("drink machine '" +
                           (mechine ? mechine->gameObject()->GetPath() : std::string("?")) +
                           "' has no machine group on its parent");
        return;
    }
    elementlook::SetSprite(group->gameObject()->GetComponent<engine::Image>(),
                           elementlook::At(sprites, mechine->MechineIndex), nativeSize);
}

void DrinkGroupLayout::Place(const DrinkMechine* mechine, const Positions& positions) {
    MechineMgr* group = GroupOf(mechine);
    const int count = UsableCount(mechine);
    if (!group || count < 0) return;
    const auto& machines = group->_mechines;
    auto put = [&](size_t index, engine::Vector2 pos) {
        // A group of fewer than three machines is a template fault: place what is there.
        if (index < machines.size() && machines[index])
            if (auto* rt = machines[index]->rectTransform()) rt->anchoredPosition = pos;
    };
    // Machines fill from index 2 downwards, so a count of 2 places indices 2 and 1 and leaves
    // index 0 where it was.
    if (count == 1) {
        put(2, positions.one);
    } else if (count == 2) {
        put(2, positions.two[0]);
        put(1, positions.two[1]);
    } else {
        put(2, positions.three[0]);
        put(1, positions.three[1]);
        put(0, positions.three[2]);
    }
}
