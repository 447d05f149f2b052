#include "game/app/data/record_graph.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "game/app/data/save_layout.h"
#include "game/app/data/save_record_members.h"
#include "platform/nrbf/builders.h"

namespace nrbf = engine::nrbf;

namespace {

const std::string& Library() {
    static const std::string library(kGameLibraryName);
    return library;
}

using save_layout::KindOfStored;
using save_layout::StoredKind;

template <NamedRecord R>
std::string ClassName() {
    return std::string(RecordName<R>::value);
}

class GraphWriter {
public:
    template <NamedRecord R>
    nrbf::ObjectPtr Object(const R& record) {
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

// Reads what it can and notes every member it had to default: missing, unknown, of the wrong
// kind, an enum value outside its enumeration, or a null nested record.
class GraphReader {
public:
    explicit GraphReader(SaveLoadNotes& notes) : notes_(notes) {}

    template <NamedRecord R>
    void Root(const nrbf::ClassObject& object, R& out) {
        if (object.className != ClassName<R>())
            throw MappingError(ClassName<R>() + ": expected " + ClassName<R>() + ", found " +
                               object.className);
        Record(object, out, ClassName<R>());
    }

    template <class T>
    void operator()(std::string_view name, T& out) {
        Scope& scope = scopes_.back();
        const nrbf::Member* member = scope.object->Find(name);
        // The formatter names a base class's non-public members "Base+member".
        if (member == nullptr && !scope.baseName.empty())
            member = scope.object->Find(scope.baseName + "+" + std::string(name));
        const std::string path = scope.path + "." + std::string(name);
        if (member == nullptr) {
            Note(path, "missing");
            return;
        }
        scope.used[static_cast<size_t>(member - scope.object->members.data())] = true;
        Read(member->value, path, out);
    }
    template <NamedRecord R>
    void Inherited(R& base) {
        const std::string outer = std::exchange(scopes_.back().baseName, ClassName<R>());
        VisitMembers(*this, base);
        scopes_.back().baseName = outer;
    }

private:
    struct Scope {
        const nrbf::ClassObject* object;
        std::string path;
        std::string baseName;  // while reading inherited members
        std::vector<bool> used;
    };

    template <NamedRecord R>
    void Record(const nrbf::ClassObject& object, R& out, const std::string& path) {
        scopes_.push_back({&object, path, {}, std::vector<bool>(object.members.size())});
        VisitMembers(*this, out);
        const Scope& scope = scopes_.back();
        for (size_t i = 0; i < object.members.size(); ++i)
            if (!scope.used[i]) Note(path + "." + object.members[i].name, "unknown member");
        scopes_.pop_back();
    }

    void Note(const std::string& path, std::string_view what) {
        notes_.defaulted.push_back(path + ": " + std::string(what));
    }
    void WrongKind(const std::string& path, std::string_view expected) {
        Note(path, "expected " + std::string(expected));
    }

    template <class T>
    static const T* As(const nrbf::Value& value) {
        return std::get_if<T>(&value);
    }

    template <class T>
    void ReadPrimitive(const nrbf::Value& value, const std::string& path, T& out,
                       std::string_view expected) {
        if (const T* held = As<T>(value))
            out = *held;
        else
            WrongKind(path, expected);
    }

    void Read(const nrbf::Value& value, const std::string& path, int32_t& out) {
        ReadPrimitive(value, path, out, "Int32");
    }
    void Read(const nrbf::Value& value, const std::string& path, bool& out) {
        ReadPrimitive(value, path, out, "Boolean");
    }
    void Read(const nrbf::Value& value, const std::string& path, float& out) {
        ReadPrimitive(value, path, out, "Single");
    }
    void Read(const nrbf::Value& value, const std::string& path, NullableString& out) {
        if (std::holds_alternative<nrbf::Null>(value)) {
            out.reset();
            return;
        }
        const auto* text = As<nrbf::StringPtr>(value);
        if (text == nullptr || !*text) return WrongKind(path, "String");
        out = **text;
    }
    void Read(const nrbf::Value& value, const std::string& path, engine::DateTime& out) {
        const auto* stored = As<nrbf::DateTimeValue>(value);
        if (stored == nullptr) return WrongKind(path, "DateTime");
        out = engine::DateTime(stored->ticks, KindOfStored(stored->kind));
    }
    template <KnownEnum E>
    void Read(const nrbf::Value& value, const std::string& path, E& out) {
        const auto number = nrbf::EnumValue(value);
        if (!number) return WrongKind(path, EnumInfo<E>::typeName);
        for (const auto& [entry, name] : EnumInfo<E>::values) {
            if (EnumNumber(entry) != *number) continue;
            out = entry;
            return;
        }
        Note(path, std::to_string(*number) + " is no " + std::string(EnumInfo<E>::typeName));
    }
    template <NamedRecord R>
    void Read(const nrbf::Value& value, const std::string& path, R& out) {
        if (std::holds_alternative<nrbf::Null>(value)) {
            Note(path, "null");
            notes_.nullRecords.push_back(path);
            return;
        }
        const auto* object = As<nrbf::ObjectPtr>(value);
        if (object == nullptr || !*object || (*object)->className != ClassName<R>()) {
            WrongKind(path, RecordName<R>::value);
            notes_.nullRecords.push_back(path);  // no record to merge either
            return;
        }
        out = R{};
        Record(**object, out, path);
    }
    template <NamedRecord R>
    void Read(const nrbf::Value& value, const std::string& path, std::vector<R>& out) {
        if (std::holds_alternative<nrbf::Null>(value)) {
            out.clear();
            Note(path, "null");
            notes_.nullRecords.push_back(path);
            return;
        }
        const auto* list = As<nrbf::ObjectPtr>(value);
        const auto items = list && *list ? nrbf::ListItems(**list) : std::nullopt;
        if (!items) {
            WrongKind(path, "List of " + ClassName<R>());
            notes_.nullRecords.push_back(path);
            return;
        }
        out.assign(items->size(), R{});
        for (size_t i = 0; i < items->size(); ++i)
            Read((*items)[i], path + "[" + std::to_string(i) + "]", out[i]);
    }

    SaveLoadNotes& notes_;
    std::vector<Scope> scopes_;
};

template <class Root>
std::optional<Root> RootFromGraph(const nrbf::ClassObject& root, std::string* error,
                                  SaveLoadNotes* notes) {
    SaveLoadNotes local;
    try {
        Root record{};
        GraphReader(notes ? *notes : local).Root(root, record);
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

std::optional<PlayerModel> PlayerModelFromGraph(const nrbf::ClassObject& root, std::string* error,
                                                SaveLoadNotes* notes) {
    return RootFromGraph<PlayerModel>(root, error, notes);
}

std::optional<EventData> EventDataFromGraph(const nrbf::ClassObject& root, std::string* error,
                                            SaveLoadNotes* notes) {
    return RootFromGraph<EventData>(root, error, notes);
}
