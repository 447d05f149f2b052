#include <cstdint>
#include <variant>
#include <vector>

#include "game/app/data/save_record_members.h"

namespace {

// Flattens a record into its member values in visit order, date-times with their kind, so
// two roots compare member by member with the kind that goes into the file.
class FlattenVisitor {
public:
    using Item = std::variant<int32_t, bool, float, NullableString, int64_t, size_t>;
    std::vector<Item> items;

    void operator()(std::string_view, const int32_t& value) { items.emplace_back(value); }
    void operator()(std::string_view, const bool& value) { items.emplace_back(value); }
    void operator()(std::string_view, const float& value) { items.emplace_back(value); }
    void operator()(std::string_view, const NullableString& value) { items.emplace_back(value); }
    void operator()(std::string_view, const engine::DateTime& value) {
        items.emplace_back(value.Ticks());
        items.emplace_back(static_cast<int32_t>(value.Kind()));
    }
    template <KnownEnum E>
    void operator()(std::string_view, const E& value) {
        items.emplace_back(EnumNumber(value));
    }
    template <NamedRecord R>
    void operator()(std::string_view, const R& record) {
        VisitMembers(*this, record);
    }
    template <NamedRecord R>
    void operator()(std::string_view name, const std::vector<R>& list) {
        items.emplace_back(list.size());
        for (const auto& record : list) (*this)(name, record);
    }
    template <NamedRecord R>
    void Inherited(const R& base) {
        VisitMembers(*this, base);
    }
};

template <class Root>
std::vector<FlattenVisitor::Item> Flatten(const Root& root) {
    FlattenVisitor visitor;
    VisitMembers(visitor, root);
    return std::move(visitor.items);
}

}  // namespace

bool PlayerModel::operator==(const PlayerModel& other) const {
    return Flatten(*this) == Flatten(other);
}

bool EventData::operator==(const EventData& other) const {
    return Flatten(*this) == Flatten(other);
}
