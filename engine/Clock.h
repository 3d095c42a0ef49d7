#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A local calendar date and time; ticks are 100 ns since 0001-01-01 00:00, as the saved records
// store dates.
struct DateTime {
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void ToCivil(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 = Sunday
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    DateTime AddSeconds(double s) const { return {ticks + static_cast<int64_t>(s * kTicksPerSecond)}; }
    DateTime AddDays(int64_t d) const { return {ticks + d * kTicksPerDay}; }
    double TotalSecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }
    // Whole calendar days from a's date to b's date.
    static int64_t DaysBetween(DateTime a, DateTime b) {
        return (b.Date().ticks - a.Date().ticks) / kTicksPerDay;
    }
    std::string ToString() const;  // "yyyy-MM-dd HH:mm:ss"
    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;
};

// The device clock the game's day and offer timers read. Replaceable by tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    DateTime Today() const { return Now().Date(); }
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime::FromCivil(2026, 6, 1, 10, 0, 0)) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void AdvanceSeconds(double s) { now_ = now_.AddSeconds(s); }
    void AdvanceDays(int64_t d) { now_ = now_.AddDays(d); }

private:
    DateTime now_;
};

struct TimeState;

// The device clock of a driven run (a script): the system clock in a window; headless, a start
// time moved on by the frames' own time, so unthrottled frames see the hours they play and a
// seeded run repeats. The script moves it on or sets it.
class DrivenClock final : public Clock {
public:
    // frames == nullptr: follow the system clock.
    DrivenClock(const TimeState* frames, DateTime start) : frames_(frames), start_(start) {}
    DateTime Now() const override;
    void AdvanceSeconds(double s) { offsetTicks_ += static_cast<int64_t>(s * DateTime::kTicksPerSecond); }
    void Set(DateTime t) { offsetTicks_ += t.ticks - Now().ticks; }

private:
    const TimeState* frames_;
    DateTime start_;
    int64_t offsetTicks_ = 0;
};

}  // namespace engine
