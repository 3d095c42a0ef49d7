/*
 * Builds one object graph, a Sample instance whose members cover plain values, nulls, lists,
 * dictionaries, arrays and shared references, and adds two helpers that move whole binary files in
 * and out of memory. BuildSample makes the shared instance and the long array first, then adds the
 * members in one chain, giving a declared type beside each value. Inner and Point supply the class
 * instances used throughout. The tick count passed in is the only input that varies the graph.
 */
#include "engine/serialization/NrbfSample.h"

#include <fstream>
#include <iterator>

namespace nrbf_test {

using namespace engine::serialization;

namespace {

// These are set up during static initialisation, so BuildSample must not be called from a static
// initialiser in another source file, where they might not exist yet.
const TypeSpec kInt = TypeSpec::Primitive(PrimitiveType::Int32);
const TypeSpec kBool = TypeSpec::Primitive(PrimitiveType::Boolean);
const TypeSpec kStr = TypeSpec::String();
const TypeSpec kInner = TypeSpec::Class("Inner");
const TypeSpec kPoint = TypeSpec::Class("Point");

ClassPtr Inner(int32_t n, std::string label) {
    ClassPtr c = MakeClass("Inner");
    c->Add("number", kInt, n).Add("label", kStr, std::move(label));
    return c;
}

ClassPtr Point(int32_t x, int32_t y) {
    ClassPtr c = MakeClass("Point");
    // Sets Point apart from Inner, which leaves this flag at its default.
    c->isValueType = true;
    c->Add("x", kInt, x).Add("y", kInt, y);
    return c;
}

TypeSpec P(PrimitiveType p) {
    return TypeSpec::Primitive(p);
}

}  // namespace

ClassPtr BuildSample(int64_t nowTicks) {
    // This one instance is reached by six paths: the nested children, innerArray, inners, shared1,
    // shared2 and objects. Calling Inner(7, "shared") again at one of them would keep the values
    // equal but lose the shared identity.
    ClassPtr shared = Inner(7, "shared");
    ClassPtr nested = MakeClass("Nested");
    nested->Add("name", kStr, std::string("outer"))
        .Add("inner", kInner, Inner(1, "a"))
        .Add("children", ListType(kInner), MakeList(kInner, {Inner(2, "b"), shared}));

    // An empty brace pair gives an empty vector, so emptyList and emptyList2 each hold a real list
    // without elements, while nullList holds Value{}.
    const auto intList = [](std::vector<Value> v) { return MakeList(kInt, std::move(v)); };
    // Entries 1 to 298 stay default values, the same Value{} that stands for null below. NRBF has
    // a one-byte count for short null runs and a wider one beyond 255, so this run of 298 needs
    // the wider form, while the two nulls in stringArray fit the short one.
    std::vector<Value> innerArray(300);
    innerArray[0] = shared;
    innerArray[299] = Inner(9, "last");

    ClassPtr s = MakeClass("Sample");
    // Integers with a declared width other than Int32 are spelled with their exact C++ type, so
    // that the stored value matches the TypeSpec beside it. The span starts with 90LL to keep the
    // product in 64 bits: 90 * 60 * 10,000,000 is 54,000,000,000 ticks, or 90 minutes. In the text
    // literal each run of hex escapes must be followed by something other than a hex digit, since
    // a digit or a letter from a to f would be absorbed into the escape.
    s->Add("yes", kBool, true)
        .Add("no", kBool, false)
        .Add("negative", kInt, -123456)
        .Add("maxInt", kInt, 2147483647)
        .Add("longValue", P(PrimitiveType::Int64), int64_t{-9876543210})
        .Add("single", P(PrimitiveType::Single), 1.5f)
        .Add("dbl", P(PrimitiveType::Double), -2.25)
        .Add("text", kStr, std::string("h\xc3\xa9llo w\xc3\xb6rld \xe6\x96\x99\xe7\x90\x86"))
        .Add("empty", kStr, std::string())
        .Add("nothing", kStr, Value{})
        .Add("minDate", P(PrimitiveType::DateTime), DateTimeValue{})
        .Add("now", P(PrimitiveType::DateTime), DateTimeValue{nowTicks, DateTimeKind::Local})
        .Add("utc", P(PrimitiveType::DateTime), DateTimeValue{637135310450000000, DateTimeKind::Utc})
        .Add("span", P(PrimitiveType::TimeSpan), TimeSpanValue{90LL * 60 * 10'000'000})
        .Add("nested", TypeSpec::Class("Nested"), nested)
        .Add("missing", kInner, Value{})
        .Add("ints", ListType(kInt), intList({1, -2, 3, 400000, 5}))
        .Add("strings", ListType(kStr),
             MakeList(kStr, {std::string("a"), std::string(), Value{}, std::string("a")}))
        .Add("inners", ListType(kInner), MakeList(kInner, {Inner(3, "c"), shared, Value{}}))
        .Add("points", ListType(kPoint),
             MakeList(kPoint, {Point(1, 2), Point(3, -4)}, kDefaultLibrary, std::nullopt, Point(0, 0)))
        .Add("nullList", ListType(kInt), Value{})
        .Add("emptyList", ListType(kInt), intList({}))
        .Add("emptyList2", ListType(kInt), intList({}))
        .Add("intMap", DictionaryType(kInt, kInt),
             MakeDictionary(kInt, kInt, {{1, 10}, {2, 21}, {3, 30}, {4, 40}, {5, 50}}, kDefaultLibrary,
                            DictionaryLayout{7, 7}))
        .Add("stringMap", DictionaryType(kStr, kInt),
             MakeDictionary(kStr, kInt,
                            {{std::string("four"), 4}, {std::string("two"), 2}, {std::string("three"), 3}},
                            kDefaultLibrary, DictionaryLayout{5, 3}))
        .Add("classMap", DictionaryType(kStr, kInner),
             MakeDictionary(kStr, kInner, {{std::string("x"), Inner(8, "x")}, {std::string("y"), Value{}}}))
        .Add("intArray", TypeSpec::ArrayOf(kInt), MakeArray(kInt, {9, 8, 7}))
        .Add("flags", TypeSpec::ArrayOf(kBool), MakeArray(kBool, {false, true, false, false, false}))
        .Add("innerArray", TypeSpec::ArrayOf(kInner), MakeArray(kInner, std::move(innerArray)))
        .Add("stringArray", TypeSpec::ArrayOf(kStr),
             MakeArray(kStr, {std::string("p"), Value{}, Value{}, std::string("q")}))
        .Add("shared1", kInner, shared)
        .Add("shared2", kInner, shared)
        .Add("u8", P(PrimitiveType::Byte), uint8_t{200})
        .Add("s8", P(PrimitiveType::SByte), int8_t{-3})
        .Add("s16", P(PrimitiveType::Int16), int16_t{-300})
        .Add("u16", P(PrimitiveType::UInt16), uint16_t{60000})
        .Add("u32", P(PrimitiveType::UInt32), uint32_t{4000000000u})
        .Add("u64", P(PrimitiveType::UInt64), uint64_t{18000000000000000000ull})
        .Add("ch", P(PrimitiveType::Char), CharValue{u'\u00e9'})
        .Add("dec", P(PrimitiveType::Decimal), DecimalValue{"1.5"})
        .Add("boxed", TypeSpec::Object(), 5)
        .Add("objects", TypeSpec::ArrayOf(TypeSpec::Object()),
             MakeArray(TypeSpec::Object(), {1, std::string("s"), Value{}, 2.5, shared}))
        .Add("point", kPoint, Point(-1, 1));
    return s;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The iterators cannot convert to uint8_t, so the braces pick the range constructor. A file
    // that cannot be opened yields an empty vector, just as an empty file does.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Existing content is replaced, and binary mode keeps newline bytes untranslated. The stream's
    // destructor flushes and closes, so the file can be read back once this returns.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace nrbf_test
