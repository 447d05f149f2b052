#include "game/app/data/player_helper.h"

#include <filesystem>
#include <span>
#include <utility>

#include "game/app/data/game_data.h"
#include "platform/core/log.h"
#include "platform/net/web_request.h"
#include "platform/services/review.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/png_image.h"
#include "platform/ui/sprite_pixels.h"

namespace {

using engine::SystemLanguage;

// Whole picture, pivot at its lower left, under a texture path of its own.
void ShowFlag(const std::string& code, engine::RgbaPixels pixels) {
    const std::string texture = "PlayerFlag/" + code;
    const engine::Vector2 size(static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    engine::SpritePixels::Register(texture, std::move(pixels));
    PlayerHelper::playerFlag =
        engine::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y), {0.0f, 0.0f});
    engine::Sprites::Register(texture, PlayerHelper::playerFlag);
    GameData::playerFlagPicture = [texture] { return PlayerHelper::playerFlag ? texture : ""; };
}

}  // namespace

std::string PlayerHelper::ToCountryCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Afrikaans:
            return "ZA";
        case SystemLanguage::Arabic:
            return "SA";
        case SystemLanguage::Basque:
            return "US";
        case SystemLanguage::Belarusian:
            return "BY";
        case SystemLanguage::Bulgarian:
            return "BJ";
        case SystemLanguage::Catalan:
            return "ES";
        case SystemLanguage::Chinese:
            return "CN";
        case SystemLanguage::Czech:
            return "HK";
        case SystemLanguage::Danish:
            return "DK";
        case SystemLanguage::Dutch:
            return "BE";
        case SystemLanguage::English:
            return "US";
        case SystemLanguage::Estonian:
            return "EE";
        case SystemLanguage::Faroese:
            return "FU";
        case SystemLanguage::Finnish:
            return "FI";
        case SystemLanguage::French:
            return "FR";
        case SystemLanguage::German:
            return "DE";
        case SystemLanguage::Greek:
            return "JR";
        case SystemLanguage::Hebrew:
            return "IL";
        case SystemLanguage::Hungarian:
            return "HU";
        case SystemLanguage::Icelandic:
            return "IS";
        case SystemLanguage::Indonesian:
            return "ID";
        case SystemLanguage::Italian:
            return "IT";
        case SystemLanguage::Japanese:
            return "JP";
        case SystemLanguage::Korean:
            return "KR";
        case SystemLanguage::Latvian:
            return "LV";
        case SystemLanguage::Lithuanian:
            return "LT";
        case SystemLanguage::Norwegian:
            return "NO";
        case SystemLanguage::Polish:
            return "PL";
        case SystemLanguage::Portuguese:
            return "PT";
        case SystemLanguage::Romanian:
            return "RO";
        case SystemLanguage::Russian:
            return "RU";
        case SystemLanguage::SerboCroatian:
            return "SP";
        case SystemLanguage::Slovak:
            return "SK";
        case SystemLanguage::Slovenian:
            return "SI";
        case SystemLanguage::Spanish:
            return "ES";
        case SystemLanguage::Swedish:
            return "SE";
        case SystemLanguage::Thai:
            return "TH";
        case SystemLanguage::Turkish:
            return "TR";
        case SystemLanguage::Ukrainian:
            return "UA";
        case SystemLanguage::Vietnamese:
            return "VN";
        case SystemLanguage::ChineseSimplified:
            return "CN";
        case SystemLanguage::ChineseTraditional:
            return "CN";
        case SystemLanguage::Unknown:
            return "US";
    }
    return "US";
}

engine::Routine PlayerHelper::DoLoadPlayerFlag(std::string flagsFolderPath) {
    const std::string code = ToCountryCode(engine::CurrentSystemLanguage());
    const std::filesystem::path file = engine::DataFolder() / flagsFolderPath / (code + ".png");
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
        std::string why;
        if (auto pixels = engine::ReadPngFile(file, &why)) {
            ShowFlag(code, std::move(*pixels));
            co_await engine::WaitForEndOfFrame();
            co_return;
        }
        // A damaged copy would stay damaged for good: fetch it again.
        engine::Log::Warning("[PlayerHelper] the kept flag " + file.string() + " cannot be read (" +
                             why + "); downloading it again");
    }

    // The download, on a worker thread; the routine looks once a frame.
    std::string failure;
    engine::WebResponse answer;
    if (flagService.empty()) {
        // Headless runs ask no service: no flag, and nothing failed.
        playerFlag.reset();
        engine::Log::Info("[PlayerHelper] no flag service: the player has no flag");
        co_return;
    }
    if (!engine::Reachability::reachable()) {
        failure = "no network";
    } else {
        engine::PendingWebRequest request =
            engine::GetInBackground(flagService + "/" + code + "/flat/64.png", flagLimits);
        while (!request.done()) co_await engine::NextFrame();
        answer = request.Take();
        if (!answer.ok) failure = answer.error;
    }
    std::optional<engine::RgbaPixels> pixels;
    if (failure.empty()) {
        pixels = engine::DecodePng(answer.body, &failure);
        if (!pixels) failure = "the answer is not a PNG picture: " + failure;
    }
    if (!pixels) {
        playerFlag.reset();
        engine::Log::Error("Failed to download flag: " + failure);
        co_return;
    }
    ShowFlag(code, *pixels);
    const std::filesystem::path dir = engine::DataFolder() / flagsFolderPath;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !engine::ReplaceFileAtomically(
                     dir / (code + ".png"),
                     std::span<const uint8_t>(answer.body.data(), answer.body.size())))
        engine::Log::Error("[PlayerHelper] the flag could not be kept in " + dir.string());
}
