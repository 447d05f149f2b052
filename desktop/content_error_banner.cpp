/*
 * Reports damaged content to the player: CurrentContentError picks the text, and ShowContentError
 * prints it and builds a banner from overlay widgets.
 */
#include "desktop/content_error_banner.h"

#include <cstdio>

#include "game/app/data/game_data.h"
#include "platform/math/color.h"
#include "platform/services/overlay_widgets.h"
#include "platform/storage/content_faults.h"
#include "platform/ui/text.h"

void ShowContentError(const std::string& error) {
    // Lets a caller pass CurrentContentError's result without testing it first.
    if (error.empty()) return;
    std::fprintf(stderr, "Moto Circuit: %s\n", error.c_str());
    using namespace engine::OverlayWidgets;
    engine::GameObject& canvas = MakeCanvas("Content error", 29000);
    engine::GameObject& banner =
        Box("Banner", canvas.transform(), engine::Color(0.55f, 0.07f, 0.07f, 0.94f), {0.5f, 1.0f},
            {0, -205}, {1180, 110});
    Label("Title", banner.transform(), "The game's files are damaged: progress is not saved", 26,
          engine::Color::white(), {0.5f, 1.0f}, {0, -28}, {1140, 36});
    engine::Text& detail =
        Label("Detail", banner.transform(), error, 18, engine::Color(1.0f, 0.88f, 0.85f, 1.0f),
              {0.5f, 0.0f}, {0, 34}, {1140, 50});
    // The error is shown letter for letter, so angle brackets in it are not taken for markup.
    detail.SetSupportRichText(false);
}

std::string CurrentContentError(const std::string& dataError) {
    // The data manager's error hides the fault list, which is read only when that error is empty.
    if (!dataError.empty()) return dataError;
    return GameData::ContentErrorText(engine::ContentFaults::All());
}
