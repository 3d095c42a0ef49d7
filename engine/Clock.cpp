/*
 * Turns calendar dates into 100 ns ticks and back, and supplies the current local time in that
 * form. FromCivil and ToCivil rest on a pair of inverse day-count functions, and the year, month,
 * day and text accessors go through ToCivil. Of the clocks, one reads the system's local time and
 * the other adds an adjustable offset to frame time or to the system clock.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/Time.h"

namespace engine {
namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kEpochDays = 719162;

// Howard Hinnant's civil-date algorithms.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counting years from March puts the leap day last, so one formula covers the month lengths.
    // 1970-01-01 becomes day 306 of year 1969, and the result is 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Shifting negative values first makes the division round down, which keeps doe within
    // 0..146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
    return {days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond};
}

void DateTime::ToCivil(int& year, int& month, int& day, int& hour, int& minute, int& second) const {
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = (ticks % kTicksPerDay) / kTicksPerSecond;
    CivilFromDays(days - kEpochDays, year, month, day);
    hour = static_cast<int>(rest / 3600);
    minute = static_cast<int>(rest / 60 % 60);
    second = static_cast<int>(rest % 60);
}

int DateTime::Year() const {
    int y, m, d, h, mi, s;
    ToCivil(y, m, d, h, mi, s);
    return y;
}
int DateTime::Month() const {
    int y, m, d, h, mi, s;
    ToCivil(y, m, d, h, mi, s);
    return m;
}
int DateTime::Day() const {
    int y, m, d, h, mi, s;
    ToCivil(y, m, d, h, mi, s);
    return d;
}
int DateTime::DayOfYear() const {
    return static_cast<int>(DaysBetween(FromCivil(Year(), 1, 1), *this)) + 1;
}
// Day 0 gives 1, a Monday; 1970-01-01 is day 719162, and 719163 % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks / kTicksPerDay + 1) % 7);
}

std::string DateTime::ToString() const {
    int y, m, d, h, mi, s;
    ToCivil(y, m, d, h, mi, s);
    // Room for six ints at their widest (11 characters), five separators and the end: the compiler
    // cannot bound the fields by the calendar, so the buffer must not rely on it either.
    char buf[6 * 11 + 5 + 1];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, h, mi, s);
    return buf;
}

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t tt = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&tt, &local);
    // The broken-down time stops at whole seconds, so the microseconds come from the same reading
    // and are added back below, ten ticks to each.
    auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    DateTime t = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, local.tm_sec);
    t.ticks += sub * 10;
    return t;
}

// Set adds the gap between its target and this result to offsetTicks_, so time runs on from the
// new point. Frame time of 1,500,000 us adds 15,000,000 ticks, or 1.5 s.
DateTime DrivenClock::Now() const {
    const DateTime base =
        frames_ ? DateTime{start_.ticks + frames_->unscaledTimeUs * 10} : SystemClock().Now();
    return {base.ticks + offsetTicks_};
}

}  // namespace engine
