#pragma once
#include <string>
#include <vector>

struct LevelConfig;
struct MapConfig;
struct RestaurantData;

// What a restaurant's level list shows, worked out from its configuration, its saved record and
// the keys collected. Kept apart from the cells so the rules can be checked without a screen.
namespace LevelList {

enum class Look { Locked, Current, Unlock, Box };
enum class End { LastLevel, KeyBox, RestaurantBox };

struct Cell {
    Look look = Look::Locked;
    int position = -1;  // level position; -1 for the box cell
    int number = 0;     // configured number + 1
    int stars = -1;     // picture of levelStars (0..2 stars, 3 repeat); -1 none
    bool showKey = false;
};

struct Plan {
    std::vector<Cell> cells;  // cell i sits in row i / 3, column i % 3
    End end = End::LastLevel;
    int currLockedBox = 0;  // the key box the list stopped at; 0 past the key boxes
    int boxCurrent = 0, boxTotal = 0;

    bool EndsAtBox() const { return end != End::LastLevel; }
    // Enough keys: the box opens by itself.
    bool BoxFull() const { return EndsAtBox() && boxCurrent >= boxTotal; }
    int Rows() const { return static_cast<int>((cells.size() + 2) / 3); }
};

// Appends the record entries the list reaches (tier counters, box records).
Plan Build(const MapConfig& config, RestaurantData& record, int keyCount);

// The picture of a played level's stars: the repeat picture for a finished repeat level.
int StarPicture(int tiersWon, bool isRepeat);
// A key is still to be won: only the first tier that pays one counts.
bool ShowsKey(const LevelConfig& level, int tiersWon);
// "07" up to 9, then the plain number.
std::string NumberText(int number);

// The level the player should play next.
struct Choice {
    int position = -1;   // -1: nothing to select
    int scrollRow = -1;  // -1: do not scroll
};
Choice Find(const MapConfig& config, RestaurantData& record, int keyCount, int target);

// The vertical scroll position (1 top, 0 bottom) that brings a row's centre to the middle of the
// view: y the row's depth from the content top, c the content height, v half the view height.
float ScrollPosition(float y, float c, float v);

}  // namespace LevelList
