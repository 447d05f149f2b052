#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"

// The opponents' display names, read once from the text resource "TextsFake/NamesList".
struct NamesList {
    std::vector<std::string> names;
};

class Utils {
public:
    // Loaded on first use; throws std::runtime_error when the resource is missing or bad.
    static const NamesList& CurrentNamesList();
    static std::string GetRandomName(engine::Random& random = engine::GlobalRandom());
    // `count` different names in random order; more than the list holds throws
    // std::out_of_range("Asking for more random names than there actually are!").
    static std::vector<std::string> GetRandomNames(int count,
                                                   engine::Random& random = engine::GlobalRandom());
    // Drops the cache (tests).
    static void ResetNamesList();
};
