#pragma once

#include <optional>

#include "platform/math/color.h"

class CarGaraManager;
struct RendererGroup;
class Tressik;
struct BikeTuning;
namespace engine {
class Transform;
}

// Dresses a bike built by BikeTemplate with meshes: engine, frame and seat on the leaning
// frame, fork, handlebars and lamp on the steering, tyres and hubs on the wheels, and a rider
// on the seat; then two sets of the dressed parts, each with its own painted body and rims:
// the garage set (more trim, a paddock stand) and the race set. The tuning's look gives the
// shell's style and the bike's own frame, trim and seat colours, which no dressing changes.
// A CarGaraManager on the root switches and dresses the sets; the race set shows first, in
// the "bike_*" and "rider_*" materials. `paint` gives the race body a colour of its own.
class BikeModel {
public:
    static CarGaraManager& Dress(Tressik& bike, const BikeTuning& tuning,
                                 std::optional<engine::Color> paint = std::nullopt);
    // The loose bike a crash throws: the race set's parts in the bike's own look and style,
    // no rider, laid out from `root` as from the leaning frame. The painted panels go to `body`,
    // the rims to `rims`.
    static void DressLoose(engine::Transform& root, const BikeTuning& tuning, RendererGroup& body,
                           RendererGroup& rims);
};
