/*
 * Builds and compares the object graph that a stream is made from, and supplies the storage under
 * it. The Make functions place objects in blocks from per-thread free lists, and those blocks go
 * back to such a list when the last shared pointer goes. Names derived from other names, such as
 * array type names, pass through a table shared by all threads under a mutex, while the free lists
 * and member count hints are thread-local and take no lock. DeepEqual walks two graphs together
 * and relies on their having no cycles.
 */
#include "engine/serialization/NrbfValue.h"

#include <bit>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace engine::serialization {

namespace {

const char* SystemPrimitiveName(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::Char:
            return "System.Char";
        case PrimitiveType::Decimal:
            return "System.Decimal";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::UInt64:
            return "System.UInt64";
        case PrimitiveType::String:
            return "System.String";
        default:
            return "System.Object";
    }
}

}  // namespace

// Equal texts get a Name over the same stored characters, which lets MemberCountHint key its
// counts by address. A text that arrives after 512 are stored gets an owning Name and is not
// remembered.
Name detail::InternedName(std::string_view text) {
    static constexpr size_t kMaxNames = 512;
    static std::mutex mutex;
    static std::deque<std::string> texts;  // stable addresses
    // The views point into the deque's strings, so a string must not be moved or removed while its
    // view is here. A vector would move them as it grew.
    static std::unordered_set<std::string_view> known;
    std::lock_guard lock(mutex);
    if (auto it = known.find(text); it != known.end()) return Name::Static(*it);
    if (known.size() >= kMaxNames) return Name(text);
    return Name::Static(*known.insert(texts.emplace_back(text)).first);
}

// Hands out a pointer into the map that the caller can read and update; a rehash leaves it valid,
// since unordered_map does not move its elements. It belongs to the calling thread. A name seen
// for the first time starts at 0.
uint32_t* detail::MemberCountHint(const Name& className) {
    static constexpr size_t kMaxClasses = 256;
    thread_local std::unordered_map<const char*, uint32_t> counts;
    // The address of an owned name's text can be reused for another name once it is freed, so it
    // cannot serve as a key.
    if (!className.IsStatic()) return nullptr;
    auto it = counts.find(className.data());
    if (it != counts.end()) return &it->second;
    if (counts.size() >= kMaxClasses) return nullptr;
    return &counts.emplace(className.data(), 0).first->second;
}

namespace {

// Size classes of 16 bytes; larger blocks go to malloc directly.
constexpr size_t kGraphGrain = 16;
// Under AddressSanitizer every block goes back to malloc, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kGraphPooled = false;
#else
constexpr bool kGraphPooled = true;
#endif
// With a grain of 16 the pool serves blocks of up to 64 * 16 = 1024 bytes.
constexpr size_t kGraphClasses = 64;
// Per class, what a thread keeps for reuse: enough for a save's graph, bounded for a large one.
constexpr size_t kGraphKeptBytes = 256 * 1024;

// Lies inside the unused block itself, so the lists need no memory of their own. The smallest
// block, 16 bytes, has room for the pointer.
struct FreeBlock {
    FreeBlock* next;
};

struct GraphPool {
    FreeBlock* heads[kGraphClasses];
    uint32_t counts[kGraphClasses];
    bool registered;
    bool gone;  // the thread is exiting: its pool has been drained
};
// Constant initialization and a trivial destructor keep this readable while the thread's other
// thread_locals are destroyed, which is when GraphFree still has to see gone.
constinit thread_local GraphPool tPool{};

// Drains the pool when its thread exits; blocks freed after that go straight back to malloc.
struct GraphPoolDrain {
    ~GraphPoolDrain() {
        for (size_t c = 0; c < kGraphClasses; ++c) {
            for (FreeBlock* b = tPool.heads[c]; b;) {
                FreeBlock* next = b->next;
                ::operator delete(b);
                b = next;
            }
            tPool.heads[c] = nullptr;
            tPool.counts[c] = 0;
        }
        tPool.gone = true;
    }
};

// Rounds up to a zero-based class: 1 to 16 bytes give 0, 17 gives (17 + 15) / 16 - 1 = 1, and 1024
// gives 63. Zero bytes would wrap around, so both callers rule that out first.
size_t GraphClass(size_t bytes) {
    return (bytes + kGraphGrain - 1) / kGraphGrain - 1;
}

}  // namespace

void* detail::GraphAllocate(size_t bytes) {
    if (!kGraphPooled || bytes == 0 || bytes > kGraphGrain * kGraphClasses) return ::operator new(bytes);
    const size_t c = GraphClass(bytes);
    if (FreeBlock* b = tPool.heads[c]) {
        tPool.heads[c] = b->next;
        --tPool.counts[c];
        return b;
    }
    // The whole class size is allocated, not the bytes asked for, because the block may come back
    // for a larger request of the same class: one made for 20 bytes has 32 and can later hold 30.
    return ::operator new((c + 1) * kGraphGrain);
}

// The size must be the one given to GraphAllocate, as it alone decides the list. A block may be
// freed on another thread than the one that allocated it; it then joins the freeing thread's list.
void detail::GraphFree(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (!kGraphPooled || bytes == 0 || bytes > kGraphGrain * kGraphClasses || tPool.gone) {
        ::operator delete(p);
        return;
    }
    const size_t c = GraphClass(bytes);
    // The cap is in bytes, so the number of blocks depends on the class: 16384 blocks of 16 bytes,
    // but 256 of 1024.
    if (tPool.counts[c] >= kGraphKeptBytes / ((c + 1) * kGraphGrain)) {
        ::operator delete(p);
        return;
    }
    if (!tPool.registered) {
        thread_local GraphPoolDrain drain;
        (void)drain;
        tPool.registered = true;
    }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = tPool.heads[c];
    tPool.heads[c] = b;
    ++tPool.counts[c];
}

// The format has array kinds only for primitives, strings and objects. Other arrays are declared
// as classes whose name ends in brackets: an element that is itself an Int32 array gives the
// system class System.Int32[][].
TypeSpec TypeSpec::ArrayOf(const TypeSpec& element) {
    switch (element.kind) {
        case BinaryType::Primitive:
            return {BinaryType::PrimitiveArray, element.primitive, {}, {}};
        case BinaryType::String:
            return {BinaryType::StringArray, PrimitiveType::None, {}, {}};
        case BinaryType::Object:
            return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}};
        case BinaryType::SystemClass:
            return System(detail::InternedName(element.className.str() + "[]"));
        case BinaryType::Class:
            return {BinaryType::Class, PrimitiveType::None,
                    detail::InternedName(element.className.str() + "[]"), element.library};
        case BinaryType::ObjectArray:
            return System("System.Object[][]");
        case BinaryType::StringArray:
            return System("System.String[][]");
        case BinaryType::PrimitiveArray:
            return System(detail::InternedName(std::string(SystemPrimitiveName(element.primitive)) + "[][]"));
    }
    return Object();
}

std::string TypeSpec::AssemblyQualifiedName(std::string_view defaultLibrary) const {
    std::string name;
    switch (kind) {
        case BinaryType::Primitive:
            name = SystemPrimitiveName(primitive);
            break;
        case BinaryType::String:
            name = "System.String";
            break;
        case BinaryType::Object:
            name = "System.Object";
            break;
        case BinaryType::SystemClass:
            name = className.str();
            break;
        case BinaryType::Class:
            // Returns early because a user class is qualified by its own library, or by the given
            // default when that is empty; the other kinds go on to kCorlib.
            return className.str() + ", " +
                   std::string(library.empty() ? defaultLibrary : std::string_view(library));
        case BinaryType::ObjectArray:
            name = "System.Object[]";
            break;
        case BinaryType::StringArray:
            name = "System.String[]";
            break;
        case BinaryType::PrimitiveArray:
            name = std::string(SystemPrimitiveName(primitive)) + "[]";
            break;
    }
    return name + ", " + std::string(kCorlib);
}

// Strings give None although the enum has a String code, so the writer's Raw does not take one for
// a primitive.
PrimitiveType PrimitiveTypeOf(const Value& v) {
    // An exact overload per alternative matters: without one, an arithmetic type could convert
    // silently to another and report the wrong code.
    struct Visitor {
        PrimitiveType operator()(std::monostate) const { return PrimitiveType::None; }
        PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
        PrimitiveType operator()(uint8_t) const { return PrimitiveType::Byte; }
        PrimitiveType operator()(int8_t) const { return PrimitiveType::SByte; }
        PrimitiveType operator()(int16_t) const { return PrimitiveType::Int16; }
        PrimitiveType operator()(uint16_t) const { return PrimitiveType::UInt16; }
        PrimitiveType operator()(int32_t) const { return PrimitiveType::Int32; }
        PrimitiveType operator()(uint32_t) const { return PrimitiveType::UInt32; }
        PrimitiveType operator()(int64_t) const { return PrimitiveType::Int64; }
        PrimitiveType operator()(uint64_t) const { return PrimitiveType::UInt64; }
        PrimitiveType operator()(float) const { return PrimitiveType::Single; }
        PrimitiveType operator()(double) const { return PrimitiveType::Double; }
        PrimitiveType operator()(const CharValue&) const { return PrimitiveType::Char; }
        PrimitiveType operator()(const DecimalValue&) const { return PrimitiveType::Decimal; }
        PrimitiveType operator()(const DateTimeValue&) const { return PrimitiveType::DateTime; }
        PrimitiveType operator()(const TimeSpanValue&) const { return PrimitiveType::TimeSpan; }
        PrimitiveType operator()(const std::string&) const { return PrimitiveType::None; }
        PrimitiveType operator()(const ClassPtr&) const { return PrimitiveType::None; }
        PrimitiveType operator()(const ArrayPtr&) const { return PrimitiveType::None; }
    };
    return std::visit(Visitor{}, v);
}

// The first match wins if a name occurs twice. The pointer lasts until members grows, so it must
// not be held across Add.
const Member* ClassObject::Find(std::string_view memberName) const {
    for (const Member& m : members) {
        if (m.name == memberName) return &m;
    }
    return nullptr;
}

Member* ClassObject::Find(std::string_view memberName) {
    for (Member& m : members) {
        if (m.name == memberName) return &m;
    }
    return nullptr;
}

ClassObject& ClassObject::Add(Name memberName, TypeSpec type, Value value) {
    if (members.capacity() == 0) members.reserve(4);  // records are built member by member
    members.push_back({std::move(memberName), std::move(type), std::move(value)});
    return *this;
}

// Built in place rather than assigned: the names go straight into their members.
ClassPtr MakeClass(Name name, std::string_view library) {
    return std::allocate_shared<ClassObject>(detail::GraphAllocator<ClassObject>(), std::move(name),
                                             detail::StoredLibrary(library));
}

ClassPtr MakeSystemClass(Name name) {
    return std::allocate_shared<ClassObject>(detail::GraphAllocator<ClassObject>(), std::move(name), Name(),
                                             true);
}

ArrayPtr MakeArray(TypeSpec element, std::vector<Value> elements) {
    const auto length = static_cast<int32_t>(elements.size());
    return std::allocate_shared<ArrayObject>(detail::GraphAllocator<ArrayObject>(), std::move(element),
                                             ArrayShape::Single, ArrayLengths{length}, std::vector<int32_t>(),
                                             std::move(elements));
}

bool DeepEqual(const Value& a, const Value& b) {
    // The held types must match too: an int32_t 1 and an int64_t 1 are different.
    if (a.index() != b.index()) return false;
    // Comparing bits makes a NaN equal to an identical NaN and keeps 0.0 apart from -0.0, which ==
    // would do the other way round.
    if (const auto* fa = std::get_if<float>(&a)) {
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    if (const auto* da = std::get_if<double>(&a)) {
        return std::bit_cast<uint64_t>(*da) == std::bit_cast<uint64_t>(std::get<double>(b));
    }
    if (const auto* ca = std::get_if<ClassPtr>(&a)) {
        const ClassPtr& cb = std::get<ClassPtr>(b);
        if (*ca == cb) return true;
        if (!*ca || !cb) return false;
        const ClassObject& x = **ca;
        const ClassObject& y = *cb;
        if (x.name != y.name || x.isSystem != y.isSystem || x.members.size() != y.members.size())
            return false;
        for (size_t i = 0; i < x.members.size(); ++i) {
            if (x.members[i].name != y.members[i].name || x.members[i].type != y.members[i].type)
                return false;
            if (!DeepEqual(x.members[i].value, y.members[i].value)) return false;
        }
        return true;
    }
    if (const auto* aa = std::get_if<ArrayPtr>(&a)) {
        const ArrayPtr& ab = std::get<ArrayPtr>(b);
        if (*aa == ab) return true;
        if (!*aa || !ab) return false;
        const ArrayObject& x = **aa;
        const ArrayObject& y = *ab;
        if (x.element != y.element || x.shape != y.shape || x.lengths != y.lengths ||
            x.elements.size() != y.elements.size())
            return false;
        for (size_t i = 0; i < x.elements.size(); ++i) {
            if (!DeepEqual(x.elements[i], y.elements[i])) return false;
        }
        return true;
    }
    return a == b;
}

}  // namespace engine::serialization
