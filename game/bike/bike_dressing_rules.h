#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"

class GameData;
struct CarData;
namespace engine {
class Random;
}

// The material paths one dressing puts on a bike and its rider; an empty path leaves that
// part as it is.
struct BikeDressing {
    std::string wheel;
    std::string suit;
    std::string helmet;
    std::string color;
};

class BikeDressingRules {
public:
    // A bike the player owns wears the equipped items of the bike table (the race materials
    // of suit, helmet and colour in a race); any other bike the first entry of each table,
    // garage materials in the garage and a race alike. An equipped id that no entry has is a
    // fault of the data: it is named in `faults` and that part wears its table's first entry.
    static BikeDressing Equipped(const GameData& tables, const CarData& bike, bool onRace,
                                 std::vector<std::string>& faults);
    // An opponent: a suit, a helmet and a colour drawn from their tables, whatever the player
    // wears; the suit's and helmet's garage materials and the colour's race one. The wheels
    // keep the template's. An empty table leaves its part as it is.
    static BikeDressing Fake(const GameData& tables, engine::Random& random);

    // The material a table names: "Materials/Colors/Color01" is content/materials/Colors/
    // Color01.json. Null for an empty path.
    static engine::MaterialPtr LoadMaterial(const std::string& tablePath);
};
