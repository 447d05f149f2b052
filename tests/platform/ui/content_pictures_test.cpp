#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/resources.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_pixels.h"

using namespace engine;

namespace {

void CollectPicturePaths(const nlohmann::json& node, std::vector<std::string>& paths) {
    if (node.is_string()) {
        const std::string text = node.get<std::string>();
        if (text.starts_with("Textures/")) paths.push_back(text);
    } else if (node.is_structured()) {
        for (const auto& child : node) CollectPicturePaths(child, paths);
    }
}

// Every picture a table names, and the UI's own pictures, load as a sprite and decode: a table
// edited without new art shows up here rather than as a white box in a shop.
TEST(ContentPicturesTest, EveryPictureTheTablesAndTheUINameDecodes) {
    std::vector<std::string> paths = {"ui/icons/coin", "ui/icons/cash",    "ui/icons/star",
                                      "ui/icons/lock", "ui/buttons/green", "ui/backgrounds/garage"};
    const auto tables = Resources::ContentFolder() / "tables";
    for (const auto& entry : std::filesystem::directory_iterator(tables))
        if (entry.path().extension() == ".json")
            if (auto table = Resources::LoadJson("tables/" + entry.path().stem().string()))
                CollectPicturePaths(*table, paths);
    ASSERT_GT(paths.size(), 6u);
    for (const std::string& path : paths) {
        const SpritePtr sprite = Sprites::Load(path);
        ASSERT_TRUE(sprite) << path;
        EXPECT_FALSE(SpritePixels::IsMissingPicture(SpritePixels::Load(sprite->texturePath)))
            << path;
    }
    Sprites::ClearCache();
    SpritePixels::ClearCache();
}

}  // namespace
