// The runtime's collection layouts and the typed member helpers.
#include <gtest/gtest.h>

#include "engine/serialization/Nrbf.h"

namespace {

using namespace engine::serialization;

// The counts sit around the growth steps: 3 entries still fit in 3 buckets and a 4th moves to 7,
// 1931 entries fill 1931 buckets and one more needs 4049. No entries means size 0, not the
// smallest table.
TEST(NrbfCollections, LayoutsFollowTheRuntimesGrowth) {
    // Bucket counts as Mono's Dictionary reports them after n adds.
    const std::pair<size_t, int32_t> hash[] = {{0, 0},     {1, 3},      {3, 3},       {4, 7},      {7, 7},
                                               {8, 17},    {18, 37},    {38, 89},     {90, 197},   {198, 431},
                                               {432, 919}, {920, 1931}, {1931, 1931}, {1932, 4049}};
    for (auto [n, size] : hash) EXPECT_EQ(DictionaryHashSize(n), size) << n;
    const std::pair<size_t, int32_t> capacity[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {17, 32}};
    // Capacity starts at 4 and doubles when full, so 5 items need 8 and 17 need 32. The version
    // equals the item count, as if each item had been added by its own call.
    for (auto [n, cap] : capacity) {
        EXPECT_EQ(DefaultListLayout(n).capacity, cap) << n;
        EXPECT_EQ(DefaultListLayout(n).version, static_cast<int32_t>(n));
    }
}

TEST(NrbfCollections, ListAndDictionaryReadBack) {
    const TypeSpec i32 = TypeSpec::Primitive(PrimitiveType::Int32);
    ClassPtr list = MakeList(i32, {1, 2, 3});
    EXPECT_EQ(std::get<ArrayPtr>(list->Find("_items")->value)->elements.size(), 4u);  // capacity, zero-filled
    auto items = ListItems(*list);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ(std::get<int32_t>((*items)[2]), 3);

    // The backing array has 4 slots, so a size of 9 has to fail and name the member instead of
    // reading past the elements.
    std::get<int32_t>(list->Find("_size")->value) = 9;  // claims more items than _items holds
    std::string error;
    EXPECT_FALSE(ListItems(*list, &error));
    EXPECT_NE(error.find("_size"), std::string::npos);

    ClassPtr dict = MakeDictionary(TypeSpec::String(), i32, {{std::string("b"), 2}, {std::string("a"), 1}});
    auto entries = DictionaryEntries(*dict);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ(std::get<std::string>((*entries)[0].first), "b");  // order as given, not sorted

    ClassPtr empty = MakeDictionary(TypeSpec::String(), i32, {});
    EXPECT_EQ(empty->Find("KeyValuePairs"), nullptr);  // as a dictionary that never held an entry
    // The absent pairs member reads as no entries, not as an error.
    EXPECT_TRUE(DictionaryEntries(*empty)->empty());
}

// The defaults are neither zero nor empty, so a member left alone can be told from one overwritten
// with a blank value. ToNrbf and FromNrbf spell the same class and member names; change them
// together.
struct Item {
    int32_t count = 3;
    std::string name = "new";
    static TypeSpec NrbfType(std::string_view lib) { return TypeSpec::Class("Item", lib); }
    Value ToNrbf(std::string_view lib) const {
        return ClassBuilder("Item", lib).Field("count", count).Field("name", name).Build();
    }
    // The Field calls are chained without a check between them. Finish reports whether any of it
    // failed, and then the partly filled item is dropped for nullopt.
    static std::optional<Item> FromNrbf(const Value& v, std::string* error) {
        Item it;
        ClassReader r(v, "Item");
        r.Field("count", it.count).Field("name", it.name);
        if (!r.Finish(error)) return std::nullopt;
        return it;
    }
};

TEST(NrbfFields, MissingMembersKeepTheirValuesAndWrongOnesFail) {
    // The class has no "count" and one member the reader never asks for. Count must stay 3, name
    // must become "x", and the extra member must not cause an error.
    ClassPtr partial = MakeClass("Item");
    partial->Add("unknown", TypeSpec::Primitive(PrimitiveType::Int64), int64_t{1})
        .Add("name", TypeSpec::String(), std::string("x"));
    std::string error;
    std::optional<Item> it = Item::FromNrbf(partial, &error);
    ASSERT_TRUE(it) << error;
    EXPECT_EQ(it->count, 3);
    EXPECT_EQ(it->name, "x");

    // The second case has the right class and member name but holds the text "3" where an int is
    // read; it must fail, not be converted.
    const std::vector<std::pair<const char*, ClassPtr>> bad = {
        {"wrong class", MakeClass("Other")},
        {"wrong member type",
         [] {
             ClassPtr c = MakeClass("Item");
             c->Add("count", TypeSpec::String(), std::string("3"));
             return c;
         }()},
    };
    for (const auto& [name, c] : bad) {
        EXPECT_FALSE(Item::FromNrbf(c, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(NrbfFields, NullAndEmptyCollectionsStayApart) {
    // An unset optional stands for a null member and a set but empty vector for an empty
    // collection.
    struct Holder {
        std::optional<std::vector<Item>> list;
        std::optional<std::vector<bool>> flags;
        std::optional<std::vector<std::pair<std::string, int32_t>>> map;
    };
    const std::vector<Holder> cases = {
        {std::nullopt, std::nullopt, std::nullopt},
        {std::vector<Item>{}, std::vector<bool>{}, std::vector<std::pair<std::string, int32_t>>{}},
        {std::vector<Item>{Item{1, "a"}, Item{}}, std::vector<bool>{true, false},
         std::vector<std::pair<std::string, int32_t>>{{"z", 1}, {"a", 2}}},
    };
    for (const Holder& h : cases) {
        Value v =
            ClassBuilder("H").List("list", h.list).Array("flags", h.flags).Dictionary("map", h.map).Build();
        EncodeResult bytes = Encode(v);
        ASSERT_TRUE(bytes) << bytes.error;
        DecodeResult back = Decode(*bytes.bytes);
        ASSERT_TRUE(back) << back.error;
        // List and flags start out filled, so reading a null member has to clear them; leaving
        // them untouched would fail the null case below.
        Holder out{std::vector<Item>{Item{}}, std::vector<bool>{true}, std::nullopt};
        ClassReader r(*back.root, "H");
        r.List("list", out.list).Array("flags", out.flags).Dictionary("map", out.map);
        ASSERT_TRUE(r.ok()) << r.error();
        ASSERT_EQ(out.list.has_value(), h.list.has_value());
        if (h.list) {
            ASSERT_EQ(out.list->size(), h.list->size());
            // Item has no equality operator, so items are compared by name. The sizes were
            // asserted equal first, which keeps the index in range.
            for (size_t i = 0; i < h.list->size(); ++i) EXPECT_EQ((*out.list)[i].name, (*h.list)[i].name);
        }
        EXPECT_EQ(out.flags, h.flags);
        // Comparing the vectors of pairs also checks order: "z" must still come before "a".
        EXPECT_EQ(out.map, h.map);
    }
}

TEST(NrbfFields, DuplicateDictionaryKeysFail) {
    const TypeSpec i32 = TypeSpec::Primitive(PrimitiveType::Int32);
    ClassPtr c = MakeClass("H");
    // Building a dictionary with "k" twice goes through; it is the typed read below that has to
    // refuse it.
    c->Add("map", DictionaryType(TypeSpec::String(), i32),
           MakeDictionary(TypeSpec::String(), i32, {{std::string("k"), 1}, {std::string("k"), 2}}));
    std::optional<std::vector<std::pair<std::string, int32_t>>> map;
    ClassReader r(c, "H");
    r.Dictionary("map", map);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("duplicate"), std::string::npos);
}

}  // namespace
