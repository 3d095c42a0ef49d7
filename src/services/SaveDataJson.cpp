/*
 * Turns typed save values into JSON and back, along with the date and duration texts used inside
 * them. Writing is one recursive visit over the value's variant, while reading is driven by the
 * declared TypeSpec, so the JSON never decides what type comes out. On the way in, Reader recurses
 * through Read, which hands each kind to Primitive, Text, Items, Record or Collection and gives up
 * at the first mismatch. The table in Classes() feeds both the prototypes that Record fills and
 * the element types that Collection can match.
 */
#include "services/SaveDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/assets/JsonReader.h"
#include "engine/serialization/NrbfCollections.h"
#include "state/save/AccountData.h"
#include "state/save/GameProgressData.h"
#include "state/save/GiftData.h"
#include "state/save/TimeData.h"

using engine::serialization::ArrayPtr;
using engine::serialization::BinaryType;
using engine::serialization::ClassPtr;
using engine::serialization::PrimitiveType;
using engine::serialization::TypeSpec;
using engine::serialization::Value;
using nlohmann::json;
namespace ser = engine::serialization;

namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[";

template <class T>
void Add(std::map<std::string, SaveDataJson::Factory, std::less<>>& m) {
    m.emplace(T::NrbfType(ser::kDefaultLibrary).className.str(), [] { return T{}.ToNrbf(); });
}

// Element types lists, arrays and dictionaries of the records are made of.
std::vector<TypeSpec> ElementTypes() {
    std::vector<TypeSpec> out = {
        TypeSpec::Primitive(PrimitiveType::Boolean), TypeSpec::Primitive(PrimitiveType::Int32),
        TypeSpec::Primitive(PrimitiveType::Int64),   TypeSpec::Primitive(PrimitiveType::Single),
        TypeSpec::Primitive(PrimitiveType::Double),  TypeSpec::String()};
    // Taken from Classes(), so a list or dictionary of a record works only once that record is in
    // the table. With 30 distinct class names the result holds 36 types.
    for (const auto& [name, factory] : SaveDataJson::Classes()) out.push_back(TypeSpec::Class(name));
    return out;
}

// State of one ToValue call. In its methods std::nullopt means failure, whereas an engaged
// optional holding an empty Value means a JSON null was accepted, so the two must not be merged.
struct Reader {
    std::string error;
    engine::JsonPath path;

    // Builds the message at once, because the Steps that make up the path are unwound as the
    // callers return. The nullopt_t result lets methods return it whatever their optional holds.
    std::nullopt_t Fail(const std::string& why) {
        error = path.Message(why);
        return std::nullopt;
    }

    // Must be a named local that lives as long as the nested read; an unnamed temporary would end
    // before the read starts and leave its name out of the path.
    struct Step : engine::JsonPath::Scope {
        Step(Reader& reader, std::string s) : engine::JsonPath::Scope(reader.path, std::move(s)) {}
    };

    template <class I>
    std::optional<Value> Integer(const json& j) {
        if (!j.is_number_integer()) return Fail("expected a whole number, got " + j.dump());
        // The library keeps parsed non-negative numbers as unsigned and negative ones as signed,
        // but a json built in code from a signed int stays signed even at 5, so both branches
        // check the upper bound. For int8_t, 200 exceeds 127 and fails here.
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return Fail("number out of range");
            return Value{static_cast<I>(u)};
        }
        const auto s = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            // Negatives must go first: cast to uint64_t, -1 would become a huge positive number
            // and, for a uint64_t field, pass the next test.
            if (s < 0) return Fail("number out of range");
            if (static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                return Fail("number out of range");
        } else {
            if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                s > static_cast<int64_t>(std::numeric_limits<I>::max()))
                return Fail("number out of range");
        }
        return Value{static_cast<I>(s)};
    }

    std::optional<Value> Primitive(const json& j, PrimitiveType p) {
        switch (p) {
            case PrimitiveType::Boolean:
                if (!j.is_boolean()) return Fail("expected true or false, got " + j.dump());
                return Value{j.get<bool>()};
            case PrimitiveType::Byte:
                return Integer<uint8_t>(j);
            case PrimitiveType::SByte:
                return Integer<int8_t>(j);
            case PrimitiveType::Int16:
                return Integer<int16_t>(j);
            case PrimitiveType::UInt16:
                return Integer<uint16_t>(j);
            case PrimitiveType::Int32:
                return Integer<int32_t>(j);
            case PrimitiveType::UInt32:
                return Integer<uint32_t>(j);
            case PrimitiveType::Int64:
                return Integer<int64_t>(j);
            case PrimitiveType::UInt64:
                return Integer<uint64_t>(j);
            case PrimitiveType::Single: {
                if (!j.is_number()) return Fail("expected a number, got " + j.dump());
                const double d = j.get<double>();
                // Checked before the cast, since converting a double outside float's range is
                // undefined behaviour; 1e39 fails, as the float limit is about 3.4e38.
                if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
                    return Fail("number out of range");
                return Value{static_cast<float>(d)};
            }
            case PrimitiveType::Double: {
                if (!j.is_number()) return Fail("expected a number, got " + j.dump());
                return Value{j.get<double>()};
            }
            case PrimitiveType::DateTime: {
                if (!j.is_string()) return Fail("expected an ISO 8601 date, got " + j.dump());
                auto d = SaveDataJson::ParseDate(j.get<std::string>());
                if (!d) return Fail("not an ISO 8601 date: " + j.dump());
                // The text carries no kind, so it is rebuilt: zero ticks become Unspecified and
                // other dates Local.
                return Value{ser::DateTimeValue{
                    d->ticks, d->ticks == 0 ? ser::DateTimeKind::Unspecified : ser::DateTimeKind::Local}};
            }
            case PrimitiveType::TimeSpan: {
                if (!j.is_string()) return Fail("expected an ISO 8601 duration, got " + j.dump());
                auto t = SaveDataJson::ParseDuration(j.get<std::string>());
                if (!t) return Fail("not an ISO 8601 duration: " + j.dump());
                return Value{*t};
            }
            case PrimitiveType::String:
                return Text(j);
            default:
                return Fail("a field type the records do not use");
        }
    }

    std::optional<Value> Text(const json& j) {
        if (j.is_null()) return Value{};
        if (!j.is_string()) return Fail("expected a text, got " + j.dump());
        // Counts bytes of UTF-8, not characters: 4096 bytes pass and 4097 fail. The reference
        // avoids copying a text that may be refused.
        if (j.get_ref<const std::string&>().size() > SaveDataJson::kMaxTextLength)
            return Fail("text too long");
        return Value{j.get<std::string>()};
    }

    std::optional<std::vector<Value>> Items(const json& j, const TypeSpec& element) {
        if (!j.is_array()) return Fail("expected an array, got " + std::string(j.type_name()));
        // Comes before reserve, so an oversized array is refused without allocating for it; 10000
        // items pass and 10001 fail.
        if (j.size() > SaveDataJson::kMaxListLength) return Fail("list too long");
        std::vector<Value> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            Step s(*this, std::to_string(i));
            auto v = Read(j[i], element);
            if (!v) return std::nullopt;
            items.push_back(std::move(*v));
        }
        return items;
    }

    // Walks the new record's members and looks each one up in the JSON, not the reverse, which is
    // how absent members keep their values and unknown ones drop out.
    std::optional<Value> Record(const json& j, const std::string& className) {
        if (j.is_null()) return Value{};
        if (!j.is_object()) return Fail("expected an object, got " + std::string(j.type_name()));
        const auto& classes = SaveDataJson::Classes();
        auto it = classes.find(className);
        if (it == classes.end()) return Fail("a record class the game does not save: " + className);
        const Value fresh = it->second();
        const auto& proto = std::get<ClassPtr>(fresh);
        ClassPtr out = std::make_shared<ser::ClassObject>(*proto);
        for (auto& m : out->members) {
            auto found = j.find(m.name.str());
            // Absent is not the same as null: an explicit null goes on to Read, where a text or
            // record accepts it and a number or boolean fails.
            if (found == j.end()) continue;
            Step s(*this, m.name.str());
            auto v = Read(*found, m.type);
            if (!v) return std::nullopt;
            m.value = std::move(*v);
        }
        return Value{out};
    }

    std::optional<Value> Read(const json& j, const TypeSpec& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
                return Primitive(j, t.primitive);
            case BinaryType::String:
                return Text(j);
            case BinaryType::PrimitiveArray:
            case BinaryType::StringArray: {
                if (j.is_null()) return Value{};
                const TypeSpec element =
                    t.kind == BinaryType::StringArray ? TypeSpec::String() : TypeSpec::Primitive(t.primitive);
                auto items = Items(j, element);
                if (!items) return std::nullopt;
                return Value{ser::MakeArray(element, std::move(*items))};
            }
            case BinaryType::Class: {
                const std::string name = t.className.str();
                // An array of records has the Class kind with a name ending in [], so Foo[] is
                // read as items of Foo from the same library. The length test keeps a bare [] from
                // giving an empty element name.
                if (name.size() > 2 && name.ends_with("[]")) {
                    if (j.is_null()) return Value{};
                    const TypeSpec element = TypeSpec::Class(name.substr(0, name.size() - 2), t.library);
                    auto items = Items(j, element);
                    if (!items) return std::nullopt;
                    return Value{ser::MakeArray(element, std::move(*items))};
                }
                return Record(j, name);
            }
            case BinaryType::SystemClass:
                return Collection(j, t);
            default:
                return Fail("a field type the records do not use");
        }
    }

    std::optional<Value> Collection(const json& j, const TypeSpec& t) {
        // Built on first use and shared by later calls; the search below tries these types instead
        // of parsing the generic name.
        static const std::vector<TypeSpec> elements = ElementTypes();
        if (j.is_null()) return Value{};
        if (t.className.starts_with(kListPrefix)) {
            for (const auto& e : elements) {
                if (ser::ListType(e) != t) continue;
                auto items = Items(j, e);
                if (!items) return std::nullopt;
                // An array slot of a .NET value type cannot hold null, so a value-type record
                // passes a new record as slack; other elements leave it empty.
                Value slack;
                if (e.kind == BinaryType::Class) {
                    auto it = SaveDataJson::Classes().find(e.className);
                    const Value fresh = it->second();
                    if (std::get<ClassPtr>(fresh)->isValueType) slack = fresh;
                }
                return Value{ser::MakeList(e, std::move(*items), ser::kDefaultLibrary, std::nullopt, slack)};
            }
        } else if (t.className.starts_with(kDictionaryPrefix)) {
            // Tries key and value types as pairs, at most 36 * 36 = 1296 of them, and stops at the
            // first match.
            for (const auto& k : elements)
                for (const auto& v : elements) {
                    if (ser::DictionaryType(k, v) != t) continue;
                    if (!j.is_array()) return Fail("expected an array of {\"Key\", \"Value\"}");
                    if (j.size() > SaveDataJson::kMaxListLength) return Fail("dictionary too long");
                    std::vector<std::pair<Value, Value>> entries;
                    for (size_t i = 0; i < j.size(); ++i) {
                        Step s(*this, std::to_string(i));
                        const json& e = j[i];
                        if (!e.is_object() || !e.contains("Key") || !e.contains("Value"))
                            return Fail("expected {\"Key\", \"Value\"}");
                        std::optional<Value> key, value;
                        {
                            Step sk(*this, "Key");
                            key = Read(e["Key"], k);
                            if (!key) return std::nullopt;
                            // Text and record keys accept JSON null in Read, so the null must be
                            // caught here; .NET dictionaries do not allow a null key.
                            if (ser::IsNull(*key)) return Fail("a dictionary key is never null");
                        }
                        {
                            Step sv(*this, "Value");
                            value = Read(e["Value"], v);
                            if (!value) return std::nullopt;
                        }
                        // Goes through the earlier keys one by one, as Values are matched by
                        // DeepEqual and not hashed. A repeat fails the whole read rather than
                        // replacing the first entry.
                        for (const auto& [seen, unused] : entries)
                            if (ser::DeepEqual(seen, *key)) return Fail("a key given twice");
                        entries.emplace_back(std::move(*key), std::move(*value));
                    }
                    return Value{ser::MakeDictionary(k, v, std::move(entries))};
                }
        }
        return Fail("a collection type the records do not use: " + t.className);
    }
};

// Digits of exactly `n` characters at `pos`.
std::optional<int> Digits(std::string_view s, size_t pos, size_t n) {
    if (pos + n > s.size()) return std::nullopt;
    int v = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        // Callers ask for at most seven digits, so the result is at most 9999999 and fits an int.
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
// m must be 1 to 12, as it indexes the table; ParseDate tests the month before calling.
int DaysIn(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

// Filled once, on first use, and shared from then on. A record class must be listed here for
// Record to accept it and for Collection to recognise lists and dictionaries of it.
const std::map<std::string, SaveDataJson::Factory, std::less<>>& SaveDataJson::Classes() {
    static const auto classes = [] {
        std::map<std::string, Factory, std::less<>> m;
        Add<AccountData>(m);
        Add<BoostData>(m);
        Add<LimitBoostData>(m);
        Add<GameProgressData>(m);
        Add<MapListData>(m);
        Add<RestaurantData>(m);
        Add<PrestigeData>(m);
        Add<ExtraPlusData>(m);
        Add<UnitData>(m);
        Add<BoxData>(m);
        Add<Level2>(m);
        Add<GiftData>(m);
        Add<BankData>(m);
        Add<SurpriseGoldData>(m);
        Add<NewcommerData>(m);
        Add<LoseGiftData>(m);
        Add<LevelLoseData>(m);
        Add<SpecialGiftData>(m);
        Add<GrandSaleData>(m);
        Add<SurpriseSilverData>(m);
        Add<KeyRewardData>(m);
        Add<JuicyFruitData>(m);
        Add<StreakChallengeData>(m);
        Add<DinnerPeakData>(m);
        Add<HappyShoppingData>(m);
        Add<SeasonData>(m);
        Add<TaskData>(m);
        Add<VIPData>(m);
        Add<DeliciousPackData>(m);
        Add<TimeData>(m);
        return m;
    }();
    return classes;
}

json SaveDataJson::FromValue(const Value& value) {
    return std::visit(
        [](const auto& v) -> json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, ser::CharValue>) {
                return static_cast<int>(v.unit);
            } else if constexpr (std::is_same_v<V, ser::DecimalValue>) {
                return v.text;
            } else if constexpr (std::is_same_v<V, ser::DateTimeValue>) {
                return FormatDate(engine::DateTime{v.ticks});
            } else if constexpr (std::is_same_v<V, ser::TimeSpanValue>) {
                return FormatDuration(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, ClassPtr>) {
                if (!v) return nullptr;
                // List and dictionary objects are unwrapped to their contents; without these tests
                // they would fall through below and be written with their internal fields.
                if (v->isSystem && v->name.starts_with(kListPrefix)) {
                    json a = json::array();
                    if (auto items = ser::ListItems(*v))
                        for (const auto& item : *items) a.push_back(FromValue(item));
                    return a;
                }
                if (v->isSystem && v->name.starts_with(kDictionaryPrefix)) {
                    json a = json::array();
                    // The braces make one object with Key and Value, because both inner pairs
                    // start with a string; the array keeps the entries in the order
                    // DictionaryEntries gives them.
                    if (auto entries = ser::DictionaryEntries(*v))
                        for (const auto& [k, x] : *entries)
                            a.push_back({{"Key", FromValue(k)}, {"Value", FromValue(x)}});
                    return a;
                }
                json o = json::object();
                for (const auto& m : v->members) o[m.name.str()] = FromValue(m.value);
                return o;
            } else if constexpr (std::is_same_v<V, ArrayPtr>) {
                if (!v) return nullptr;
                json a = json::array();
                for (const auto& e : v->elements) a.push_back(FromValue(e));
                return a;
            } else {
                return v;  // bool and the numbers
            }
        },
        value);
}

std::optional<Value> SaveDataJson::ToValue(const json& j, const TypeSpec& type, std::string* error) {
    Reader r;
    auto v = r.Read(j, type);
    if (!v && error) *error = r.error;
    return v;
}

std::string SaveDataJson::FormatDate(engine::DateTime d) {
    int y, mo, day, h, mi, s;
    d.ToCivil(y, mo, day, h, mi, s);
    // The ticks past the whole second, padded to seven digits: with 10,000,000 ticks to a second,
    // half a second prints as .5000000.
    const auto fraction = static_cast<long long>(d.ticks % engine::DateTime::kTicksPerSecond);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", y, mo, day, h, mi, s, fraction);
    return buf;
}

std::optional<engine::DateTime> SaveDataJson::ParseDate(std::string_view t) {
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    auto y = Digits(t, 0, 4), mo = Digits(t, 5, 2), d = Digits(t, 8, 2);
    auto h = Digits(t, 11, 2), mi = Digits(t, 14, 2), s = Digits(t, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    // Order matters: the month is checked before DaysIn uses it as an index. 2023-02-29 fails and
    // 2024-02-29 passes; second 60 fails.
    if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > DaysIn(*y, *mo) || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    int64_t fraction = 0;
    if (t.size() > 19) {
        // Digits after the dot. A text of 20 characters has none and fails, as does a zone letter
        // Z in place of the dot.
        const size_t n = t.size() - 20;
        if (t[19] != '.' || n < 1 || n > 7) return std::nullopt;
        auto f = Digits(t, 20, n);
        if (!f) return std::nullopt;
        fraction = *f;
        // Scales the digits to ticks: .25 gives 25, then five rounds make it 2500000.
        for (size_t i = n; i < 7; ++i) fraction *= 10;
    }
    engine::DateTime out = engine::DateTime::FromCivil(*y, *mo, *d, *h, *mi, *s);
    out.ticks += fraction;
    return out;
}

// Writes everything in seconds, never in minutes, hours or days: 90 seconds give PT90S, zero gives
// PT0S and minus one and a half seconds gives -PT1.5S.
std::string SaveDataJson::FormatDuration(ser::TimeSpanValue t) {
    const bool negative = t.ticks < 0;
    // Magnitude in unsigned space: the minimum tick count has no positive twin.
    const uint64_t ticks = negative ? 0 - static_cast<uint64_t>(t.ticks) : static_cast<uint64_t>(t.ticks);
    const uint64_t perSecond = static_cast<uint64_t>(engine::DateTime::kTicksPerSecond);
    std::string s = negative ? "-PT" : "PT";
    s += std::to_string(ticks / perSecond);
    // Skipped for whole seconds. A nonzero fraction also guarantees that the trimming loop meets a
    // digit other than 0 before the dot: 5000000 becomes .5000000 and then .5.
    if (const uint64_t f = ticks % perSecond) {
        char buf[16];
        std::snprintf(buf, sizeof buf, ".%07llu", static_cast<unsigned long long>(f));
        std::string frac = buf;
        while (frac.back() == '0') frac.pop_back();
        s += frac;
    }
    return s + "S";
}

// Adds up the units left to right. PT1M30.5S gives 600,000,000 ticks for the minute, then
// 300,000,000 plus 5,000,000 for the seconds, 905,000,000 in all.
std::optional<ser::TimeSpanValue> SaveDataJson::ParseDuration(std::string_view t) {
    bool negative = false;
    if (!t.empty() && t[0] == '-') {
        negative = true;
        t.remove_prefix(1);
    }
    if (t.size() < 2 || t[0] != 'P') return std::nullopt;
    t.remove_prefix(1);
    // Whole units in ticks, checked against overflow: a span is at most ~29,000 years.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 2;
    int64_t total = 0;
    bool inTime = false, any = false;
    char lastUnit = 0;
    while (!t.empty()) {
        if (t[0] == 'T') {
            if (inTime) return std::nullopt;
            inTime = true;
            t.remove_prefix(1);
            continue;
        }
        size_t n = 0;
        while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
        // At most twelve digits, which always fit in int64_t, so from_chars below cannot overflow.
        if (n == 0 || n > 12) return std::nullopt;
        int64_t whole = 0;
        std::from_chars(t.data(), t.data() + n, whole);
        t.remove_prefix(n);
        int64_t fraction = 0;
        if (!t.empty() && t[0] == '.') {
            size_t f = 1;
            while (f < t.size() && t[f] >= '0' && t[f] <= '9') ++f;
            // f counts the dot too, so 1 means no digits and more than 8 means finer than a tick.
            if (f == 1 || f > 8) return std::nullopt;
            auto digits = Digits(t, 1, f - 1);
            fraction = *digits;
            for (size_t i = f - 1; i < 7; ++i) fraction *= 10;
            t.remove_prefix(f);
            if (t.empty() || t[0] != 'S') return std::nullopt;
        }
        if (t.empty()) return std::nullopt;
        const char unit = t[0];
        t.remove_prefix(1);
        int64_t scale;
        // D counts before the T and H, M and S after it, so M always means minutes; P1M, a month
        // in ISO 8601, fails.
        if (!inTime && unit == 'D')
            scale = engine::DateTime::kTicksPerDay;
        else if (inTime && unit == 'H')
            scale = 3600 * engine::DateTime::kTicksPerSecond;
        else if (inTime && unit == 'M')
            scale = 60 * engine::DateTime::kTicksPerSecond;
        else if (inTime && unit == 'S')
            scale = engine::DateTime::kTicksPerSecond;
        else
            return std::nullopt;
        // Units in order, each once.
        static constexpr std::string_view kOrder = "DHMS";
        // The position in kOrder ranks the units: after M (2), H (1) and a second M (2) fail while
        // S (3) passes. lastUnit is 0 until the first unit.
        if (lastUnit && kOrder.find(unit) <= kOrder.find(lastUnit)) return std::nullopt;
        lastUnit = unit;
        // Dividing the limit avoids overflow in the product. With both total and product kept to
        // half the int64_t range, the sum below fits before it is tested.
        if (whole > kLimit / scale) return std::nullopt;
        total += whole * scale + fraction;
        if (total > kLimit) return std::nullopt;
        any = true;
    }
    // The flag, not the total, tells an empty span from a zero one: PT fails, PT0S gives 0.
    if (!any) return std::nullopt;
    return ser::TimeSpanValue{negative ? -total : total};
}
