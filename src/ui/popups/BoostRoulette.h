#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "state/BoostInfo.h"
#include "state/BoostType.h"
#include "state/config/RewardTable.h"
#include "state/config/RewardType.h"
#include "state/save/BoostData.h"
#include "ui/menus/BoostItem.h"

namespace engine {
class Random;
class SkeletonGraphic;
}  // namespace engine
class PopupBase;

// The five pre-level boosts as the popups holding boost cells (play, pause, replay) see them.
struct BoostCellRule {
    BoostType type;
    engine::Ref<BoostItem> BoostItems::*cell;
    int32_t BoostData::*count;  // the saved count
    bool BoostInfo::*flag;      // the flag in a level's boosts
    RewardType reward;          // the reward kind that counts the cell up
    int unlockLevel;            // the first progress level with the cell unlocked
};

// The boost-cell unlock rule and the helpers every cell holder needs.
//
//   BoostCells::Fill(_boostItems, values.GetCurrentLevel(), owned, &selectedBoosts);
//   BoostInfo chosen = BoostCells::Chosen(_boostItems);
namespace BoostCells {

// Ultra cooker, double price, instant cook, combo twist, auto-feed: the order of BoostInfo, of the
// advertisement-boost index and of the charging when a paused level continues. Unlocked from
// progress level 11, 36, 26, 32 and 40.
const std::array<BoostCellRule, 5>& Rules();
const BoostCellRule* RuleFor(BoostType type);     // null for the cake and the second chances
const BoostCellRule* RuleFor(RewardType reward);  // null for any other kind

bool IsUnlocked(BoostType type, int progressLevel);
BoostItem* Cell(const BoostItems& cells, const BoostCellRule& rule);

// Locks the cells below their level; the others are counted with their saved counts (shown off)
// and, when `chosen` is given, switched to its flags.
void Fill(const BoostItems& cells, int progressLevel, const BoostData& owned,
          const BoostInfo* chosen = nullptr);

// What the cells have switched on; a missing cell is off.
BoostInfo Chosen(const BoostItems& cells);

// Counts the cells of the boost kinds in `rewards` up to their saved counts (locked cells ignore it).
void CountUp(const BoostItems& cells, const RewardTable& rewards, const BoostData& owned);

}  // namespace BoostCells

// The advertisement-boost roulette: after a watched advertisement a drum spins and draws one of
// the first four boosts (never the auto-feed) to run free as the level's timed boost.
//
//   BoostRoulette::Spin(*this, boostAnim.Get(), {"ad_boost_play", 2.0f}, [self](int drawn) {
//       BoostInfo boosts = BoostRoulette::WithDrawnOff(BoostCells::Chosen(self->_boostItems), drawn);
//       GameManager::Instance().EnterGame(res, level, part, boosts, drawn);
//   });
class BoostRoulette {
public:
    // Drawn indices are 0..kDrawCount-1, the advertisement-boost index: 0 ultra cooker, 1 double
    // price, 2 instant cook, 3 combo twister.
    static constexpr int kDrawCount = 4;
    static constexpr float kStopDelay = 1.3f;   // drum spinning before it stops on the boost
    static constexpr float kEnterDelay = 1.5f;  // the stopped drum shown before entering
    static constexpr float kMoveSeconds = 0.8f;

    struct Options {
        std::string analyticsKey;  // "ad_boost_play" or "ad_boost_replay"
        float drumScale = 2;       // the drum grows to this at the centre
    };

    static int Draw(engine::Random& random);
    // The drum's clip stopping on a drawn boost; empty for an index out of range.
    static const char* StopClip(int drawn);
    static BoostType TypeOf(int drawn);
    // The chosen boosts with the drawn one switched off: it runs as the advertisement boost and is
    // not taken from the saved counts.
    static BoostInfo WithDrawnOff(BoostInfo chosen, int drawn);

    // Runs the roulette on `popup`: the waiting overlay closes, the draw is reported with the
    // progress level and tier, the popup's mask blocks input, the drum moves under the mask to the
    // centre while it grows and spins ("change2"), stops on the drawn boost after kStopDelay and
    // `enter(drawn)` runs kEnterDelay later. Everything is owned by the popup: destroyed first,
    // nothing more happens. A missing drum only skips the animation.
    static void Spin(PopupBase& popup, engine::SkeletonGraphic* drum, const Options& options,
                     std::function<void(int drawn)> enter);
};
