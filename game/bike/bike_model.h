#pragma once

#include <optional>

#include "platform/math/color.h"

class Tressik;
struct BikeTuning;

// Dresses a bike built by BikeTemplate with meshes: body, engine and seat on the leaning
// frame, fork, handlebars and lamp on the steering, tyres, rims and spokes on the wheels
// (so they are seen to turn), and a rider on the seat. Colours come from the "bike_*" and
// "rider_*" materials of the content; `paint` gives this bike its own body colour.
class BikeModel {
public:
    static void Dress(Tressik& bike, const BikeTuning& tuning,
                      std::optional<engine::Color> paint = std::nullopt);
};
