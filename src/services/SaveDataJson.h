#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"

// The JSON form of the saved records, for the cloud copy: one member per field, named as the
// field; nested records as objects, lists and arrays as arrays, dictionaries as arrays of
// {"Key", "Value"} (their keys need not be valid member names), dates as ISO 8601 local texts
// ("2026-06-01T10:00:00.0000000"), time spans as ISO 8601 durations ("PT90S"), absent records as
// null. It goes through the records' own typed form, so it needs no code per record.
//
// Reading is strict: every value must have its field's type and range (no numbers as texts, no
// fractions as whole numbers, no out-of-range dates), lists stay within kMaxListLength, and a
// nested record of an unknown class is refused. Members missing from the JSON keep a new
// record's values; members the record does not know are ignored.
class SaveDataJson {
public:
    static constexpr size_t kMaxListLength = 10000;
    static constexpr size_t kMaxTextLength = 4096;

    template <class T>
    static nlohmann::json Write(const T& record) {
        return FromValue(record.ToNrbf());
    }
    template <class T>
    static std::optional<T> Read(const nlohmann::json& j, std::string* error = nullptr) {
        std::string why;
        std::optional<engine::serialization::Value> v =
            ToValue(j, T::NrbfType(engine::serialization::kDefaultLibrary), &why);
        std::optional<T> r;
        if (v) r = T::FromNrbf(*v, &why);
        if (!r && error) *error = why;
        return r;
    }

    static nlohmann::json FromValue(const engine::serialization::Value& v);
    // The value of a declared type; nothing (and the reason with its JSON path) when the JSON does
    // not fit it.
    static std::optional<engine::serialization::Value> ToValue(const nlohmann::json& j,
                                                               const engine::serialization::TypeSpec& type,
                                                               std::string* error = nullptr);

    static std::string FormatDate(engine::DateTime d);
    // "yyyy-MM-ddTHH:mm:ss" with up to seven fraction digits; no zone (the records' dates are local).
    static std::optional<engine::DateTime> ParseDate(std::string_view text);
    static std::string FormatDuration(engine::serialization::TimeSpanValue t);
    // "[-]P[nD][T[nH][nM][n[.f]S]]".
    static std::optional<engine::serialization::TimeSpanValue> ParseDuration(std::string_view text);

    // The record classes nested in the saved records, by class name: a new record's typed form,
    // used for members missing from the JSON and for records that were absent before.
    using Factory = std::function<engine::serialization::Value()>;
    static const std::map<std::string, Factory, std::less<>>& Classes();
};
