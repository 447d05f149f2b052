#pragma once

#include "game/bike/bike_tuning.h"
#include "game/bike/renderer_group.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"

namespace engine {
class Transform;
}

// Where a bike's parts go, in the leaning frame's space (ground at y 0, z forward).
struct BikeShape {
    float r = 0.5f;         // rear wheel radius
    float rf = 0.5f;        // front wheel radius
    float half = 0.7f;      // half the wheelbase
    float top = 1.0f;       // over the rear tyre
    engine::Vector3 bar;    // the handlebar's middle
    engine::Vector3 pivot;  // the steering's origin
};

// The materials of one bike's own look: `paint` until the dressing puts the body colour on,
// the others kept whatever is equipped.
struct BikeLookMaterials {
    engine::MaterialPtr paint, frame, trim, seat, chrome, screen;

    static BikeLookMaterials For(const BikeLook& look, const std::string& bikeName);
};

// The shell of one set (garage or race) in the bike's style: the painted panels go to
// `body.painted`, the trim in the bike's own colours to `body.attached`. The garage set has
// more trim (side panels, knee pads, a tank strap, mirrors).
namespace BikeModelShell {

void Body(engine::Transform& frame, const BikeShape& s, BikeStyle style, const BikeLookMaterials& m,
          bool garage, RendererGroup& body);
void Front(engine::Transform& steering, const BikeShape& s, BikeStyle style,
           const BikeLookMaterials& m, bool garage, RendererGroup& body);

}  // namespace BikeModelShell
