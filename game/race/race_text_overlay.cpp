/*
 * Draws the race state as plain text on a canvas of its own. Awake builds the labels once; after
 * that LateUpdate rewrites them every frame from the stored values, so a change to a value shows
 * without touching a label. When the race is finished the centre text gives way to the result
 * list.
 */
#include "game/race/race_text_overlay.h"

#include "game/app/shared/helpers.h"
#include "game/race/game_controller.h"
#include "game/race/rules/race_ranking.h"
#include "platform/core/format.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::GameObject;

namespace {

// The anchor is used for the first three layout values, so the position is an offset from that
// point: {0, 1} with {24, -16} is 24 in and 16 down from the top left corner.
engine::Text& Label(engine::Transform& parent, const char* name, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, int fontSize,
                    engine::TextAnchor alignment) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransformOf(object).SetLayout({anchor, anchor, anchor, position, size});
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Keeps the text from catching touches meant for controls beneath it.
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

void RaceTextOverlay::Awake() {
    UIGameplay::Awake();
    Build();
}

void RaceTextOverlay::Build() {
    // A root canvas, so it spans the screen.
    GameObject& root = engine::CreateUIObject("RaceDisplay");
    canvas_ = &root;
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 5;
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;
    status_ = &Label(root.transform(), "Status", {0.0f, 1.0f}, {24.0f, -16.0f}, {700.0f, 120.0f},
                     30, engine::TextAnchor::UpperLeft);
    centre_ = &Label(root.transform(), "Centre", {0.5f, 0.5f}, {0.0f, 120.0f}, {800.0f, 140.0f}, 96,
                     engine::TextAnchor::MiddleCenter);
    result_ = &Label(root.transform(), "Result", {0.5f, 0.5f}, {0.0f, -40.0f}, {700.0f, 420.0f}, 28,
                     engine::TextAnchor::UpperCenter);
}

// The canvas is a root object and not a child of this one, so it would stay on screen if it were
// not destroyed here.
void RaceTextOverlay::OnDestroy() {
    UIGameplay::OnDestroy();
    if (canvas_) engine::Object::Destroy(canvas_.get());
}

void RaceTextOverlay::OnReadyRace(int lapCount, int racerCount) {
    laps = lapCount;
    racers = racerCount;
    lap = 1;
}

// The nitro gauge is a fraction, so 0.5 is shown as 50%.
std::string RaceTextOverlay::StatusText() const {
    return engine::Format("PLACE {0}/{1}   LAP {2}/{3}\nTIME {4}   SPEED {5:0}\nNITRO {6:0}%", rank,
                          racers, lap, laps, Helpers::FormatSeconds(raceTime), speed,
                          nitro * 100.0f);
}

// The order of the checks is the priority: a running countdown hides the start sign, and the sign
// hides the wrong-way warning.
std::string RaceTextOverlay::CentreText() const {
    if (finished) return {};  // the result board says it
    if (countdown > 0) return std::to_string(countdown);
    if (startSign) return "GO!";
    if (wrongWay) return "WRONG WAY";
    return {};
}

void RaceTextOverlay::LateUpdate() {
    if (status_) status_->SetText(StatusText());
    if (centre_) centre_->SetText(CentreText());
    if (board_) board_->SetActive(finished);
    if (!result_) return;
    // Stays empty until the finish, which also clears the label.
    std::string lines;
    if (finished)
        if (const GameController* race = GameController::Instance()) {
            // Sorts copies, so the race's own rows keep their order. They are read again each
            // frame, so times that change after the finish still reach the list.
            std::vector<FakePlayerData> rows;
            for (const auto& row : race->LiveRows()) rows.push_back(*row);
            RaceRanking::OrderByTime(rows);
            lines = "FINISH\n\n";
            int place = 1;
            // Names are padded to 16 characters before the time is added, and equal times still
            // get consecutive places.
            for (const FakePlayerData& row : rows)
                lines +=
                    engine::Format("{0}.  {1}{2}\n", place++, engine::Format("{0,-16}", row.name),
                                   Helpers::FormatSeconds(row.time));
        }
    result_->SetText(lines);
}
