/*
 * Turns PlayerModel and EventData records into graphs of named class objects for the binary save
 * format, and reads such graphs back. VisitMembers hands a record's members by name to a visitor:
 * GraphWriter when writing, GraphReader when reading. Both keep a stack with one level per open
 * record, so a record inside a record, or inside a list, recurses through the same calls. A member
 * the graph lacks keeps its default, while one of the wrong kind throws MappingError, which
 * RootFromGraph turns into an empty result and a message.
 */
#include "game/app/record_graph.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "game/app/save_record_members.h"
#include "platform/nrbf/builders.h"

namespace nrbf = engine::nrbf;

namespace {

const std::string& Library() {
    static const std::string library(kGameLibraryName);
    return library;
}

// Gives 0 for unspecified, 1 for UTC and 2 for local. KindOfStored has to read these numbers back
// as the same kinds, so the two change together.
uint8_t StoredKind(engine::DateTimeKind kind) {
    switch (kind) {
        case engine::DateTimeKind::Utc:
            return 1;
        case engine::DateTimeKind::Local:
            return 2;
        case engine::DateTimeKind::Unspecified:
            break;
    }
    return 0;
}

engine::DateTimeKind KindOfStored(uint8_t kind) {
    // Kind 3 is the framework's "local, ambiguous in daylight saving": still local.
    if (kind == 1) return engine::DateTimeKind::Utc;
    // A stored 3 becomes Local here and is written again as 2, since StoredKind has one number for
    // Local.
    if (kind >= 2) return engine::DateTimeKind::Local;
    return engine::DateTimeKind::Unspecified;
}

template <NamedRecord R>
std::string ClassName() {
    return std::string(RecordName<R>::value);
}

// One writer serves one root: strings_ shares equal texts across the whole graph of that root, so
// each conversion starts with a fresh writer.
class GraphWriter {
public:
    template <NamedRecord R>
    nrbf::ObjectPtr Object(const R& record) {
        // A nested record arrives here while its owner's list is still open. It gets its own list
        // on top of the stack and removes it before its finished object is added to the owner's
        // list.
        members_.emplace_back();
        VisitMembers(*this, record);
        auto members = std::move(members_.back());
        members_.pop_back();
        return nrbf::MakeObject(ClassName<R>(), Library(), std::move(members));
    }

    void operator()(std::string_view name, const int32_t& value) { Add(name, value); }
    void operator()(std::string_view name, const bool& value) { Add(name, value); }
    void operator()(std::string_view name, const float& value) { Add(name, value); }
    void operator()(std::string_view name, const NullableString& value) {
        // A string without a value is still written, as Null under the String type. The reader
        // then clears the member, whereas a member left out would keep its default.
        nrbf::Value stored = nrbf::Null{};
        if (value) stored = SharedString(*value);
        Add(name, nrbf::MemberType::String(), std::move(stored));
    }
    void operator()(std::string_view name, const engine::DateTime& value) {
        Add(name, nrbf::DateTimeValue{value.Ticks(), StoredKind(value.Kind())});
    }
    template <KnownEnum E>
    void operator()(std::string_view name, const E& value) {
        const std::string enumName(EnumInfo<E>::typeName);
        Add(name, nrbf::MemberType::Class(enumName, Library()),
            nrbf::MakeEnum(enumName, Library(), EnumNumber(value)));
    }
    template <NamedRecord R>
    void operator()(std::string_view name, const R& record) {
        Add(name, nrbf::MemberType::Class(ClassName<R>(), Library()), Object(record));
    }
    template <NamedRecord R>
    void operator()(std::string_view name, const std::vector<R>& list) {
        std::vector<nrbf::Value> items;
        items.reserve(list.size());
        for (const auto& record : list) items.emplace_back(Object(record));
        Add(name, nrbf::MemberType::SystemClass(nrbf::ListClassName(ClassName<R>(), Library())),
            nrbf::MakeListFilledByAdd(ClassName<R>(), Library(), std::move(items)));
    }
    // Base members join the list already open for the derived record, under their plain names, so
    // no new level is pushed. GraphReader tries the plain name first and finds them.
    template <NamedRecord R>
    void Inherited(const R& base) {
        VisitMembers(*this, base);
    }

private:
    void Add(std::string_view name, nrbf::Value value) {
        members_.back().push_back(nrbf::MakeMember(std::string(name), std::move(value)));
    }
    void Add(std::string_view name, nrbf::MemberType type, nrbf::Value value) {
        members_.back().push_back(
            nrbf::MakeMember(std::string(name), std::move(type), std::move(value)));
    }
    nrbf::StringPtr SharedString(const std::string& text) {
        // The first use of a text inserts an empty pointer and fills it; later uses get the same
        // object. Two members that both hold "A" therefore point to one string in the graph.
        auto& shared = strings_[text];
        if (!shared) shared = nrbf::MakeString(text);
        return shared;
    }

    std::vector<std::vector<nrbf::Member>> members_;
    std::map<std::string, nrbf::StringPtr, std::less<>> strings_;
};

class MappingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GraphReader {
public:
    // Checks the class name before it touches any member, then opens a scope for the lookups. A
    // throw from a member skips the pop below, so a reader must not be used again after a failure.
    template <NamedRecord R>
    void Record(const nrbf::ClassObject& object, R& out, const std::string& path) {
        if (object.className != ClassName<R>())
            throw MappingError(path + ": expected " + ClassName<R>() + ", found " +
                               object.className);
        Scope scope{&object, path, {}};
        scopes_.push_back(scope);
        VisitMembers(*this, out);
        scopes_.pop_back();
    }

    template <class T>
    void operator()(std::string_view name, T& out) {
        const Scope& scope = scopes_.back();
        const nrbf::Member* member = scope.object->Find(name);
        // The formatter names a base class's non-public members "Base+member".
        if (member == nullptr && !scope.baseName.empty())
            member = scope.object->Find(scope.baseName + "+" + std::string(name));
        // Absence is not an error: `out` keeps the value it was created with, so a stream without
        // this member still loads.
        if (member == nullptr) return;
        // Reading a nested record pushes onto scopes_ and may move its elements. The path is
        // therefore built before the call, and `scope` must not be used after it.
        Read(member->value, scope.path + "." + std::string(name), out);
    }
    template <NamedRecord R>
    void Inherited(R& base) {
        // The base's name applies only while its members are read. The outer name is put back
        // afterwards, so a base that has its own base, and the derived members that follow, are
        // looked up under the right prefix.
        const std::string outer = std::exchange(scopes_.back().baseName, ClassName<R>());
        VisitMembers(*this, base);
        // Fetched again through back(), because nested records read in between may have moved the
        // scopes.
        scopes_.back().baseName = outer;
    }

private:
    struct Scope {
        const nrbf::ClassObject* object;
        std::string path;
        std::string baseName;  // while reading inherited members
    };

    [[noreturn]] static void Fail(const std::string& path, const char* expected) {
        throw MappingError(path + ": expected " + expected);
    }

    // The held type must match exactly and nothing is converted: an Int32 where a Single is
    // expected fails with the member's path.
    template <class T>
    static const T& As(const nrbf::Value& value, const std::string& path, const char* expected) {
        const T* held = std::get_if<T>(&value);
        if (held == nullptr) Fail(path, expected);
        return *held;
    }

    void Read(const nrbf::Value& value, const std::string& path, int32_t& out) {
        out = As<int32_t>(value, path, "Int32");
    }
    void Read(const nrbf::Value& value, const std::string& path, bool& out) {
        out = As<bool>(value, path, "Boolean");
    }
    void Read(const nrbf::Value& value, const std::string& path, float& out) {
        out = As<float>(value, path, "Single");
    }
    void Read(const nrbf::Value& value, const std::string& path, NullableString& out) {
        if (std::holds_alternative<nrbf::Null>(value)) {
            out.reset();
            return;
        }
        const auto& text = As<nrbf::StringPtr>(value, path, "String");
        if (!text) Fail(path, "String");
        out = *text;
    }
    void Read(const nrbf::Value& value, const std::string& path, engine::DateTime& out) {
        const auto& stored = As<nrbf::DateTimeValue>(value, path, "DateTime");
        out = engine::DateTime(stored.ticks, KindOfStored(stored.kind));
    }
    template <KnownEnum E>
    void Read(const nrbf::Value& value, const std::string& path, E& out) {
        const auto number = nrbf::EnumValue(value);
        if (!number) Fail(path, EnumInfo<E>::typeName.data());
        out = static_cast<E>(*number);
    }
    template <NamedRecord R>
    void Read(const nrbf::Value& value, const std::string& path, R& out) {
        if (std::holds_alternative<nrbf::Null>(value)) {
            out = R{};
            return;
        }
        const auto& object = As<nrbf::ObjectPtr>(value, path, RecordName<R>::value.data());
        if (!object) Fail(path, RecordName<R>::value.data());
        // Reset first, because members the stream lacks are skipped and would otherwise keep
        // whatever `out` held before.
        out = R{};
        Record(*object, out, path);
    }
    template <NamedRecord R>
    void Read(const nrbf::Value& value, const std::string& path, std::vector<R>& out) {
        out.clear();
        if (std::holds_alternative<nrbf::Null>(value)) return;
        const auto& list = As<nrbf::ObjectPtr>(value, path, "List");
        if (!list) Fail(path, "List");
        const auto items = nrbf::ListItems(*list);
        if (!items) Fail(path, "List");
        // Sized once before the loop, so the references to the elements stay valid while nested
        // reads run. The third item of a list at "Root.items" is reported as "Root.items[2]".
        out.resize(items->size());
        for (size_t i = 0; i < items->size(); ++i)
            Read((*items)[i], path + "[" + std::to_string(i) + "]", out[i]);
    }

    std::vector<Scope> scopes_;
};

// Starts from a default record and uses the class name as the first part of each error path.
// `error` may be null, and on failure the partly read record is dropped.
template <class Root>
std::optional<Root> RootFromGraph(const nrbf::ClassObject& root, std::string* error) {
    try {
        Root record{};
        GraphReader().Record(root, record, ClassName<Root>());
        return record;
    } catch (const MappingError& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace

nrbf::ObjectPtr PlayerModelToGraph(const PlayerModel& record) {
    return GraphWriter().Object(record);
}

nrbf::ObjectPtr EventDataToGraph(const EventData& record) {
    return GraphWriter().Object(record);
}

std::optional<PlayerModel> PlayerModelFromGraph(const nrbf::ClassObject& root, std::string* error) {
    return RootFromGraph<PlayerModel>(root, error);
}

std::optional<EventData> EventDataFromGraph(const nrbf::ClassObject& root, std::string* error) {
    return RootFromGraph<EventData>(root, error);
}
