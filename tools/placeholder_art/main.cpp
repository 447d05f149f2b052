// Writes the placeholder pictures of the UI into the content folder: icons, prizes, frames and
// backgrounds under ui/, and every thumbnail, flag and card the tables name under the path
// they name it by, and the dressing materials the item tables name (under materials/) with
// their textures. Run by hand after the tables change; its output is committed.
//
//   placeholder_art [content-folder]

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/font_library.h"
#include "platform/ui/rich_text.h"
#include "tools/placeholder_art/art.h"

namespace fs = std::filesystem;
using engine::RgbaPixels;

namespace {

// Builds one list of pictures, each a content path paired with a function that draws it, and
// writes them all as PNG files at the end of the run. The fixed UI set comes first, then a picture
// for each recognised texture path found in the JSON tables, then the textures that the dressing
// materials sample. Material JSON files are written while the list is still growing, before the
// PNG files. Nothing is drawn until the final loop, so whatever a draw function captures by
// reference, such as the fonts, must live until then.
struct Picture {
    std::string path;  // content path without extension
    std::function<RgbaPixels()> draw;
};

// Parsing runs with exceptions off, so a missing or malformed file comes back as a discarded
// value. It is reported and replaced by an empty object, which lets callers search it, find
// nothing and carry on.
nlohmann::json ReadTable(const fs::path& content, const char* name) {
    std::ifstream in(content / "tables" / name);
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_discarded()) {
        std::fprintf(stderr, "placeholder_art: cannot read tables/%s\n", name);
        return nlohmann::json::object();
    }
    return table;
}

// Every string of a table that starts with `prefix`, wherever it sits.
void CollectPaths(const nlohmann::json& node, std::vector<std::string>& paths,
                  const char* prefix = "Textures/") {
    if (node.is_string()) {
        const std::string text = node.get<std::string>();
        if (text.starts_with(prefix)) paths.push_back(text);
    } else if (node.is_structured()) {
        for (const auto& child : node) CollectPaths(child, paths, prefix);
    }
}

// Reads the run of digits at the end of the path: "Wheel03" gives 3 and "Wheel12" gives 12. A path
// that ends in no digit counts as item 1.
int NumberAtEnd(const std::string& path) {
    size_t start = path.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(path[start - 1]))) --start;
    return start < path.size() ? std::stoi(path.substr(start)) : 1;
}

// With no slash, find_last_of returns npos and adding 1 wraps to 0, so the whole string is
// returned.
std::string LastPart(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// The look block of a bike's file, or the defaults where it is missing.
BikeArt ReadBikeArt(const fs::path& content, int id) {
    BikeArt art;
    std::ifstream in(content / "bikes" / (std::to_string(id) + ".json"));
    const nlohmann::json bike = nlohmann::json::parse(in, nullptr, false);
    if (bike.is_discarded() || !bike.is_object() || !bike.contains("look")) return art;
    const nlohmann::json& look = bike["look"];
    art.style = look.value("style", art.style);
    // Each pair ties a JSON key to the field it fills. A colour is replaced only when its text
    // parses, otherwise the default stays.
    for (auto [key, colour] : {std::pair{"frame", &art.frame}, std::pair{"trim", &art.trim},
                               std::pair{"seat", &art.seat}})
        if (const auto parsed = engine::ParseHexColor(look.value(key, ""))) *colour = *parsed;
    return art;
}

// The picture for a path a table names, chosen by its folder.
std::function<RgbaPixels()> TablePicture(const ArtFonts& fonts, const std::string& path,
                                         const fs::path& content, const nlohmann::json& bikes,
                                         const nlohmann::json& levels) {
    const int n = NumberAtEnd(path);
    const std::string last = LastPart(path);
    if (path.starts_with("Textures/Bikes/")) {
        // The number in the path is the fallback for both name and id. A thumbnail ending in 07
        // that no row lists becomes "Bike 7" and takes its look from bikes/7.json.
        std::string name = "Bike " + std::to_string(n);
        int id = n;
        // A matching row overrides the number, because a bike's id need not equal the number in
        // its thumbnail path. The loop does not stop at a match, so with duplicates the last row
        // wins.
        for (const auto& bike : bikes.value("listCar", nlohmann::json::array()))
            if (bike.value("itemThumb", "") == path) {
                name = bike.value("name", name);
                id = bike.value("id", id);
            }
        const BikeArt look = ReadBikeArt(content, id);
        return [&fonts, n, name, look] { return BikeThumbnail(fonts, n, name, look); };
    }
    if (path.starts_with("Textures/Colors/"))
        return [&fonts, n] { return ColorThumbnail(fonts, n); };
    if (path.starts_with("Textures/Wheels/"))
        return [&fonts, n] { return WheelThumbnail(fonts, n); };
    if (path.starts_with("Textures/Helmets/"))
        return [&fonts, n] { return HelmetThumbnail(fonts, n); };
    if (path.starts_with("Textures/Clothes/"))
        return [&fonts, n] { return ClothesThumbnail(fonts, n); };
    if (path.starts_with("Textures/Maps/")) {
        // The last part of the path serves as the title until a level row with this thumbnail
        // supplies a name.
        std::string name = last;
        for (const auto& map : levels.value("mapDatas", nlohmann::json::array()))
            if (map.value("thumb", "") == path) name = map.value("name", name);
        return [&fonts, n, name] { return MapThumbnail(fonts, n, name); };
    }
    if (path.starts_with("Textures/Modes/"))
        return [&fonts, last] { return ModeBadge(fonts, last); };
    if (path.starts_with("Textures/Events/"))
        return [&fonts, last] { return EventReward(fonts, last); };
    if (path.starts_with("Textures/FlipImage/"))
        return [&fonts, last] { return FlipCard(fonts, last); };
    if (path.starts_with("Textures/Flags/")) return [&fonts, last] { return Flag(fonts, last); };
    // A null function tests as false, which is how main recognises a path it has no drawing for.
    return nullptr;
}

// Formats a colour as "#RRGGBB" and drops alpha. Channels are expected in 0..1: 1.0 gives 255,
// printed FF, and 0.5 gives 127.5, rounded to 128 and printed 80.
std::string Hex(const engine::Color& c) {
    // Exactly one '#', six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255.0f)),
                  static_cast<int>(std::lround(c.g * 255.0f)),
                  static_cast<int>(std::lround(c.b * 255.0f)));
    return text;
}

// The JSON content of one material file together with the picture it depends on. The texture is
// empty for materials that are a plain colour.
struct DressingMaterial {
    nlohmann::json material;
    std::optional<Picture> texture;
};

// The material a table names ("Materials/Wheels/Wheel03", under content/materials/ without
// the first folder) and the texture it samples, by its folder.
std::optional<DressingMaterial> TableMaterial(const std::string& path) {
    const int n = NumberAtEnd(path);
    // Pads to two digits, so 3 becomes "03" and 12 stays "12".
    const std::string two = (n < 10 ? "0" : "") + std::to_string(n);
    // Puts the same path into the material's JSON and into the picture, so the file the material
    // refers to is the one that gets written.
    auto textured = [](std::string texture, std::function<RgbaPixels()> draw) {
        return DressingMaterial{{{"texture", texture}}, Picture{texture, std::move(draw)}};
    };
    // Item numbers start at 1 and colour indices at 0, hence n - 1. The race folder gives the same
    // colour as the plain one for the same number.
    if (path.starts_with("Materials/Colors/") || path.starts_with("Materials/ColorsRace/"))
        return DressingMaterial{{{"color", Hex(ItemColor(n - 1))}}, std::nullopt};
    // Rims get a folder of their own because Textures/Wheels/ already holds the shop thumbnails,
    // and equal paths would overwrite each other.
    if (path.starts_with("Materials/Wheels/"))
        return textured("Textures/Rims/Wheel" + two, [n] { return RimTexture(n); });
    // Both helmet folders lead to one texture: number 3 in either gives
    // Textures/HelmetPaint/Helmet03. The main loop relies on this to list such a texture once.
    if (path.starts_with("Materials/Helmets/") || path.starts_with("Materials/HelmetsRace/"))
        return textured("Textures/HelmetPaint/Helmet" + two, [n] { return HelmetTexture(n); });
    if (path.starts_with("Materials/Clothes/") || path.starts_with("Materials/ClothesRace/"))
        return textured("Textures/SuitPaint/Clothes" + two, [n] { return SuitTexture(n); });
    return std::nullopt;
}

// Returns the pictures whose paths are fixed in code rather than named by a table. Entries that
// draw text or a background hold a reference to `fonts`, so the caller's object must outlive the
// list.
std::vector<Picture> UiPictures(const ArtFonts& fonts) {
    std::vector<Picture> pictures = {
        {"ui/icons/coin", [] { return CoinIcon(128); }},
        {"ui/icons/cash", [] { return CashIcon(128); }},
        {"ui/icons/star", [] { return StarIcon(128, true); }},
        {"ui/icons/star_empty", [] { return StarIcon(128, false); }},
        {"ui/icons/lock", [] { return LockIcon(128); }},
        {"ui/icons/ads", [] { return AdsIcon(128); }},
        {"ui/icons/close", [] { return CloseIcon(96); }},
        {"ui/icons/check", [] { return CheckIcon(96); }},
        {"ui/icons/back", [] { return BackIcon(96); }},
        {"ui/icons/shop", [] { return ShopIcon(96); }},
        {"ui/icons/info", [] { return InfoIcon(96); }},
        {"ui/icons/settings", [] { return SettingsIcon(96); }},
        {"ui/panels/radar", [] { return RadarBackdrop(256); }},
        {"ui/rewards/special_box", [] { return GiftBox(160, Rgb(0x8E44AD)); }},
        {"ui/buttons/green", [] { return ButtonFrame(Rgb(0x3DAA4F)); }},
        {"ui/buttons/blue", [] { return ButtonFrame(Rgb(0x3B82D6)); }},
        {"ui/buttons/orange", [] { return ButtonFrame(Rgb(0xF5A524)); }},
        {"ui/buttons/red", [] { return ButtonFrame(Rgb(0xE5484D)); }},
        {"ui/buttons/grey", [] { return ButtonFrame(Rgb(0x7A828C)); }},
        {"ui/panels/panel", [] { return PanelFrame(Rgb(0x2E3D52), Rgb(0x1C2633)); }},
        {"ui/panels/panel_light", [] { return PanelFrame(Rgb(0xF4F6F9), Rgb(0xB8C2CF)); }},
        {"ui/panels/toast", [] { return PanelFrame(Rgb(0x111418, 0.85f), Rgb(0x000000, 0.6f)); }},
        // Level cells by difficulty.
        {"ui/panels/level_easy", [] { return PanelFrame(Rgb(0x2F7D4A), Rgb(0x1C4A2C)); }},
        {"ui/panels/level_normal", [] { return PanelFrame(Rgb(0x2F5E9E), Rgb(0x1B3760)); }},
        {"ui/panels/level_hard", [] { return PanelFrame(Rgb(0xB8651F), Rgb(0x6E3A12)); }},
        {"ui/panels/level_challenge", [] { return PanelFrame(Rgb(0x9E2F4F), Rgb(0x5E1B2F)); }},
        {"ui/panels/bar_back", [] { return BarFrame(Rgb(0x1C2633)); }},
        {"ui/panels/bar_fill", [] { return BarFrame(Rgb(0xF5A524)); }},
        {"ui/backgrounds/garage",
         [&fonts] { return Background(fonts, "", Rgb(0x1B2A4A), Rgb(0x0B111C)); }},
        {"ui/backgrounds/loading1",
         [&fonts] { return Background(fonts, "Moto Circuit", Rgb(0xF58A3C), Rgb(0x5B1F4A)); }},
        {"ui/backgrounds/loading2",
         [&fonts] { return Background(fonts, "Moto Circuit", Rgb(0x3CB4F5), Rgb(0x1F3A5B)); }},
        {"ui/backgrounds/loading3",
         [&fonts] { return Background(fonts, "Moto Circuit", Rgb(0x7BD36A), Rgb(0x1F4A2E)); }},
        {"ui/backgrounds/result",
         [&fonts] { return Background(fonts, "", Rgb(0x4A2A7A), Rgb(0x120B24)); }},
    };
    // The race display.
    pictures.push_back({"ui/race/dial", [] { return SpeedDial(256); }});
    pictures.push_back({"ui/race/needle", [] { return SpeedNeedle(256); }});
    pictures.push_back({"ui/race/button", [] { return RoundButton(160); }});
    // The name is both the file name and the selector passed to HudIcon. Capturing the bare
    // pointer is sound because string literals live for the whole program.
    for (const char* kind :
         {"gas", "brake", "left", "right", "nitro", "pause", "touch", "hand", "ring"})
        pictures.push_back({std::string("ui/race/") + kind, [kind] { return HudIcon(kind, 128); }});
    pictures.push_back({"ui/race/turn", [] { return TurnArrow(160); }});
    pictures.push_back({"ui/race/wrong_way", [&fonts] { return WrongWaySign(fonts); }});
    pictures.push_back(
        {"ui/race/lap_new", [&fonts] { return LapBanner(fonts, "NEW LAP", Rgb(0x3B82D6)); }});
    pictures.push_back(
        {"ui/race/lap_final", [&fonts] { return LapBanner(fonts, "FINAL LAP", Rgb(0xE5484D)); }});
    // File names count from 1 while CrackedGlass counts from 0, so crack_1 draws index 0 and
    // crack_3 draws index 2. The counter is captured by value because drawing happens long after
    // the loop has ended.
    for (int i = 1; i <= 3; ++i)
        pictures.push_back(
            {"ui/race/crack_" + std::to_string(i), [i] { return CrackedGlass(i - 1); }});
    pictures.push_back({"ui/race/crash_glow", [] { return Vignette(Rgb(0xB01818)); }});
    // The reward screens.
    pictures.push_back({"ui/rewards/wheel", [] { return WheelFace(512); }});
    pictures.push_back({"ui/rewards/wheel_hub", [] { return WheelHub(128); }});
    pictures.push_back({"ui/rewards/wheel_pointer", [] { return WheelPointer(128); }});
    pictures.push_back({"ui/rewards/wheel_divider", [] { return WheelDivider(16, 128); }});
    pictures.push_back({"ui/rewards/spin", [] { return SpinToken(128); }});
    pictures.push_back({"ui/rewards/chest_closed", [] { return Chest(256, false); }});
    pictures.push_back({"ui/rewards/chest_open", [] { return Chest(256, true); }});
    pictures.push_back({"ui/rewards/card_back", [&fonts] { return CardBack(fonts); }});
    pictures.push_back({"ui/rewards/ticket", [&fonts] { return Ticket(fonts, 192, 96); }});
    pictures.push_back({"ui/rewards/burst", [] { return PrizeBurst(256); }});
    // Daily prizes by amount band, smallest first.
    for (int band = 1; band <= 6; ++band) {
        pictures.push_back(
            {"ui/rewards/coin_" + std::to_string(band), [band] { return CoinPile(160, band); }});
        pictures.push_back(
            {"ui/rewards/cash_" + std::to_string(band), [band] { return CashPile(160, band); }});
    }
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    // A folder given on the command line takes precedence over the one built into the program.
    const fs::path content = argc > 1 ? fs::path(argv[1]) : fs::path(MC_CONTENT_DIR);
    if (!engine::FontLibrary::LoadDefaultFonts()) {
        std::fprintf(stderr, "placeholder_art: DejaVu Sans is needed for the labels\n");
        return 1;
    }
    // The default fonts must be loaded before these pointers are followed. Without a bold face the
    // regular one stands in, so labels can still be drawn.
    const ArtFonts fonts{*engine::FontLibrary::regular(), engine::FontLibrary::bold()
                                                              ? *engine::FontLibrary::bold()
                                                              : *engine::FontLibrary::regular()};
    const nlohmann::json bikes = ReadTable(content, "bikes.json");
    const nlohmann::json levels = ReadTable(content, "levels.json");

    std::vector<Picture> pictures = UiPictures(fonts);
    std::vector<std::string> named;
    // Scans the whole tables folder, so a new table with texture paths is picked up without a
    // change here. Files with other extensions are passed over.
    for (const auto& entry : fs::directory_iterator(content / "tables"))
        if (entry.path().extension() == ".json")
            CollectPaths(ReadTable(content, entry.path().filename().c_str()), named);
    // unique removes only neighbouring duplicates, so the sort has to come first. It also makes
    // the order of the output independent of the order in which the folder is listed.
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    // Counts texture and material paths that match no known folder. They do not stop the run, but
    // they make the exit code 1.
    int unknown = 0;
    for (const std::string& path : named) {
        if (auto draw = TablePicture(fonts, path, content, bikes, levels)) {
            pictures.push_back({path, std::move(draw)});
        } else {
            std::fprintf(stderr, "placeholder_art: no picture kind for %s\n", path.c_str());
            ++unknown;
        }
    }

    // The dressing materials the item tables name, with their textures.
    std::vector<std::string> materials;
    for (const char* table : {"colors.json", "wheels.json", "helmets.json", "clothes.json"})
        CollectPaths(ReadTable(content, table), materials, "Materials/");
    std::sort(materials.begin(), materials.end());
    materials.erase(std::unique(materials.begin(), materials.end()), materials.end());
    // Texture paths already queued. Sorting the materials does not prevent repeats here, since two
    // different materials can share one texture.
    std::vector<std::string> textures;
    for (const std::string& path : materials) {
        const auto made = TableMaterial(path);
        if (!made) {
            std::fprintf(stderr, "placeholder_art: no material kind for %s\n", path.c_str());
            ++unknown;
            continue;
        }
        // Drops the leading "Materials/", so "Materials/Wheels/Wheel03" is written to
        // materials/Wheels/Wheel03.json. The collecting prefix guarantees that there is a slash to
        // find.
        const fs::path file = content / "materials" / (path.substr(path.find('/') + 1) + ".json");
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(file) << made->material.dump() << "\n";
        if (made->texture &&
            std::find(textures.begin(), textures.end(), made->texture->path) == textures.end()) {
            textures.push_back(made->texture->path);
            pictures.push_back(*made->texture);
        }
    }

    uintmax_t total = 0;
    // Each picture is drawn just before it is written and released afterwards, so the full set
    // never sits in memory together. The first write that fails ends the run with 1, and files
    // already written stay in place.
    for (const Picture& picture : pictures) {
        const fs::path file = content / (picture.path + ".png");
        fs::create_directories(file.parent_path());
        std::string error;
        if (!engine::WritePngFile(file, picture.draw(), &error)) {
            std::fprintf(stderr, "placeholder_art: %s\n", error.c_str());
            return 1;
        }
        total += fs::file_size(file);
    }
    std::printf("placeholder_art: %zu pictures, %ju bytes, in %s\n", pictures.size(), total,
                content.c_str());
    return unknown == 0 ? 0 : 1;
}
