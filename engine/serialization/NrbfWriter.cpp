/*
 * Turns a value graph into the bytes of a stream, numbering objects by the runtime's id rules. A
 * Writer serves one Encode call: Top writes the header and the root, then works through a queue of
 * objects so far only referenced. Class and Array write a record and hand members and
 * non-primitive elements to Slot, which writes a value in place or writes a reference and queues
 * its target. Ids are given out when a reference is met, not when its object is written, so the
 * order of lookups shapes the output. The first failure stops the run and its bytes are dropped.
 */
#include "engine/serialization/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "engine/serialization/NrbfRecord.h"

namespace engine::serialization {

namespace {

// Only structs written inline recurse, since other objects are queued, so this bounds the C++
// stack.
constexpr size_t kMaxInlineDepth = 256;

// Lets the signature maps be probed with a reused buffer instead of a fresh string per object.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

class Writer {
public:
    explicit Writer(const WriterOptions& options) : options_(options) {
        ids_.reserve(256);
        queue_.reserve(256);
        metadata_.reserve(64);
    }

    EncodeResult Run(const Value& root) {
        EncodeResult result;
        if (!Top(root)) {
            result.error = error_;
            return result;
        }
        result.bytes.emplace(out_.get(), out_.get() + used_);
        return result;
    }

private:
    // The graph outlives the call, so the queue holds plain pointers into it.
    struct Pending {
        // Exactly one of cls and arr is set; the other is null, which is how Top tells them apart.
        const ClassObject* cls;
        const ArrayObject* arr;
        int32_t id;
    };

    // Keeps the first message and returns false, so a caller can report and leave in one return.
    bool Fail(std::string msg) {
        if (error_.empty()) error_ = std::move(msg);
        return false;
    }

    // A member by name, or an element of the array with this id, for messages.
    struct Place {
        std::string_view member;
        int32_t array = 0;
        std::string Describe() const {
            return array != 0 ? "array " + std::to_string(array) : std::string(member);
        }
    };

    // Bytes go to a buffer grown ahead in large steps and never cleared, so a write is a store;
    // the result is copied out once.
    uint8_t* Reserve(size_t n) {
        if (capacity_ - used_ < n) {
            const size_t capacity = std::max({size_t{8} << 10, 2 * capacity_, used_ + n});
            auto grown = std::make_unique_for_overwrite<uint8_t[]>(capacity);
            if (used_ != 0) std::memcpy(grown.get(), out_.get(), used_);
            out_ = std::move(grown);
            capacity_ = capacity;
        }
        uint8_t* at = out_.get() + used_;
        used_ += n;
        return at;
    }
    void U8(uint8_t v) { *Reserve(1) = v; }
    void I32(int32_t v) { Fixed(static_cast<uint32_t>(v)); }
    // Writes the low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
    template <class U>
    void Fixed(U v) {
        uint8_t b[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i)
            b[i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
        Append(b, sizeof(U));
    }
    void Append(const void* p, size_t n) {
        if (n != 0) std::memcpy(Reserve(n), p, n);
    }
    // The byte length comes first, seven bits at a time with the low ones in front and the top bit
    // set while more follow: 300 becomes AC 02, a length under 128 takes one byte.
    void String(std::string_view s) {
        auto len = static_cast<uint32_t>(s.size());
        while (len >= 0x80) {
            U8(static_cast<uint8_t>(len | 0x80));
            len >>= 7;
        }
        U8(static_cast<uint8_t>(len));
        Append(s.data(), s.size());
    }

    // The runtime's id generator: one counter, bumped on every lookup except a repeat of the object
    // looked up just before.
    int32_t GetId(const void* key, bool& isNew) {
        // The skipped bump matters for the ids after it. From a counter of 5, looking up A, A, B,
        // A gives 5, 5, 6, 5 and leaves the counter at 8: the last lookup is not a direct repeat
        // and uses up 7.
        if (key != nullptr && key == previousKey_) {
            isNew = false;
            return previousId_;
        }
        const int32_t candidate = counter_++;
        int32_t id = candidate;
        if (key == nullptr) {
            isNew = true;
        } else {
            auto [it, inserted] = ids_.try_emplace(key, candidate);
            isNew = inserted;
            id = it->second;
        }
        previousKey_ = key;
        previousId_ = id;
        return id;
    }
    // An object only this one slot refers to: the lookup would always be new, so the table is
    // skipped.
    int32_t UnsharedId(const void* key) {
        // Leaves the counter and the previous key as GetId would for a new key, so an object gets
        // the same id either way. previousKey_ must be set, or a later lookup of the object before
        // it would pass for a direct repeat.
        previousKey_ = key;
        previousId_ = counter_++;
        return previousId_;
    }
    // Inline structs draw on the same counter but carry the negated number: at 9 the id is -9 and
    // the next object gets 10. previousKey_ stays as it was.
    int32_t ValueTypeId() { return -(counter_++); }

    std::string_view LibraryOf(const Name& library) const {
        return library.empty() ? std::string_view(options_.defaultLibrary) : library.view();
    }

    // A library as a signature holds it: the default one as a marker instead of its long name.
    void SignatureLibrary(std::string& sig, const Name& library) const {
        // An empty name and the default spelled out must give the same signature, or equal empty
        // arrays would be written twice.
        if (library.empty() || library == options_.defaultLibrary)
            sig += '\1';
        else
            sig += library.view();
    }

    // Writes the library record at first use, so it must be called before the record that needs
    // the id is begun; later calls only look the id up and leave the counter alone.
    int32_t LibraryId(const Name& library) {
        const std::string_view name = LibraryOf(library);
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        auto [node, inserted] = libraries_.emplace(std::string(name), 0);
        bool isNew;
        // The map node's own key serves as the identity, as its address does not change.
        node->second = GetId(&node->first, isNew);
        U8(kRecordLibrary);
        I32(node->second);
        String(name);
        return node->second;
    }

    bool Top(const Value& root) {
        // A string root has the first id and refers to nothing, so it needs neither the counter
        // nor the queue.
        if (const auto* s = std::get_if<std::string>(&root)) {
            Header(1);
            U8(kRecordObjectString);
            I32(1);
            String(*s);
            U8(kRecordMessageEnd);
            return true;
        }
        const void* key = nullptr;
        if (const auto* c = std::get_if<ClassPtr>(&root); c && *c) key = c->get();
        if (const auto* a = std::get_if<ArrayPtr>(&root); a && *a) key = a->get();
        if (!key) return Fail("the root must be a class, an array or a string");
        bool isNew;
        const int32_t id = GetId(key, isNew);
        Header(id);
        if (const auto* c = std::get_if<ClassPtr>(&root)) {
            if (!Class(**c, id, 0)) return false;
        } else if (!Array(*std::get<ArrayPtr>(root), id)) {
            return false;
        }
        for (size_t next = 0; next < queue_.size(); ++next) {
            // Taken by index and by copy: Class and Array push to queue_, and its growth would
            // leave an iterator or reference dangling. The loop also reaches what they add.
            const Pending p = queue_[next];
            if (p.cls ? !Class(*p.cls, p.id, 0) : !Array(*p.arr, p.id)) return false;
        }
        U8(kRecordMessageEnd);
        return true;
    }

    void Header(int32_t rootId) {
        U8(kRecordHeader);
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
    }

    // The default library and an empty one are the same library.
    bool SameLibrary(const Name& a, const Name& b) const { return LibraryOf(a) == LibraryOf(b); }

    // Whether two classes may share metadata: the same type with the same members, declared alike.
    bool SameLayout(const ClassObject& a, const ClassObject& b) const {
        if (a.isSystem != b.isSystem || a.members.size() != b.members.size()) return false;
        if (!a.isSystem && !SameLibrary(a.library, b.library)) return false;
        for (size_t i = 0; i < a.members.size(); ++i) {
            const Member& x = a.members[i];
            const Member& y = b.members[i];
            if (!(x.name == y.name) || x.type.kind != y.type.kind || x.type.primitive != y.type.primitive ||
                !(x.type.className == y.type.className))
                return false;
            if (x.type.kind == BinaryType::Class && !SameLibrary(x.type.library, y.type.library))
                return false;
        }
        return true;
    }

    // The id of metadata already written for a class of this layout, or 0. Looked up by type name,
    // then matched member by member against the class that wrote it.
    int32_t WrittenMetadata(const ClassObject& c) {
        // Lists of records are runs of one class: the last match is tried before the table.
        if (last_.first && last_.first->name == c.name && SameLayout(*last_.first, c)) return last_.second;
        auto it = metadata_.find(c.name.view());
        // 0 is free to mean none, since the counter starts at 1 and struct ids are negative.
        if (it == metadata_.end()) return 0;
        // One name can have several layouts, each with an id of its own, so they are tried in
        // turn.
        for (const auto& entry : it->second) {
            if (SameLayout(*entry.first, c)) {
                last_ = entry;
                return entry.second;
            }
        }
        return 0;
    }

    // Kinds that need nothing beyond the kind byte write nothing here. Only a user class carries a
    // library id, which the caller must have from LibraryId already.
    void TypeInfo(const TypeSpec& t, int32_t libraryId) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                U8(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                String(t.className);
                break;
            case BinaryType::Class:
                String(t.className);
                I32(libraryId);
                break;
            default:
                break;
        }
    }

    // `where` names the member or array for a message, built only when one is needed.
    template <class Where>
    bool CheckType(const TypeSpec& t, const Where& where) {
        if ((t.kind == BinaryType::Primitive || t.kind == BinaryType::PrimitiveArray) &&
            (t.primitive == PrimitiveType::None || t.primitive == PrimitiveType::Null ||
             t.primitive == PrimitiveType::String || static_cast<uint8_t>(t.primitive) == 4)) {
            return Fail(where() + ": declared primitive type is not a value type");
        }
        if ((t.kind == BinaryType::SystemClass || t.kind == BinaryType::Class) && t.className.empty()) {
            return Fail(where() + ": declared class has no name");
        }
        return true;
    }

    // Writes one object, then its members in declared order. An object whose layout was already
    // written only names the id of that earlier one; otherwise the record spells out names and
    // types. depth counts the inline structs down to this one and is 0 for queued objects.
    bool Class(const ClassObject& c, int32_t id, size_t depth) {
        if (depth > kMaxInlineDepth) return Fail("structs nested too deeply in " + c.name);
        if (const int32_t cached = WrittenMetadata(c)) {
            U8(kRecordClassWithId);
            I32(id);
            I32(cached);
        } else {
            if (c.name.empty()) return Fail("class without a name");
            // Library records are records of their own and cannot stand inside this one, so the
            // class's library and the members' are settled before its first byte; the ids are kept
            // for the type info.
            const int32_t ownLibrary = c.isSystem ? 0 : LibraryId(c.library);
            std::vector<int32_t> memberLibraries(c.members.size(), 0);
            for (size_t i = 0; i < c.members.size(); ++i) {
                const TypeSpec& t = c.members[i].type;
                if (!CheckType(t, [&] { return c.name.str() + "." + c.members[i].name; })) return false;
                if (t.kind == BinaryType::Class) memberLibraries[i] = LibraryId(t.library);
            }
            U8(c.isSystem ? kRecordSystemClassWithMembersAndTypes : kRecordClassWithMembersAndTypes);
            I32(id);
            String(c.name);
            I32(static_cast<int32_t>(c.members.size()));
            for (const Member& m : c.members) String(m.name);
            for (const Member& m : c.members) U8(static_cast<uint8_t>(m.type.kind));
            for (size_t i = 0; i < c.members.size(); ++i) TypeInfo(c.members[i].type, memberLibraries[i]);
            if (!c.isSystem) I32(ownLibrary);
            // Registered before the members are written, so a struct of the same layout nested
            // inside can already refer to it.
            metadata_[c.name.view()].push_back({&c, id});
        }
        for (const Member& m : c.members) {
            if (!Slot(m.type, m.value, {m.name, 0}, depth)) return false;
        }
        return true;
    }

    bool Raw(PrimitiveType p, const Value& v, Place where) {
        // Stops a null as well: PrimitiveTypeOf gives None for it, which CheckType does not let
        // through as a declared primitive.
        if (PrimitiveTypeOf(v) != p)
            return Fail(where.Describe() + ": value does not match its declared primitive type");
        std::visit(
            [this](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool>) {
                    U8(x ? 1 : 0);
                } else if constexpr (std::is_same_v<T, float>) {
                    Fixed(std::bit_cast<uint32_t>(x));
                } else if constexpr (std::is_same_v<T, double>) {
                    Fixed(std::bit_cast<uint64_t>(x));
                } else if constexpr (std::is_integral_v<T>) {
                    Fixed(static_cast<std::make_unsigned_t<T>>(x));
                } else if constexpr (std::is_same_v<T, TimeSpanValue>) {
                    Fixed(static_cast<uint64_t>(x.ticks));
                } else if constexpr (std::is_same_v<T, DateTimeValue>) {
                    // Ticks fill the low 62 bits and the kind the top two; a Utc kind of 1 sets
                    // bit 62.
                    Fixed((static_cast<uint64_t>(x.ticks) & 0x3fff'ffff'ffff'ffffull) |
                          static_cast<uint64_t>(x.kind) << 62);
                } else if constexpr (std::is_same_v<T, DecimalValue>) {
                    String(x.text);
                } else if constexpr (std::is_same_v<T, CharValue>) {
                    Char(x.unit);
                }
            },
            v);
        return true;
    }

    // Encodes one code unit as UTF-8 without a length, since the first byte tells how many follow:
    // U+00E9 becomes C3 A9 and U+20AC becomes E2 82 AC. One unit never needs four bytes.
    void Char(char16_t unit) {
        uint32_t cp = unit;
        if (cp >= 0xd800 && cp <= 0xdfff) cp = 0xfffd;  // a lone surrogate, as .NET's encoder replaces it
        if (cp < 0x80) {
            U8(static_cast<uint8_t>(cp));
        } else if (cp < 0x800) {
            U8(static_cast<uint8_t>(0xc0 | cp >> 6));
            U8(static_cast<uint8_t>(0x80 | (cp & 0x3f)));
        } else {
            U8(static_cast<uint8_t>(0xe0 | cp >> 12));
            U8(static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3f)));
            U8(static_cast<uint8_t>(0x80 | (cp & 0x3f)));
        }
    }

    void StringValue(const std::string& s) {
        bool isNew;
        int32_t id;
        if (options_.shareEqualStrings) {
            // The key inside the map node stands for the text and its address is stable, so equal
            // strings from different members meet at one id.
            auto [node, inserted] = strings_.try_emplace(s, 0);
            id = GetId(&node->first, isNew);
        } else {
            id = GetId(nullptr, isNew);
        }
        if (isNew) {
            U8(kRecordObjectString);
            I32(id);
            String(s);
        } else {
            U8(kRecordMemberReference);
            I32(id);
        }
    }

    // Picks the pointer that GetId sees. Empty arrays marked shared are traded for the first one
    // met with the same element type, so they share its id.
    const void* ArrayKey(const ArrayPtr& a) {
        if (!a->sharedEmpty || !a->elements.empty()) return a.get();
        std::string& sig = sig_;
        sig.assign(1, static_cast<char>(a->element.kind));
        sig += static_cast<char>(a->element.primitive);
        sig += a->element.className.view();
        // Separates the class name from the library, so the two cannot run together into another
        // pair's text.
        sig += '\0';
        SignatureLibrary(sig, a->element.library);
        auto it = sharedEmpty_.find(std::string_view(sig));
        if (it == sharedEmpty_.end()) it = sharedEmpty_.emplace(sig, a.get()).first;
        return it->second;
    }

    // A member or element value of a non-null, non-primitive declared type, or of any declared
    // type when the value is null.
    bool Slot(const TypeSpec& t, const Value& v, Place place, size_t depth) {
        const auto where = [&] { return place.Describe(); };
        // Must come before the null test: a null in a primitive slot has no encoding and has to
        // fail in Raw.
        if (t.kind == BinaryType::Primitive) return Raw(t.primitive, v, place);
        if (IsNull(v)) {
            U8(kRecordObjectNull);
            return true;
        }
        if (const auto* s = std::get_if<std::string>(&v)) {
            if (t.kind != BinaryType::String && t.kind != BinaryType::Object) {
                return Fail(where() + ": string where another type is declared");
            }
            StringValue(*s);
            return true;
        }
        if (const auto* c = std::get_if<ClassPtr>(&v)) {
            if (t.kind != BinaryType::Object && t.kind != BinaryType::SystemClass &&
                t.kind != BinaryType::Class) {
                return Fail(where() + ": object where another type is declared");
            }
            // A struct gets no reference; its whole record stands in the slot, and one more level
            // is counted.
            if ((*c)->isValueType) return Class(**c, ValueTypeId(), depth + 1);
            // A use count of 1 means that no other slot can meet this object. A singleton is
            // excluded because another instance of the same name may have to share its id.
            if (!(*c)->singleton && c->use_count() == 1) {
                const int32_t id = UnsharedId(c->get());
                queue_.push_back({c->get(), nullptr, id});
                U8(kRecordMemberReference);
                I32(id);
                return true;
            }
            bool isNew;
            const void* key = c->get();
            if ((*c)->singleton) {
                // The first instance met stands for its name; later ones get its id and are not
                // queued.
                auto it = singletons_.find((*c)->name.view());
                if (it == singletons_.end()) it = singletons_.emplace((*c)->name.str(), key).first;
                key = it->second;
            }
            const int32_t id = GetId(key, isNew);
            if (isNew) queue_.push_back({c->get(), nullptr, id});
            U8(kRecordMemberReference);
            I32(id);
            return true;
        }
        if (const auto* a = std::get_if<ArrayPtr>(&v)) {
            if (t.kind == BinaryType::String) return Fail(where() + ": array where a string is declared");
            bool isNew = true;
            // A shared empty array needs the lookup even with a single owner, as others like it
            // must find its id.
            const bool unshared = !(*a)->sharedEmpty && a->use_count() == 1;
            const int32_t id = unshared ? UnsharedId(a->get()) : GetId(ArrayKey(*a), isNew);
            if (isNew) queue_.push_back({nullptr, a->get(), id});
            U8(kRecordMemberReference);
            I32(id);
            return true;
        }
        if (t.kind != BinaryType::Object) return Fail(where() + ": primitive where an object is declared");
        U8(kRecordMemberPrimitiveTyped);
        U8(static_cast<uint8_t>(PrimitiveTypeOf(v)));
        return Raw(PrimitiveTypeOf(v), v, place);
    }

    bool Array(const ArrayObject& a, int32_t id) {
        const auto where = [id] { return "array " + std::to_string(id); };
        if (!CheckType(a.element, where)) return false;
        uint64_t total = 1;
        for (int32_t len : a.lengths) {
            if (len < 0) return Fail(where() + ": negative length");
            // The lengths multiply up to the element count: 2 by 3 needs 6 elements, and a zero
            // length needs none.
            total *= static_cast<uint64_t>(len);
        }
        if (a.lengths.empty() || total != a.elements.size())
            return Fail(where() + ": lengths do not match the elements");
        bool zeroBased = true;
        for (int32_t lb : a.lowerBounds) zeroBased = zeroBased && lb == 0;
        // The short records hold one length and no shape or bounds, so just this case can use
        // them.
        const bool single = a.shape == ArrayShape::Single && a.lengths.size() == 1 && zeroBased;
        const BinaryType k = a.element.kind;
        if (single && (k == BinaryType::Primitive || k == BinaryType::String || k == BinaryType::Object)) {
            U8(k == BinaryType::Primitive ? kRecordArraySinglePrimitive
               : k == BinaryType::String  ? kRecordArraySingleString
                                          : kRecordArraySingleObject);
            I32(id);
            I32(a.lengths[0]);
            if (k == BinaryType::Primitive) U8(static_cast<uint8_t>(a.element.primitive));
        } else {
            const int32_t lib = k == BinaryType::Class ? LibraryId(a.element.library) : 0;
            const bool offset = a.shape >= ArrayShape::SingleOffset;
            if (offset && a.lowerBounds.size() != a.lengths.size())
                return Fail(where() + ": lower bounds missing");
            U8(kRecordBinaryArray);
            I32(id);
            U8(static_cast<uint8_t>(a.shape));
            I32(static_cast<int32_t>(a.lengths.size()));
            for (int32_t len : a.lengths) I32(len);
            if (offset) {
                for (int32_t lb : a.lowerBounds) I32(lb);
            }
            U8(static_cast<uint8_t>(k));
            TypeInfo(a.element, lib);
        }
        if (k == BinaryType::Primitive) {
            for (const Value& e : a.elements) {
                if (!Raw(a.element.primitive, e, {{}, id})) return false;
            }
            return true;
        }
        size_t nulls = 0;
        for (const Value& e : a.elements) {
            if (IsNull(e)) {
                ++nulls;
                continue;
            }
            // Ends the run of nulls before this value: null, null, x, null is written as a run of
            // 2, x and a single null.
            Nulls(nulls);
            nulls = 0;
            if (!Slot(a.element, e, {{}, id}, 0)) return false;
        }
        Nulls(nulls);
        return true;
    }

    // Picks the shortest form: one byte for a single null, two for 2 to 255, five from 256 up.
    void Nulls(size_t n) {
        if (n == 0) return;
        if (n == 1) {
            U8(kRecordObjectNull);
        } else if (n < 256) {
            U8(kRecordObjectNullMultiple256);
            U8(static_cast<uint8_t>(n));
        } else {
            U8(kRecordObjectNullMultiple);
            I32(static_cast<int32_t>(n));
        }
    }

    const WriterOptions& options_;
    std::unique_ptr<uint8_t[]> out_;
    size_t capacity_ = 0;
    size_t used_ = 0;
    std::string error_;
    int32_t counter_ = 1;
    const void* previousKey_ = nullptr;
    int32_t previousId_ = 0;
    std::unordered_map<const void*, int32_t> ids_;
    // Entries here and in strings_ must stay for the whole run, since the addresses of their keys
    // serve as identities in ids_.
    StringMap<int32_t> libraries_;
    std::unordered_map<std::string, int32_t> strings_;
    StringMap<const void*> sharedEmpty_;
    StringMap<const void*> singletons_;
    // By type name (the graph outlives the writer, so its names can key the map): the classes
    // whose metadata was written, with its id.
    std::unordered_map<std::string_view, std::vector<std::pair<const ClassObject*, int32_t>>> metadata_;
    std::pair<const ClassObject*, int32_t> last_{nullptr, 0};
    std::string sig_;
    std::vector<Pending> queue_;  // in the order queued; written front to back as it grows
};

}  // namespace

// Each call builds a new Writer, so ids, strings and metadata do not carry over between streams.
EncodeResult Encode(const Value& root, const WriterOptions& options) {
    return Writer(options).Run(root);
}

}  // namespace engine::serialization
