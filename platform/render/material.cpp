/*
 * Loads materials by name from JSON and shares one instance per name. Load tries the cache, then
 * lets Parse fill a fresh Material, and falls back to grey on an error. Errors travel as text,
 * with an empty string meaning success. The cache has no lock, so calls must not overlap across
 * threads.
 */
#include "platform/render/material.h"

#include <map>

#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/ui/rich_text.h"

namespace engine {

namespace {

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, MaterialPtr, std::less<>>& Cache() {
    static std::map<std::string, MaterialPtr, std::less<>> cache;
    return cache;
}

std::string ReadFlag(const nlohmann::json& json, const char* key, bool& flag) {
    // An absent key leaves the flag at its default.
    if (!json.contains(key)) return {};
    if (!json[key].is_boolean()) return std::string("\"") + key + "\" must be true or false";
    flag = json[key].get<bool>();
    return {};
}

}  // namespace

std::string Materials::Parse(const nlohmann::json& json, Material& material) {
    if (!json.is_object()) return "a material must be a JSON object";
    if (json.contains("color")) {
        const auto& value = json["color"];
        const std::optional<Color> color =
            value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
        if (!color) return "\"color\" must be \"#RRGGBB\" or \"#RRGGBBAA\"";
        material.color = *color;
    }
    if (json.contains("texture")) {
        if (!json["texture"].is_string()) return "\"texture\" must be a content path";
        material.texture = json["texture"].get<std::string>();
    }
    for (auto [key, flag] :
         {std::pair{"vertexColors", &material.vertexColors},
          std::pair{"alphaBlend", &material.alphaBlend}, std::pair{"unlit", &material.unlit}}) {
        if (std::string error = ReadFlag(json, key, *flag); !error.empty()) return error;
    }
    return {};
}

MaterialPtr Materials::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto found = cache.find(name); found != cache.end()) return found->second;

    auto material = std::make_shared<Material>();
    material->name = std::string(name);
    const std::string path = "materials/" + material->name;
    std::string error = "not found";
    if (const auto json = Resources::LoadJson(path)) error = Parse(*json, *material);
    if (!error.empty()) {
        Log::Error("[Materials] " + path + ".json: " + error + "; drawn plain grey");
        *material = Material{};
        material->name = std::string(name);
        material->color = Color::gray();
    }
    // Failures are cached too, so a bad name is logged once until ClearCache.
    cache.emplace(material->name, material);
    return material;
}

void Materials::ClearCache() {
    // Holders keep their old instance alive; the next Load of that name makes a separate one.
    Cache().clear();
}

}  // namespace engine
