/*
 * Gives the UI screenshot tools their setup: arguments are checked and the output folder made,
 * then the constructor brings up preferences, texts, window, fonts, renderer and runtime in that
 * order. Frames advances the game in fixed steps, and Save writes the current UI as a PNG.
 * Preferences and localization are process-wide, so the destructor resets both. A failed setup
 * leaves the runtime empty, and callers must check open() before stepping or saving.
 */
#include "tools/shared/ui_shots.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "desktop/gl.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/font_library.h"
#include "platform/ui/png_image.h"

std::optional<UiShotOptions> ParseUiShotOptions(int argc, char** argv, const char* tool,
                                                bool takesLanguage) {
    if (argc != 4 && !(takesLanguage && argc == 5)) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUTPUT-FOLDER%s\n", tool,
                     takesLanguage ? " [LANGUAGE]" : "");
        return std::nullopt;
    }
    UiShotOptions options;
    // atoi gives 0 for text that isn't a number, so the range check below also catches words.
    options.width = std::atoi(argv[1]);
    options.height = std::atoi(argv[2]);
    if (options.width <= 0 || options.height <= 0 || options.width > 8192 ||
        options.height > 8192) {
        std::fprintf(stderr, "%s: bad size %s x %s\n", tool, argv[1], argv[2]);
        return std::nullopt;
    }
    options.folder = argv[3];
    std::error_code error;
    // A folder that already exists is no error, so a tool can run again into the same one.
    std::filesystem::create_directories(options.folder, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot create %s: %s\n", tool, argv[3], error.message().c_str());
        return std::nullopt;
    }
    if (argc == 5) options.language = argv[4];
    return options;
}

UiShotWindow::UiShotWindow(const char* tool, const UiShotOptions& options)
    : tool_(tool), folder_(options.folder) {
    // The settings the screens keep (quality, volumes, language) go beside the frames.
    engine::PlayerPrefs::UseFile(folder_ / "preferences.json");
    texts_ = std::make_unique<engine::Localization>(engine::LocalizationSources{
        [](std::string_view code) {
            return engine::Resources::LoadText("localization/" + std::string(code));
        },
        &engine::PlayerPrefs::Store()});
    engine::Localization::SetInstance(texts_.get());
    if (!options.language.empty() && !texts_->SetLanguage(options.language)) {
        std::fprintf(stderr, "%s: no language %s\n", tool, options.language.c_str());
        return;
    }
    std::string why;
    if (!window_.Open("Moto Circuit " + tool_, options.width, options.height, why)) {
        std::fprintf(stderr, "%s: %s\n", tool, why.c_str());
        return;
    }
    engine::FontLibrary::LoadDefaultFonts();
    renderer_ = GlUiRenderer::Create();
    if (!renderer_) return;
    // Made only after the steps that can fail: open() tests this pointer, so an early return above
    // reads as not open.
    runtime_ = std::make_unique<engine::Runtime>();
    input_ = std::make_unique<engine::InputSystem>(*runtime_);
    tweens_ = std::make_unique<engine::TweenManager>();
    uiSystem_ = std::make_unique<engine::UISystem>();
    runtime_->AddSystem(uiSystem_.get());
    // The hook captures `this`, so events_ must not outlive the window object.
    events_ = std::make_unique<DesktopEvents>(
        *runtime_, &input_->device(),
        DesktopEvents::Hooks{nullptr, [this] { window_.UpdateScreenSize(); }, nullptr});
}

UiShotWindow::~UiShotWindow() {
    // Tears down in reverse order of creation, since events_ and input_ refer to the runtime. The
    // null check covers a constructor that returned early, and the UI system leaves the runtime
    // before it is freed.
    events_.reset();
    if (runtime_) runtime_->RemoveSystem(uiSystem_.get());
    uiSystem_.reset();
    tweens_.reset();
    input_.reset();
    runtime_.reset();
    engine::Localization::SetInstance(nullptr);
    engine::PlayerPrefs::UseFile({});
}

void UiShotWindow::Frames(float seconds) {
    // Counts up from zero, so any positive time gives at least one frame: kFrame gives exactly
    // one, zero none.
    for (float t = 0.0f; t < seconds; t += kFrame) {
        events_->Pump();
        runtime_->Step(kFrame);
        Draw();
        window_.Swap();
    }
}

void UiShotWindow::Draw() {
    glViewport(0, 0, window_.drawableWidth(), window_.drawableHeight());
    glClearColor(0.05f, 0.06f, 0.08f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer_->DrawCanvases(window_.drawableWidth(), window_.drawableHeight());
}

bool UiShotWindow::Save(const std::string& name) {
    // Draws again because the back buffer's contents are undefined after a swap. No step is taken,
    // so saving doesn't advance the game.
    Draw();
    glFinish();
    std::string error;
    const std::string path = (folder_ / (name + ".png")).string();
    if (!engine::WritePngFile(path, window_.ReadFrame(), &error)) {
        std::fprintf(stderr, "%s: %s not saved: %s\n", tool_.c_str(), path.c_str(), error.c_str());
        return false;
    }
    std::printf("saved %s\n", path.c_str());
    return true;
}
