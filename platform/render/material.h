#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/math/color.h"

namespace engine {

// How a surface is drawn: lit by the scene's light and ambient, tinted by `color`, with an
// optional texture and the mesh's vertex colours. Alpha-blended surfaces are drawn after the
// opaque ones, far to near, without writing depth.
struct Material {
    std::string name;
    Color color = Color::white();
    std::string texture;  // content path of a PNG without extension; empty for none
    bool vertexColors = false;
    bool alphaBlend = false;
    bool unlit = false;  // ignores the lights (lines, particles, glowing parts)
};

using MaterialPtr = std::shared_ptr<Material>;

// Materials authored as content, "materials/<name>.json":
//   {"color": "#RRGGBB[AA]", "texture": "textures/road", "vertexColors": false,
//    "alphaBlend": false, "unlit": false}
// Every field is optional. Loaded once and shared by every renderer that asks for the name.
class Materials {
public:
    // A missing or damaged file gives a plain grey material of that name, with a log line.
    static MaterialPtr Load(std::string_view name);
    // Reads the fields of `json` into `material`; the text names the first bad field.
    static std::string Parse(const nlohmann::json& json, Material& material);
    static void ClearCache();
};

}  // namespace engine
