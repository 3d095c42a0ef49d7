/*
 * Decodes a .NET binary serialization stream into a graph of Value objects in two phases.
 * ReadStream goes over the bytes once: ObjectRecord, ClassRecord, ArrayRecord and MemberValue call
 * each other for nested records, put inline values into their slots and note references as fixups
 * and edges. After the end record, Resolve checks kinds, cycles, depth and expanded size, then
 * copies referenced values into the waiting slots. Slots must not move between the phases, since
 * entries and fixups point at them. Memory is charged against a budget derived from the input
 * size, and the first failure ends the decode.
 */
#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "engine/serialization/NrbfRecord.h"

namespace engine::serialization {

namespace {

// The layout of a class as its first record gives it. Later records of kind kRecordClassWithId
// name it by id and carry values alone, so it must stay in place until the stream is read.
struct ClassMeta {
    Name name;
    Name library;
    bool isSystem = false;
    std::vector<Name> names;
    std::vector<TypeSpec> types;
    size_t libraryBytes = 0;  // the name as the stream has it, for the decoded size
    size_t references = 0;    // members that are not primitives: each may add an edge
};

// Object ids to their index in the reader's table: open addressing over ids, which are never 0, so
// adding an object allocates nothing most of the time.
class IdTable {
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    // The size must be a power of two, because Hash and the probes mask with size - 1. Twice the
    // count keeps the table at most half full: 100 objects give 200, rounded up to 256 slots.
    void Reserve(size_t n) { Rehash(std::bit_ceil(std::max<size_t>(16, 2 * n))); }
    size_t size() const { return size_; }

    uint32_t Find(int32_t id) const {
        if (slots_.empty()) return kMissing;
        // Insert keeps at least half the slots free, so the probe meets a free one and ends.
        for (size_t i = Hash(id);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].id == id) return slots_[i].index;
            if (slots_[i].id == 0) return kMissing;
        }
    }
    // `id` must be new.
    void Insert(int32_t id, uint32_t index) {
        // Sixteen slots take eight ids; the ninth gives 2 * 9 = 18 > 16 and doubles the table to
        // 32 before it is placed.
        if (2 * (size_ + 1) > slots_.size()) Rehash(std::max<size_t>(16, 2 * slots_.size()));
        Place(id, index);
        // Counted here and not in Place, which Rehash also calls for ids that are already counted.
        ++size_;
    }

private:
    struct Slot {
        // 0 marks a free slot; NewId refuses it as the id of an object.
        int32_t id = 0;
        uint32_t index = 0;
    };
    // Ids may be negative, hence the unsigned cast before the wrapping multiplication. The
    // multiplier is odd, so neighbouring ids fall into different slots.
    size_t Hash(int32_t id) const { return (static_cast<uint32_t>(id) * 0x9e3779b1u) & (slots_.size() - 1); }
    void Place(int32_t id, uint32_t index) {
        size_t i = Hash(id);
        while (slots_[i].id != 0) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {id, index};
    }
    void Rehash(size_t capacity) {
        // The table grows but does not shrink. The mask changes with the size, so each id has to
        // be placed afresh.
        if (capacity <= slots_.size()) return;
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(capacity, Slot{});
        for (const Slot& s : old) {
            if (s.id != 0) Place(s.id, s.index);
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

// What a reference may point at, from the declared type of the slot.
enum class Expect : uint8_t { Any, String, Array, ClassOrArray };

// Holds the state of one decode. Run moves the result out, so a Reader serves for a single call.
class Reader {
public:
    Reader(std::span<const uint8_t> data, const ReaderLimits& limits)
        : data_(data), limits_(limits), budget_(ExpansionBudget(data.size(), limits)) {}

    DecodeResult Run() {
        DecodeResult result;
        // Checked before the tables are sized from the length.
        if (data_.size() > limits_.maxBytes) {
            result.error = "stream larger than " + std::to_string(limits_.maxBytes) + " bytes";
            return result;
        }
        // A record takes a dozen bytes or more; sizing the tables up front spares the rehashes.
        const size_t guess = std::min(limits_.maxObjects, data_.size() / 16);
        // A 1,600-byte stream gives a guess of 100, if maxObjects allows as many. A guess that is
        // too low costs a regrowth, nothing more.
        ids_.Reserve(guess);
        objects_.reserve(guess);
        fixups_.reserve(guess);
        edges_.reserve(guess);
        if (!ReadStream()) {
            // The offset is where the first failure was noted. Failures in Resolve carry the
            // stream's length, since all bytes have been read by then.
            result.error = "offset " + std::to_string(errorPos_) + ": " + error_;
            return result;
        }
        result.root = std::move(root_);
        result.expandedBytes = expanded_;
        return result;
    }

private:
    struct Entry {
        // Kept for the message about a cycle, where only the index is at hand.
        int32_t id = 0;
        // Where the object was read: the member, element or top-level value that holds it. Those
        // never move once read (members and elements are sized up front), so references are
        // filled from there and the table owns nothing.
        const Value* where = nullptr;
        enum class Kind : uint8_t { String, Class, Array } kind = Kind::String;
        size_t cost = 0;                        // what the object itself takes once decoded
        uint32_t firstEdge = 0, edgeCount = 0;  // in edgeTargets_, once the stream is read
        // Memos of Resolve's walks, kept here rather than in tables of their own.
        size_t height = 0;  // 0 while on the current path
        // Meaningful once expandedKnown is set.
        size_t expanded = 0;
        bool visited = false;
        bool expandedKnown = false;
    };
    // A slot waiting for a referenced object. The target is kept as an id because the object may
    // come later in the stream.
    struct Fixup {
        Value* slot;
        int32_t target;
        Expect expect;
    };
    // A reference or an inline object, from the object holding it, in the order read.
    struct Edge {
        uint32_t from;  // index in objects_
        int32_t to;     // id
    };
    // The owner given for a top-level record, for which AddEdge adds nothing.
    static constexpr uint32_t kNoOwner = IdTable::kMissing;

    // A new object's entry; its id has passed NewId.
    uint32_t AddObject(int32_t id) {
        // Taken before the emplace, when the size equals the new entry's index.
        const auto index = static_cast<uint32_t>(objects_.size());
        objects_.emplace_back().id = id;
        ids_.Insert(id, index);
        return index;
    }
    void AddEdge(uint32_t from, int32_t to) {
        if (from != kNoOwner) edges_.push_back({from, to});
    }

    bool Fail(std::string msg) {
        // The first failure wins, with the offset of that moment; later calls change nothing. The
        // false result lets callers fail and return in one statement.
        if (error_.empty()) {
            error_ = std::move(msg);
            errorPos_ = pos_;
        }
        return false;
    }

    size_t Left() const { return data_.size() - pos_; }

    // Counts memory before it is taken, so a small stream cannot make the reader allocate much.
    bool Charge(size_t bytes) {
        // Written as a subtraction so that a huge request cannot wrap a sum. built_ never exceeds
        // budget_, so the difference cannot wrap either.
        if (bytes > budget_ - built_) return Fail("decoded size over " + std::to_string(budget_) + " bytes");
        built_ += bytes;
        return true;
    }
    static size_t StringCost(size_t length) { return sizeof(std::string) + length; }

    bool Bytes(void* out, size_t n) {
        // A short read consumes nothing, so the reported offset is where the cut-off value starts.
        if (Left() < n) return Fail("unexpected end of stream");
        std::memcpy(out, data_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool U8(uint8_t& v) { return Bytes(&v, 1); }
    bool I32(int32_t& v) {
        uint8_t b[4];
        if (!Bytes(b, 4)) return false;
        // Assembled by shifts, least significant byte first, so the host's byte order does not
        // matter: 2C 01 00 00 gives 300.
        v = static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                 uint32_t(b[3]) << 24);
        return true;
    }
    template <class T>
    bool Fixed(T& v) {
        uint8_t b[sizeof(T)];
        if (!Bytes(b, sizeof(T))) return false;
        uint64_t raw = 0;
        for (size_t i = 0; i < sizeof(T); ++i) raw |= uint64_t(b[i]) << (8 * i);
        if constexpr (sizeof(T) == 1) {
            v = static_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, float>) {
            // Keeps the exact bits; a static_cast would convert the integer's numeric value
            // instead.
            v = std::bit_cast<float>(static_cast<uint32_t>(raw));
        } else if constexpr (std::is_same_v<T, double>) {
            v = std::bit_cast<double>(raw);
        } else {
            using U = std::make_unsigned_t<T>;
            v = static_cast<T>(static_cast<U>(raw));
        }
        return true;
    }

    bool String(std::string& out) {
        std::string_view s;
        if (!Text(s)) return false;
        out.assign(s);
        return true;
    }

    // A length-prefixed UTF-8 string, as a view of the input.
    bool Text(std::string_view& out) {
        // Seven bits per byte, lowest group first, with the high bit meaning that more follow: AC
        // 02 is 0x2c + (2 << 7) = 300.
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            uint8_t b;
            if (!U8(b)) return false;
            // A fifth byte has room for three bits, 28 to 30. Refusing more than 7 also refuses
            // another continuation bit and keeps the length at or below 0x7fffffff.
            if (i == 4) {
                if (b > 0x07) return Fail("string length out of range");
                len |= uint32_t(b) << 28;
                break;
            }
            len |= uint32_t(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // Tested before the view is made, so the view cannot reach past the input.
        if (len > Left()) return Fail("string length " + std::to_string(len) + " exceeds the bytes left");
        out = std::string_view(reinterpret_cast<const char*>(data_.data() + pos_), len);
        if (!ValidUtf8(out)) return Fail("string is not valid UTF-8");
        // Moved past the text only after validation, so an encoding error is reported at the
        // text's first byte.
        pos_ += len;
        return true;
    }

    // A type or member name: a view into the reader's copy of the stream, which every decoded name
    // shares, so no name is copied per object.
    bool NameString(Name& out) {
        std::string_view s;
        if (!Text(s)) return false;
        // An empty name needs no storage and does not trigger the copy below.
        if (s.empty()) {
            out = Name();
            return true;
        }
        // Parts are counted in 32 bits; a larger stream (only under raised limits) copies each name.
        if (data_.size() > UINT32_MAX) {
            out = Name(s);
            return true;
        }
        // Made at the first name that has text and charged once, however many names follow.
        // Because Part shares this copy by count, names outlive both the input buffer and the
        // reader.
        if (names_.empty()) {
            if (!Charge(data_.size())) return false;
            names_ = Name(std::string_view(reinterpret_cast<const char*>(data_.data()), data_.size()));
        }
        // s views the input, not the copy; both hold the same bytes, so the offset carries over.
        const size_t at = static_cast<size_t>(s.data() - reinterpret_cast<const char*>(data_.data()));
        out = names_.Part(at, s.size());
        return true;
    }

    static bool ValidUtf8(std::string_view s) {
        // Names are ASCII: eight bytes at a time until a byte with the high bit.
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, s.data() + i, 8);
            // Leaves i at the start of this word, so the loop below looks at its bytes one by one.
            // A tail shorter than eight bytes goes there as well.
            if (word & 0x8080'8080'8080'8080ull) break;
        }
        while (i < s.size()) {
            const auto c = static_cast<uint8_t>(s[i]);
            if (c < 0x80) {
                ++i;
                continue;
            }
            int n;
            uint32_t cp;
            // n is the number of bytes that follow the lead byte; cp starts with the payload bits
            // of the lead.
            if ((c & 0xe0) == 0xc0) {
                n = 1, cp = c & 0x1f;
            } else if ((c & 0xf0) == 0xe0) {
                n = 2, cp = c & 0x0f;
            } else if ((c & 0xf8) == 0xf0) {
                n = 3, cp = c & 0x07;
            } else {
                return false;
            }
            // The last byte needed is at i + n. A lead with n = 2 at index 1 of a three-byte
            // string needs index 3, and 1 + 2 >= 3 refuses it.
            if (i + static_cast<size_t>(n) >= s.size()) return false;
            for (int k = 1; k <= n; ++k) {
                const auto d = static_cast<uint8_t>(s[i + k]);
                if ((d & 0xc0) != 0x80) return false;
                cp = cp << 6 | (d & 0x3f);
            }
            // Lowest code point for each sequence length, which refuses overlong forms: C0 80
            // decodes to 0, below the 0x80 that two bytes must reach. The test also refuses
            // surrogates and values over 0x10ffff.
            static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
            if (cp < kMin[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
            i += n + 1;
        }
        return true;
    }

    // Checks without registering anything; AddObject does that, and must follow before another
    // object is read.
    bool NewId(int32_t id) {
        if (id == 0) return Fail("object id 0");
        if (ids_.Find(id) != IdTable::kMissing) return Fail("duplicate object id " + std::to_string(id));
        if (ids_.size() >= limits_.maxObjects) return Fail("too many objects");
        return true;
    }

    bool PrimitiveCode(PrimitiveType& p) {
        uint8_t code;
        if (!U8(code)) return false;
        // Checked before the cast, so that p holds a code that Primitive has a case for.
        if (!IsValuePrimitive(code)) return Fail("invalid primitive type code " + std::to_string(code));
        p = static_cast<PrimitiveType>(code);
        return true;
    }

    static bool IsValuePrimitive(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

    bool Primitive(PrimitiveType p, Value& out) {
        switch (p) {
            case PrimitiveType::Boolean: {
                uint8_t b;
                if (!U8(b)) return false;
                // Bytes other than 0 and 1 are refused, since their value would be lost in a bool.
                if (b > 1) return Fail("boolean byte " + std::to_string(b));
                out = b != 0;
                return true;
            }
            case PrimitiveType::Byte:
                return Put<uint8_t>(out);
            case PrimitiveType::SByte:
                return Put<int8_t>(out);
            case PrimitiveType::Int16:
                return Put<int16_t>(out);
            case PrimitiveType::UInt16:
                return Put<uint16_t>(out);
            case PrimitiveType::Int32:
                return Put<int32_t>(out);
            case PrimitiveType::UInt32:
                return Put<uint32_t>(out);
            case PrimitiveType::Int64:
                return Put<int64_t>(out);
            case PrimitiveType::UInt64:
                return Put<uint64_t>(out);
            case PrimitiveType::Single:
                return Put<float>(out);
            case PrimitiveType::Double:
                return Put<double>(out);
            case PrimitiveType::TimeSpan: {
                int64_t t;
                if (!Fixed(t)) return false;
                out = TimeSpanValue{t};
                return true;
            }
            case PrimitiveType::DateTime: {
                uint64_t raw;
                if (!Fixed(raw)) return false;
                // The top two bits hold the kind and the other 62 the ticks: 0x8000000000000001 is
                // kind 2 with 1 tick. The masked value cannot be negative, so an upper bound is
                // enough.
                const auto ticks = static_cast<int64_t>(raw & 0x3fff'ffff'ffff'ffffull);
                if (ticks > DateTimeValue::kMaxTicks) return Fail("date-time ticks out of range");
                out = DateTimeValue{ticks, static_cast<DateTimeKind>(raw >> 62)};
                return true;
            }
            case PrimitiveType::Char:
                return Char(out);
            case PrimitiveType::Decimal: {
                std::string text;
                if (!String(text)) return false;
                // A decimal travels as text and stays text, so its digits are kept as written,
                // trailing zeros included.
                if (!ValidDecimal(text)) return Fail("malformed decimal");
                out = DecimalValue{std::move(text)};
                return true;
            }
            default:
                return Fail("invalid primitive type");
        }
    }

    template <class T>
    bool Put(Value& out) {
        // The type of v picks the alternative in the variant, and PrimitiveTraits::From later asks
        // for exactly that type.
        T v;
        if (!Fixed(v)) return false;
        out = v;
        return true;
    }

    bool Char(Value& out) {
        uint8_t b[3] = {};
        if (!U8(b[0])) return false;
        // Three bytes at most, since the result has to fit one char16_t. A four-byte lead or a
        // stray continuation byte gives -1.
        int n = b[0] < 0x80 ? 0 : (b[0] & 0xe0) == 0xc0 ? 1 : (b[0] & 0xf0) == 0xe0 ? 2 : -1;
        if (n < 0) return Fail("malformed char");
        for (int i = 1; i <= n; ++i) {
            if (!U8(b[i])) return false;
        }
        const std::string_view s(reinterpret_cast<const char*>(b), n + 1);
        // Covers the continuation bytes, whose marker bits the masks below drop. E2 82 AC then
        // becomes 0x2000 | 0x80 | 0x2c = 0x20ac.
        if (!ValidUtf8(s)) return Fail("malformed char");
        uint32_t cp = n == 0   ? b[0]
                      : n == 1 ? (b[0] & 0x1fu) << 6 | (b[1] & 0x3fu)
                               : (b[0] & 0x0fu) << 12 | (b[1] & 0x3fu) << 6 | (b[2] & 0x3fu);
        out = CharValue{static_cast<char16_t>(cp)};
        return true;
    }

    static bool ValidDecimal(std::string_view s) {
        // The text is an optional minus, then digits with at most one dot. "-1.50", ".5" and "5."
        // pass; "-", "1.2.3" and "1e5" fail.
        if (s.empty() || s.size() > 40) return false;
        size_t i = s[0] == '-' ? 1 : 0;
        bool digits = false, dot = false;
        for (; i < s.size(); ++i) {
            if (s[i] >= '0' && s[i] <= '9') {
                digits = true;
            } else if (s[i] == '.' && !dot) {
                dot = true;
            } else {
                return false;
            }
        }
        return digits;
    }

    bool Library() {
        int32_t id;
        Name name;
        if (!I32(id) || !NameString(name)) return false;
        // Library ids are a space of their own: a library and an object may have the same number.
        if (libraries_.contains(id)) return Fail("duplicate library id " + std::to_string(id));
        libraries_.emplace(id, std::move(name));
        return true;
    }

    bool LibraryName(int32_t id, Name& out, size_t* bytes = nullptr) {
        // The library record must have come before the first type or class that names it.
        auto it = libraries_.find(id);
        if (it == libraries_.end()) return Fail("unknown library id " + std::to_string(id));
        // The length as the stream has it, taken before the default library is turned into an
        // empty name, so a class costs the same either way.
        if (bytes) *bytes = it->second.size();
        // The default library is stored empty, as the builders store it.
        if (it->second == kDefaultLibrary)
            out = Name();
        else
            out = it->second;
        return true;
    }

    bool ReadStream() {
        uint8_t kind;
        if (!U8(kind)) return false;
        if (kind != kRecordHeader) return Fail("not a serialization header");
        int32_t rootId, headerId, major, minor;
        if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        (void)headerId;
        if (major != 1 || minor != 0) return Fail("unsupported format version");
        for (;;) {
            if (!U8(kind)) return false;
            if (kind == kRecordMessageEnd) break;
            if (kind == kRecordLibrary) {
                if (!Library()) return false;
                continue;
            }
            // tops_ is a deque because growing it at the end leaves earlier values where they are,
            // and entries and fixups point at them.
            if (!ObjectRecord(kind, tops_.emplace_back(), kNoOwner, 0, false)) return false;
        }
        // Bytes after the end record are an error. Resolve must come last, since references may
        // point forward to any later record.
        if (Left() != 0) return Fail("data after the end of the message");
        return Resolve(rootId);
    }

    // A record that carries an object id (class, array or string), read at the top level or inline.
    bool ObjectRecord(uint8_t kind, Value& slot, uint32_t owner, size_t depth, bool inlineValue) {
        // Bounds the recursion between this method, the record readers and MemberValue, which
        // passes depth + 1 for each record it enters.
        if (depth > limits_.maxDepth) return Fail("nesting too deep");
        switch (kind) {
            case kRecordClassWithId:
            case kRecordSystemClassWithMembers:
            case kRecordClassWithMembers:
            case kRecordSystemClassWithMembersAndTypes:
            case kRecordClassWithMembersAndTypes:
                return ClassRecord(kind, slot, owner, depth, inlineValue);
            case kRecordObjectString: {
                int32_t id;
                std::string s;
                if (!I32(id) || !String(s) || !NewId(id)) return false;
                // Kept once in the table and once where it is used.
                if (!Charge(2 * StringCost(s.size()))) return false;
                (void)owner;  // counted once in the table and once here, not as an edge
                // A reference to the entry is fine here, because a string contains no further
                // records that could grow objects_.
                Entry& e = objects_[AddObject(id)];
                e.where = &slot;
                // Worked out before s is moved into the slot.
                e.cost = StringCost(s.size());
                slot = std::move(s);
                return true;
            }
            case kRecordBinaryArray:
            case kRecordArraySinglePrimitive:
            case kRecordArraySingleObject:
            case kRecordArraySingleString:
                return ArrayRecord(kind, slot, owner, depth);
            default:
                return Fail("unexpected record kind " + std::to_string(kind));
        }
    }

    bool ClassRecord(uint8_t kind, Value& slot, uint32_t owner, size_t depth, bool inlineValue) {
        int32_t id;
        if (!I32(id)) return false;
        const ClassMeta* meta = nullptr;
        if (kind == kRecordClassWithId) {
            int32_t metaId;
            if (!I32(metaId)) return false;
            // Found only if the record that defines the layout came earlier in the stream.
            auto it = metadata_.find(metaId);
            if (it == metadata_.end())
                return Fail("class metadata id " + std::to_string(metaId) + " not seen");
            meta = it->second;
        } else {
            // metas_ is a deque, so this pointer and those in metadata_ survive the layouts that
            // nested members add.
            ClassMeta* m = &metas_.emplace_back();
            m->isSystem =
                kind == kRecordSystemClassWithMembers || kind == kRecordSystemClassWithMembersAndTypes;
            const bool typed =
                kind == kRecordSystemClassWithMembersAndTypes || kind == kRecordClassWithMembersAndTypes;
            int32_t count;
            if (!NameString(m->name) || !I32(count)) return false;
            if (m->name.empty()) return Fail("class without a name");
            // Each member takes a byte for its name and one for its value at least.
            if (count < 0 || static_cast<size_t>(count) > Left() / 2)
                return Fail("member count out of range");
            if (!Charge(sizeof(ClassMeta) + static_cast<size_t>(count) * (sizeof(Name) + sizeof(TypeSpec))))
                return false;
            // Sized only after the count was held against the bytes left and charged.
            m->names.resize(count);
            for (auto& n : m->names) {
                if (!NameString(n) || !Charge(n.size())) return false;
            }
            m->types.resize(count);
            if (typed) {
                // Two loops, because the stream lists all type codes first and the extra data for
                // them afterwards.
                for (auto& t : m->types) {
                    uint8_t b;
                    if (!U8(b)) return false;
                    if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                        return Fail("invalid member type " + std::to_string(b));
                    }
                    t.kind = static_cast<BinaryType>(b);
                }
                for (auto& t : m->types) {
                    if (!AdditionalInfo(t)) return false;
                }
            }
            // System classes carry no library id, so reading one for them would consume the start
            // of the first member value.
            if (!m->isSystem) {
                int32_t lib;
                if (!I32(lib) || !LibraryName(lib, m->library, &m->libraryBytes)) return false;
            }
            for (const TypeSpec& t : m->types) m->references += t.kind != BinaryType::Primitive;
            meta = m;
        }
        if (!NewId(id)) return false;
        // Registered before the members are read, so a member may already reuse the layout of the
        // object that holds it. NewId has passed, so the key is new here too.
        if (kind != kRecordClassWithId) metadata_.emplace(id, meta);
        // A kRecordClassWithId record is short whatever the size of its layout. Each member value
        // takes a byte or more, so a count above the bytes left fails before memory is reserved.
        if (meta->names.size() > Left()) return Fail("member count exceeds the bytes left");
        size_t cost = sizeof(ClassObject) + meta->name.size() + meta->libraryBytes +
                      meta->names.size() * sizeof(Member);
        // Name text is counted for each object although the names share their storage, so the
        // charge is higher than what the object itself allocates.
        for (const Name& n : meta->names) cost += n.size();
        if (!Charge(cost)) return false;

        auto obj = std::allocate_shared<ClassObject>(detail::GraphAllocator<ClassObject>());
        obj->name = meta->name;
        obj->library = meta->library;
        obj->isSystem = meta->isSystem;
        // Set for a record met in place inside another object, clear for one at the top level.
        obj->isValueType = inlineValue;
        // Reserved up front: fixups keep pointers to the member values.
        obj->members.reserve(meta->names.size());
        // Registered before the members, so a nested record with the same id fails as a duplicate.
        // Held as an index, since nested objects may make objects_ reallocate.
        const uint32_t self = AddObject(id);
        objects_[self].where = &slot;
        objects_[self].kind = Entry::Kind::Class;
        objects_[self].cost = cost;
        AddEdge(owner, id);
        for (size_t i = 0; i < meta->names.size(); ++i) {
            Member& m = obj->members.emplace_back(meta->names[i], meta->types[i], Value{});
            if (!MemberValue(m.type, m.value, self, depth)) return false;
        }
        // Moves the pointer, not the object, so fixups into its members stay valid. If a member
        // fails, the slot stays as it was.
        slot = std::move(obj);
        return true;
    }

    bool AdditionalInfo(TypeSpec& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return PrimitiveCode(t.primitive);
            case BinaryType::SystemClass:
                if (!NameString(t.className)) return false;
                break;
            case BinaryType::Class: {
                int32_t lib;
                if (!NameString(t.className) || !I32(lib) || !LibraryName(lib, t.library)) return false;
                break;
            }
            default:
                // The other kinds are complete with their code and have no extra bytes to read.
                return true;
        }
        if (t.className.empty()) return Fail("type without a name");
        return true;
    }

    static Expect ExpectOf(const TypeSpec& t) {
        switch (t.kind) {
            case BinaryType::String:
                return Expect::String;
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
            case BinaryType::PrimitiveArray:
                return Expect::Array;
            case BinaryType::SystemClass:
            case BinaryType::Class:
                // Arrays are let in as well as classes; a string is not.
                return Expect::ClassOrArray;
            default:
                // Takes whatever record comes, and is the one result that admits a boxed
                // primitive.
                return Expect::Any;
        }
    }

    // One member or element value of the declared type.
    bool MemberValue(const TypeSpec& type, Value& slot, uint32_t owner, size_t depth) {
        // A declared primitive is written bare, without a record kind byte in front.
        if (type.kind == BinaryType::Primitive) return Primitive(type.primitive, slot);
        uint8_t kind;
        // Library records may stand in front of a value; they are taken in and the loop goes on to
        // the value proper.
        for (;;) {
            if (!U8(kind)) return false;
            if (kind != kRecordLibrary) break;
            if (!Library()) return false;
        }
        const Expect expect = ExpectOf(type);
        switch (kind) {
            case kRecordObjectNull:
                // Accepted whatever object type is declared.
                slot = std::monostate{};
                return true;
            case kRecordMemberReference: {
                int32_t target;
                if (!I32(target)) return false;
                // The target may not have been read yet, so nothing is looked up here and the slot
                // stays null until Resolve.
                fixups_.push_back({&slot, target, expect});
                AddEdge(owner, target);
                return true;
            }
            case kRecordMemberPrimitiveTyped: {
                if (expect != Expect::Any) return Fail("boxed primitive where an object is declared");
                PrimitiveType p;
                return PrimitiveCode(p) && Primitive(p, slot);
            }
            case kRecordObjectString:
                if (expect != Expect::Any && expect != Expect::String)
                    return Fail("string where another type is declared");
                return ObjectRecord(kind, slot, owner, depth + 1, true);
            case kRecordBinaryArray:
            case kRecordArraySinglePrimitive:
            case kRecordArraySingleObject:
            case kRecordArraySingleString:
                if (expect == Expect::String) return Fail("array where a string is declared");
                return ObjectRecord(kind, slot, owner, depth + 1, true);
            case kRecordClassWithId:
            case kRecordSystemClassWithMembers:
            case kRecordClassWithMembers:
            case kRecordSystemClassWithMembersAndTypes:
            case kRecordClassWithMembersAndTypes:
                if (expect == Expect::String || expect == Expect::Array)
                    return Fail("object where another type is declared");
                return ObjectRecord(kind, slot, owner, depth + 1, true);
            default:
                return Fail("unexpected record kind " + std::to_string(kind) + " for a value");
        }
    }

    bool TakeElements(uint64_t count) {
        // Counts over the whole stream, not per array. elements_ stays within the limit, so the
        // subtraction cannot wrap.
        if (count > limits_.maxElements - elements_) return Fail("too many array elements");
        elements_ += count;
        return true;
    }

    bool ArrayRecord(uint8_t kind, Value& slot, uint32_t owner, size_t depth) {
        int32_t id;
        if (!I32(id)) return false;
        auto arr = std::allocate_shared<ArrayObject>(detail::GraphAllocator<ArrayObject>());
        uint64_t total = 0;
        if (kind == kRecordBinaryArray) {
            uint8_t shape;
            int32_t rank;
            if (!U8(shape) || !I32(rank)) return false;
            if (shape > static_cast<uint8_t>(ArrayShape::RectangularOffset))
                return Fail("invalid array shape");
            arr->shape = static_cast<ArrayShape>(shape);
            if (rank < 1 || rank > 32) return Fail("array rank out of range");
            arr->lengths.resize(rank);
            total = 1;
            for (auto& len : arr->lengths) {
                if (!I32(len)) return false;
                if (len < 0) return Fail("negative array length");
                // The limit is checked after each factor, before the next one multiplies: lengths
                // 3 and 4 give 3, then 12. A length above the limit fails even if a later one is
                // 0.
                total *= static_cast<uint64_t>(len);
                if (total > limits_.maxElements) return Fail("too many array elements");
            }
            // The offset shapes carry one lower bound per dimension, after all the lengths. The
            // comparison relies on those shapes coming last in ArrayShape.
            if (shape >= static_cast<uint8_t>(ArrayShape::SingleOffset)) {
                arr->lowerBounds.resize(rank);
                for (auto& lb : arr->lowerBounds) {
                    if (!I32(lb)) return false;
                }
            }
            uint8_t t;
            if (!U8(t)) return false;
            if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                return Fail("invalid array element type");
            arr->element.kind = static_cast<BinaryType>(t);
            if (!AdditionalInfo(arr->element)) return false;
        } else {
            int32_t len;
            if (!I32(len)) return false;
            if (len < 0) return Fail("negative array length");
            // The single-dimension kinds have no shape or rank in the stream, just a length.
            arr->lengths = {len};
            total = static_cast<uint64_t>(len);
            if (kind == kRecordArraySinglePrimitive) {
                arr->element.kind = BinaryType::Primitive;
                if (!PrimitiveCode(arr->element.primitive)) return false;
            } else {
                arr->element.kind =
                    kind == kRecordArraySingleString ? BinaryType::String : BinaryType::Object;
            }
        }
        // Each primitive takes at least a byte, so an impossible length stops here. Other elements
        // can be packed into null runs, where a few bytes stand for many, so the element limit and
        // the budget do the bounding there.
        if (arr->element.kind == BinaryType::Primitive && total > Left()) {
            return Fail("array length exceeds the bytes left");
        }
        if (!TakeElements(total) || !NewId(id)) return false;
        const size_t cost = sizeof(ArrayObject) + static_cast<size_t>(total) * sizeof(Value);
        // The last check before the entry is added and the elements are allocated.
        if (!Charge(cost)) return false;
        const uint32_t self = AddObject(id);
        objects_[self].where = &slot;
        objects_[self].kind = Entry::Kind::Array;
        objects_[self].cost = cost;
        AddEdge(owner, id);
        // Sized once, because fixups keep pointers to the elements; the loops below fill them in
        // place.
        arr->elements.resize(static_cast<size_t>(total));
        if (arr->element.kind == BinaryType::Primitive) {
            for (auto& e : arr->elements) {
                if (!Primitive(arr->element.primitive, e)) return false;
            }
        } else {
            size_t i = 0;
            while (i < arr->elements.size()) {
                if (Left() == 0) return Fail("unexpected end of stream");
                // Looked at without being consumed, since MemberValue reads the kind byte itself.
                const uint8_t next = data_[pos_];
                if (next == kRecordObjectNullMultiple256 || next == kRecordObjectNullMultiple) {
                    ++pos_;
                    int32_t run;
                    if (next == kRecordObjectNullMultiple256) {
                        uint8_t b;
                        if (!U8(b)) return false;
                        run = b;
                    } else if (!I32(run)) {
                        return false;
                    }
                    // A run of 0 would make no progress, and one past the end would overrun the
                    // array: with ten elements and i = 4, runs of 1 to 6 pass. The sign is tested
                    // first, so the cast gets a positive number.
                    if (run < 1 || static_cast<size_t>(run) > arr->elements.size() - i) {
                        return Fail("null run out of range");
                    }
                    i += static_cast<size_t>(run);  // elements start out null
                    continue;
                }
                if (!MemberValue(arr->element, arr->elements[i], self, depth)) return false;
                ++i;
            }
        }
        slot = std::move(arr);
        return true;
    }

    // Links references once every record is known: each must name an object of a fitting kind, and
    // the graph must be acyclic and shallow enough.
    bool Resolve(int32_t rootId) {
        const uint32_t root = ids_.Find(rootId);
        if (root == IdTable::kMissing)
            return Fail("root id " + std::to_string(rootId) + " not in the stream");
        // This pass only checks; slots are written after the graph has passed the tests below.
        for (const Fixup& f : fixups_) {
            const uint32_t target = ids_.Find(f.target);
            if (target == IdTable::kMissing)
                return Fail("reference to missing id " + std::to_string(f.target));
            const Entry& e = objects_[target];
            const bool isString = e.kind == Entry::Kind::String;
            // Any has no line here, since it takes strings, classes and arrays alike.
            if ((f.expect == Expect::String && !isString) ||
                (f.expect == Expect::Array && e.kind != Entry::Kind::Array) ||
                (f.expect == Expect::ClassOrArray && isString)) {
                return Fail("reference " + std::to_string(f.target) + " to an object of the wrong kind");
            }
        }
        // Must come before Visit and Expanded, which walk the runs it builds.
        GroupEdges();
        // Starts from each object, not just from the root: the fixups also link objects the root
        // does not reach, and a cycle among them would keep itself alive through its shared
        // pointers.
        for (uint32_t i = 0; i < objects_.size(); ++i) {
            if (!Visit(i, 1)) return false;
        }
        // Readers of the values expand a shared object at each of its uses.
        expanded_ = Expanded(root);
        // Charge counted an array or class once; this total counts it at each use, so a 1,000-byte
        // array held in ten places adds 10,000 bytes.
        if (expanded_ > budget_)
            return Fail("the object graph expands to more than " + std::to_string(budget_) + " bytes");
        // The order of the fixups does not matter: an object's where is the slot it was read into,
        // which is already filled and is no fixup's slot. Copying shares classes and arrays but
        // duplicates strings.
        for (const Fixup& f : fixups_) {
            const Entry& e = objects_[ids_.Find(f.target)];
            *f.slot = *e.where;
        }
        const Entry& r = objects_[root];
        // Taken while tops_ still owns the value; afterwards the graph lives on through the root.
        root_ = *r.where;
        return true;
    }

    // Sorts the edges by the object holding them (keeping their order), as indices: each object's
    // children are then one run of edgeTargets_. Every target exists by now.
    void GroupEdges() {
        // Counts the edges of each holder; the next loop turns the counts into starts, so counts
        // of 2, 0 and 1 give firstEdge 0, 2 and 2.
        for (const Edge& e : edges_) ++objects_[e.from].edgeCount;
        uint32_t next = 0;
        for (Entry& e : objects_) {
            e.firstEdge = next;
            next += e.edgeCount;
            // Set back to 0 because the last loop uses it as the fill position and counts it up
            // again.
            e.edgeCount = 0;
        }
        edgeTargets_.resize(edges_.size());
        for (const Edge& e : edges_) {
            Entry& from = objects_[e.from];
            // Turns ids into indices once, so the walks need no lookups.
            edgeTargets_[from.firstEdge + from.edgeCount++] = ids_.Find(e.to);
        }
    }
    std::span<const uint32_t> Children(const Entry& e) const {
        return std::span<const uint32_t>(edgeTargets_).subspan(e.firstEdge, e.edgeCount);
    }

    // Bytes of the tree below an object with every reference expanded, memoised (the graph is
    // acyclic by now); saturates just past the budget.
    size_t Expanded(uint32_t index) {
        // The reference may be held across the recursion, since objects_ no longer grows. Visit
        // has already bounded how deep the calls go.
        Entry& e = objects_[index];
        if (e.expandedKnown) return e.expanded;
        size_t total = e.cost;
        for (uint32_t child : Children(e)) {
            total += std::min(Expanded(child), budget_ + 1);
            // Stopping here keeps the sums from overflowing: with a budget of 100, a cost of 60
            // and two children of 30, the total goes to 90, then 120, and is stored as 101.
            if (total > budget_) {
                total = budget_ + 1;
                break;
            }
        }
        e.expanded = total;
        e.expandedKnown = true;
        return total;
    }

    // Height of the object below an object, memoised; fails on a cycle or a chain longer than the
    // limit.
    bool Visit(uint32_t index, size_t depth) {
        Entry& e = objects_[index];
        if (e.visited) {
            // A height of 0 on a visited object means its own walk has not finished, so the path
            // has come back to it. Finished objects have a height of 1 or more.
            if (e.height == 0) return Fail("reference cycle through id " + std::to_string(e.id));
            // depth - 1 objects lie above this one: at depth 3 with a height of 2 the chain is 4
            // long. The stored height spares walking a shared object again.
            if (depth - 1 + e.height > limits_.maxDepth) return Fail("object graph too deep");
            return true;
        }
        e.visited = true;
        // Bounds the recursion as well as the graph.
        if (depth > limits_.maxDepth) return Fail("object graph too deep");
        size_t h = 1;
        for (uint32_t child : Children(e)) {
            if (!Visit(child, depth + 1)) return false;
            h = std::max(h, 1 + objects_[child].height);
        }
        e.height = h;
        return true;
    }

    std::span<const uint8_t> data_;
    ReaderLimits limits_;
    size_t pos_ = 0;
    std::string error_;
    size_t errorPos_ = 0;
    std::unordered_map<int32_t, Name> libraries_;
    Name names_;  // a copy of the stream's bytes, once a name needs them
    std::deque<ClassMeta> metas_;
    // Points into metas_, by the id of the object whose record gave the layout.
    std::unordered_map<int32_t, const ClassMeta*> metadata_;
    std::deque<Value> tops_;      // records read outside any other, owned here until the root is taken
    std::vector<Entry> objects_;  // by index: entries are looked up again, never held across reads
    IdTable ids_;
    std::vector<Edge> edges_;
    std::vector<uint32_t> edgeTargets_;
    std::vector<Fixup> fixups_;
    // Array elements over the whole stream, nulls included.
    uint64_t elements_ = 0;
    // Upper bound for built_ while reading and for expanded_ in Resolve.
    size_t budget_;
    size_t built_ = 0;
    size_t expanded_ = 0;
    Value root_;
};

}  // namespace

size_t ExpansionBudget(size_t bytes, const ReaderLimits& limits) {
    const size_t cap = limits.maxExpandedBytes;
    // Compares by division so that bytes * maxExpansion cannot overflow below. With a cap of 1000,
    // an allowance of 200 and a factor of 10 the threshold is 80 bytes: 50 bytes give 700, while
    // 81 or more give the cap. The inner max keeps the division defined for a factor of 0.
    if (bytes > (cap - std::min(cap, limits.expansionAllowance)) / std::max<size_t>(limits.maxExpansion, 1))
        return cap;
    return std::min(cap, limits.expansionAllowance + bytes * limits.maxExpansion);
}

// The bytes need to last only for the call: strings are copied, and names point into storage of
// their own.
DecodeResult Decode(std::span<const uint8_t> bytes, const ReaderLimits& limits) {
    return Reader(bytes, limits).Run();
}

// Sets error on failure and clears it on success, so a caller may reuse one string. The returned
// pointer shares the decoded object and keeps it alive after r is gone.
ClassPtr DecodeClass(std::span<const uint8_t> bytes, std::string* error, const ReaderLimits& limits) {
    DecodeResult r = Decode(bytes, limits);
    if (!r) {
        if (error) *error = r.error;
        return nullptr;
    }
    // Decode also accepts a string or an array as root; here that is an error.
    if (auto* c = std::get_if<ClassPtr>(&*r.root)) {
        if (error) error->clear();
        return *c;
    }
    if (error) *error = "root is not a class";
    return nullptr;
}

}  // namespace engine::serialization
