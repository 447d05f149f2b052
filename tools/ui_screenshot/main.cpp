// Opens the game window at a given size, draws a test canvas of texts at several sizes and
// the UI's pictures, and saves the frame: for checking by eye that text is crisp at every
// resolution. Under Xvfb: xvfb-run -s "-screen 0 1920x1080x24" ui_screenshot 1920 1080 out.png
//
//   ui_screenshot WIDTH HEIGHT OUTPUT.png

#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_ui_renderer.h"
#include "platform/loop/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/font_library.h"
#include "platform/ui/image.h"
#include "platform/ui/png_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::Color;
using engine::Vector2;

namespace {

// A rectangle anchored at the canvas's upper left; `position` is its upper left corner in
// canvas units, y down.
engine::GameObject& Place(engine::Transform& parent, const std::string& name, Vector2 position,
                          Vector2 size) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    auto& rect = *object.GetComponent<engine::RectTransform>();
    // Both anchors share one point, so the size delta is the rectangle's full size and the
    // parent's size does not stretch it. The pivot on the same corner makes the anchored position
    // that corner's offset.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    // The rectangle's own y axis points up, so a y given downwards is negated: {40, 24} becomes
    // {40, -24}.
    rect.SetAnchoredPosition({position.x, -position.y});
    return object;
}

// The object is named by the first 16 bytes of its text. The label is returned so that a caller
// can go on to set its overflow or alignment.
engine::Text& Label(engine::Transform& parent, const std::string& text, Vector2 position,
                    Vector2 size, int fontSize, bool bold = false, Color color = Color::white()) {
    auto& label = Place(parent, text.substr(0, 16), position, size).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // Without `bold` no font is set here and the label keeps the one the Text component starts
    // with.
    if (bold) label.SetFont(engine::FontLibrary::bold());
    return label;
}

// The path serves both as the object's name and as the sprite to load. The picture keeps its
// proportions inside `size` unless the caller turns that off, as the two buttons do.
engine::Image& Picture(engine::Transform& parent, const std::string& path, Vector2 position,
                       Vector2 size) {
    auto& image = Place(parent, path, position, size).AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Load(path));
    image.SetPreserveAspect(true);
    return image;
}

// Lays everything out in units of a 1280 by 720 canvas: texts run down a left column from x 40,
// pictures fill a right column from x 830 to about 1240.
void BuildTestCanvas() {
    engine::GameObject& canvasObject = engine::CreateUIObject("Test canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // Width and height weigh equally in the scale. At 1920 by 1080 both are 1.5 times the
    // reference, so a 12 unit font comes out 18 pixels high.
    scaler.matchWidthOrHeight = 0.5f;
    engine::Transform& root = canvasObject.transform();

    auto& background = Place(root, "background", {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    background.SetSprite(engine::Sprites::Load("ui/backgrounds/garage"));

    Label(root, "Moto Circuit: text and pictures", {40, 24}, {900, 60}, 40, true);
    float y = 86.0f;
    for (int size : {12, 14, 16, 20, 24, 32}) {
        // The larger sizes take the short sample so that their line stays clear of the pictures,
        // which begin at x 830.
        const std::string sample = size < 24
                                       ? "The quick brown fox jumps over the lazy dog. 0123456789"
                                       : "Quick fox 0123";
        // Pairs such as AV, To and We make uneven letter spacing easy to see. Overflow keeps the
        // sample on one line even where it is wider than its 780 unit box.
        Label(root, std::to_string(size) + " px  " + sample + " AVATAR To We", {40, y},
              {780, static_cast<float>(size) * 1.3f}, size)
            .SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        // The step grows with the font: 12 moves down 19 units, 32 moves down 44. After all six
        // sizes y has gone from 86 to 257.5, where the bold line starts.
        y += static_cast<float>(size) * 1.25f + 4.0f;
    }
    Label(root, "64 Bold", {40, y}, {500, 90}, 64, true, Color(1.0f, 0.79f, 0.16f, 1.0f));
    y += 86.0f;
    // The third colour has eight hex digits; the last two are its alpha, 80 being 128 of 255,
    // about half.
    Label(root,
          "Rich text: <color=#FFC928>gold</color>, <color=#3DAA4F>cash</color> and "
          "<color=#E5484D80>half red</color>.  Accents: Café, Größe, año, Ørsted.",
          {40, y}, {760, 40}, 18);
    y += 30.0f;
    // Japanese and Chinese come from the CJK fallback face.
    Label(root, "Languages: Garaje, Paramètres, Início, カードめくり 設定, 车库 设置", {40, y},
          {760, 40}, 18);
    y += 30.0f;
    Label(root,
          "A wrapped paragraph: tap a bike to see its speed, acceleration, braking and handling; "
          "upgrades raise each of them one level at a time, up to five.",
          {40, y}, {420, 80}, 16);

    // Pictures: icons, a top bar, thumbnails, buttons and the missing-picture check.
    float x = 830.0f;
    // Six icons of 64 units at steps of 70 reach from 830 to 1244.
    for (const char* icon : {"ui/icons/coin", "ui/icons/cash", "ui/icons/star",
                             "ui/icons/star_empty", "ui/icons/lock", "ui/icons/ads"}) {
        Picture(root, icon, {x, 90}, {64, 64});
        x += 70.0f;
    }
    // An image without a sprite, so just a translucent black rectangle. It is added before the
    // coin, cash and amounts that lie over it.
    Place(root, "top bar", {830, 170}, {410, 56})
        .AddComponent<engine::Image>()
        .SetColor(Color(0.0f, 0.0f, 0.0f, 0.45f));
    Picture(root, "ui/icons/coin", {840, 178}, {40, 40});
    Label(root, "12,345", {886, 182}, {140, 40}, 28, true);
    Picture(root, "ui/icons/cash", {1040, 178}, {40, 40});
    Label(root, "250", {1086, 182}, {140, 40}, 28, true);
    x = 830.0f;
    for (const char* bike :
         {"Textures/Bikes/Bike01", "Textures/Bikes/Bike02", "Textures/Bikes/Bike03"}) {
        Picture(root, bike, {x, 240}, {128, 128});
        x += 138.0f;
    }
    Picture(root, "Textures/Maps/map1", {830, 380}, {256, 144});
    Picture(root, "Textures/Flags/gb", {1100, 380}, {72, 48});
    Picture(root, "Textures/Flags/jp", {1100, 436}, {72, 48});
    // A sprite whose file cannot be read draws the missing-picture check.
    auto& broken = Place(root, "broken", {1184, 380}, {56, 56}).AddComponent<engine::Image>();
    broken.SetSprite(engine::Sprite::Create("Textures/Missing/NoSuchPicture", {64, 64},
                                            engine::Rect(0, 0, 64, 64)));
    for (int i = 0; i < 2; ++i) {
        // The buttons start at x 830 and 1040, which leaves 10 units between them.
        const float bx = 830.0f + static_cast<float>(i) * 210.0f;
        Picture(root, i == 0 ? "ui/buttons/green" : "ui/buttons/blue", {bx, 545}, {200, 72})
            .SetPreserveAspect(false);
        // The caption's box is 64 units high on a 72 unit button, so the word is centred 4 units
        // above the button's middle.
        auto& caption = Label(root, i == 0 ? "PLAY" : "GARAGE", {bx, 545}, {200, 64}, 30, true);
        caption.SetAlignment(engine::TextAnchor::MiddleCenter);
    }
    Label(root, "Screen text at every size above is drawn one texel per pixel.", {40, 660},
          {1200, 30}, 14, false, Color(1, 1, 1, 0.7f));
}

}  // namespace

// Returns 2 for bad arguments, 1 when the window, the renderer or the PNG file fails, and 0 once
// the picture is saved.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: ui_screenshot WIDTH HEIGHT OUTPUT.png\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    // atoi gives 0 for text that is not a number, so such arguments are turned away here too.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        std::fprintf(stderr, "ui_screenshot: bad size %s x %s\n", argv[1], argv[2]);
        return 2;
    }
    GameWindow window;
    std::string why;
    // The window comes before the renderer because GL calls need a current context. Locals are
    // destroyed in reverse, so the runtime and then the renderer go while the window object still
    // exists.
    if (!window.Open("Moto Circuit UI check", width, height, why)) {
        std::fprintf(stderr, "ui_screenshot: %s\n", why.c_str());
        return 1;
    }
    engine::FontLibrary::LoadDefaultFonts();
    const auto renderer = GlUiRenderer::Create();
    if (!renderer) return 1;
    engine::Runtime runtime;
    BuildTestCanvas();
    // One step runs the new components, then the forced update settles layout before anything is
    // drawn.
    runtime.Step(1.0f / 60.0f);
    engine::Canvas::ForceUpdateCanvases();

    // The drawable size is in pixels and can differ from the requested size on a high density
    // display, so the viewport, the drawing and the final message use it.
    const int w = window.drawableWidth();
    const int h = window.drawableHeight();
    glViewport(0, 0, w, h);
    glClearColor(0.05f, 0.06f, 0.08f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer->DrawCanvases(w, h);
    // Waits for the drawing to complete. The frame is read before the swap, since the back
    // buffer's contents are undefined afterwards.
    glFinish();
    const engine::RgbaPixels frame = window.ReadFrame();
    window.Swap();
    std::string error;
    if (!engine::WritePngFile(argv[3], frame, &error)) {
        std::fprintf(stderr, "ui_screenshot: %s\n", error.c_str());
        return 1;
    }
    std::printf("ui_screenshot: %d x %d saved to %s\n", w, h, argv[3]);
    return 0;
}
