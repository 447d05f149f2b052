/*
 * Builds a name, flag and rank panel for a racer on a shared screen canvas and moves it to the
 * racer's projected position in LateUpdate. The panel is not a child of the component's own
 * object, so hiding and destroying have to be passed on to it by hand. Awake builds the panel;
 * FillData and SetRank then write into it through weak references and skip parts that are absent.
 */
#include "game/race/core/ui_fake_player.h"

#include <algorithm>
#include <cctype>

#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kTagRange = 70.0f;          // metres from the camera
constexpr float kFullSizeDistance = 12.0f;  // nearer than this a tag is full size
constexpr float kSmallestTag = 0.4f;

constexpr const char* kTagCanvas = "RacerTags";

// One overlay canvas holds every racer's tag, under the race display.
engine::Transform& TagCanvas() {
    // The weak reference does not keep the canvas alive. After the canvas is destroyed get() gives
    // null, and the next tag builds a new one.
    static engine::WeakRef<GameObject> shared;
    if (GameObject* found = shared.get()) return found->transform();
    GameObject& object = engine::CreateUIObject(kTagCanvas);
    shared = &object;
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 1;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 1.0f;  // canvas units: the screen's height is 720
    return object.transform();
}

engine::Text& TagText(const char* name, engine::Transform& parent, Vector2 position, Vector2 size,
                      int fontSize, const Color& color) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransformOf(object).SetLayout(
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size});
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

void UIFakePlayer::Awake() {
    BuildPanel();
    gameObject().SetActive(false);
    SetRank(kNotRanked);
}

void UIFakePlayer::BuildPanel() {
    // Building twice would leave a second panel on the shared canvas with nothing pointing at the
    // first.
    if (panel_) return;
    GameObject& root = engine::CreateUIObject(gameObject().name() + " Tag", &TagCanvas());
    // Anchored to the canvas's lower left corner, so the position LateUpdate sets is measured from
    // the screen origin. The pivot at the middle of the lower edge makes the panel stand on that
    // point.
    engine::RectTransformOf(root).SetLayout(
        {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {170.0f, 30.0f}});
    root.AddComponent<engine::Image>().SetColor(Color(0.05f, 0.06f, 0.09f, 0.7f));
    panel_ = &root;

    GameObject& flag = engine::CreateUIObject("Flag", &root.transform());
    engine::RectTransformOf(flag).SetLayout(
        {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 0.0f}, {30.0f, 20.0f}});
    auto& flagImage = flag.AddComponent<engine::Image>();
    flagImage.SetRaycastTarget(false);
    avatar = &flagImage;
    displayName = &TagText("Name", root.transform(), {14.0f, 0.0f}, {110.0f, 28.0f}, 16,
                           Color(0.96f, 0.96f, 0.96f, 1.0f));

    GameObject& group = engine::CreateUIObject("Rank", &root.transform());
    // The badge hangs 4 units outside the panel's right edge, so hiding it leaves no gap in the
    // panel.
    engine::RectTransformOf(group).SetLayout(
        {{1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 0.0f}, {30.0f, 30.0f}});
    group.AddComponent<engine::Image>().SetColor(Color(0.93f, 0.45f, 0.12f, 0.95f));
    rankGroup = &group;
    rankLabel = &TagText("Label", group.transform(), {0.0f, 0.0f}, {30.0f, 30.0f}, 18,
                         Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Stays hidden until LateUpdate has a position for it.
    root.SetActive(false);
}

// Zero and below, which includes kRacingOff and kNotRanked, hide the badge and leave the row's
// last order as it was.
void UIFakePlayer::SetRank(int value) {
    _rank = value;
    if (!showRankGroup || !rankGroup || !rankLabel) return;
    if (value <= 0) {
        rankGroup->SetActive(false);
        return;
    }
    rankGroup->SetActive(true);
    // Written before the early return below: after FillData swaps the row, the label may already
    // read 3 while the new row still needs its order.
    if (fakePlayerData) fakePlayerData->order = value;
    engine::Text* label = rankLabel.get();
    // The label is compared as well as the number, so a replaced label gets its text even at an
    // unchanged rank.
    if (shownLabel_.get() == label && shownRank_ == value) return;
    label->SetText(std::to_string(value));
    shownLabel_ = label;
    shownRank_ = value;
}

void UIFakePlayer::FillData(std::shared_ptr<FakePlayerData> data, bool _isFakePlayer) {
    if (!data) return;
    fakePlayerData = std::move(data);
    isFakePlayer = _isFakePlayer;
    // An empty avatar path keeps the picture already shown.
    if (avatar && !fakePlayerData->avatar.empty())
        avatar->SetSprite(engine::Sprites::Load(fakePlayerData->avatar));
    if (displayName) {
        // Capitals are made in a copy, so the row keeps its own spelling. The lambda takes
        // unsigned char because toupper is undefined for negative values.
        std::string name = fakePlayerData->name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        displayName->SetText(name);
    }
    SetRank(kNotRanked);
}

void UIFakePlayer::OnStartRace() {
    gameObject().SetActive(isFakePlayer);
}

void UIFakePlayer::OnComplete() {
    gameObject().SetActive(false);
}

void UIFakePlayer::OnEnable() {
    // Places the panel at once instead of leaving it hidden until the next LateUpdate.
    LateUpdate();
}

void UIFakePlayer::OnDisable() {
    if (panel_) panel_->SetActive(false);
}

void UIFakePlayer::OnDestroy() {
    // The panel belongs to the tag canvas, so it would outlive this component.
    if (panel_) engine::Object::Destroy(panel_.get());
}

void UIFakePlayer::LateUpdate() {
    GameObject* root = panel_.get();
    // A tag over a picture nobody draws is not followed.
    if (!root || engine::RenderSystem::SceneDrawnNowhere()) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        root->SetActive(false);
        return;
    }
    const engine::Vector3 seen = camera->WorldToScreenPoint(transform().position());
    // Behind the camera or far away the tag is not shown; further tags are smaller, so a pack
    // ahead does not bury the road under its names.
    const bool visible = seen.z > 0.5f && seen.z < kTagRange;
    root->SetActive(visible);
    if (!visible) return;
    // Turns pixels into canvas units, relying on TagCanvas matching the height to 720. On a
    // 1920x1080 screen, pixel (960, 540) becomes (640, 360). A zero height falls back to 1 instead
    // of dividing by it.
    const float scale =
        engine::Screen::height() > 0 ? 720.0f / static_cast<float>(engine::Screen::height()) : 1.0f;
    engine::RectTransform& rect = engine::RectTransformOf(*root);
    rect.SetAnchoredPosition({seen.x * scale, seen.y * scale});
    // Full size up to 12 m, 0.5 at 24 m, and 0.4 from 30 m on to the end of the range. The
    // visibility test above keeps the divisor over 0.5.
    const float size = engine::Mathf::Clamp(kFullSizeDistance / seen.z, kSmallestTag, 1.0f);
    root->transform().SetLocalScale({size, size, 1.0f});
}
