/*
 * Supplies random names from a JSON resource that is parsed once and then kept for the whole
 * process. Both pickers go through CurrentNamesList, so either may trigger the load and pass on
 * its exceptions.
 */
#include "game/app/shared/utils.h"

#include <optional>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace {
// An empty optional means not loaded yet.
std::optional<NamesList>& Cache() {
    static std::optional<NamesList> cache;
    return cache;
}
}  // namespace

// The cache is set only after all checks pass, so a failed load throws again on the next call
// instead of leaving a bad list.
const NamesList& Utils::CurrentNamesList() {
    auto& cache = Cache();
    if (cache) return *cache;
    auto json = engine::Resources::LoadJson("TextsFake/NamesList");
    if (!json || !json->is_object() || !json->contains("names") || !(*json)["names"].is_array())
        throw std::runtime_error("TextsFake/NamesList: missing or without a 'names' array");
    NamesList list;
    for (const auto& name : (*json)["names"])
        if (name.is_string()) list.names.push_back(name.get<std::string>());
    // GetRandomName relies on at least one entry being there.
    if (list.names.empty()) throw std::runtime_error("TextsFake/NamesList: no names");
    cache = std::move(list);
    return *cache;
}

std::string Utils::GetRandomName(engine::Random& random) {
    const auto& names = CurrentNamesList().names;
    return names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size())))];
}

std::vector<std::string> Utils::GetRandomNames(int count, engine::Random& random) {
    // A copy, since picked names are moved out and erased; the cached list must stay whole.
    std::vector<std::string> pool = CurrentNamesList().names;
    if (count > static_cast<int>(pool.size()))
        throw std::out_of_range("Asking for more random names than there actually are!");
    std::vector<std::string> picked;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())));
        picked.push_back(std::move(pool[index]));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return picked;
}

// Ends the life of references handed out by CurrentNamesList.
void Utils::ResetNamesList() {
    Cache().reset();
}
