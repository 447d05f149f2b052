/*
 * Finds the regular and bold faces on disk, attaches a CJK fallback to them, registers them by
 * texture key and installs the regular one as the default font. All state sits in one Library
 * behind a non-recursive mutex, so nothing that takes the lock may be called while holding it.
 * Lookups hand out shared_ptr copies, which stay valid after Clear or a replacement. Work on the
 * fonts themselves, such as scaling, runs on a copy of the list with the lock released.
 */
#include "platform/ui/font_library.h"

#include <mutex>
#include <string>

#include "platform/core/log.h"

namespace engine {

namespace {

// The mutex guards the list and both face pointers. The faces are held apart from the list because
// Add may replace a list entry without touching them.
struct Library {
    std::mutex mutex;
    std::vector<std::shared_ptr<TrueTypeFont>> fonts;
    std::shared_ptr<TrueTypeFont> regular;
    std::shared_ptr<TrueTypeFont> bold;
};

// A function-local static is built on first use, and C++ makes that initialisation thread-safe, so
// callers need no start-up order.
Library& TheLibrary() {
    static Library library;
    return library;
}

std::shared_ptr<TrueTypeFont> LoadFirstFound(const std::vector<std::filesystem::path>& folders,
                                             const char* fileName) {
    std::string searched;
    for (const auto& folder : folders) {
        // With an error_code, a folder that cannot be examined counts as not holding the file
        // instead of throwing.
        std::error_code ec;
        const auto file = folder / fileName;
        // The first existing file ends the search whatever Load returns for it; later folders are
        // not tried, and the warning below is not logged.
        if (std::filesystem::is_regular_file(file, ec)) return TrueTypeFont::Load(file);
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    Log::Warning(std::string("[UI] font file ") + fileName + " not found in " +
                 (searched.empty() ? std::string("no folder") : searched) +
                 " (Debian package fonts-dejavu-core)");
    return nullptr;
}

// Tolerates null entries in `fonts`, so one missing face does not keep the other from getting the
// fallback. The success message is logged once, and only if at least one font accepted the file.
void AddCjkFallback(const std::vector<std::filesystem::path>& cjkFiles,
                    const std::vector<std::shared_ptr<TrueTypeFont>>& fonts) {
    const std::filesystem::path file = FontLibrary::FindFirstFile(cjkFiles);
    if (file.empty()) {
        Log::Warning(
            "[UI] no CJK font found (Debian package fonts-wqy-microhei): Japanese and Chinese "
            "texts show boxes");
        return;
    }
    bool added = false;
    for (const auto& font : fonts)
        if (font && font->AddFallback(file)) added = true;
    if (added) Log::Info("[UI] CJK fallback font: " + file.string());
}

}  // namespace

std::vector<std::filesystem::path> FontLibrary::CjkFontFiles() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
            "/usr/local/share/fonts/wqy-microhei.ttc"};
}

std::filesystem::path FontLibrary::FindFirstFile(
    const std::vector<std::filesystem::path>& candidates) {
    for (const auto& file : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::vector<std::filesystem::path> FontLibrary::SystemFontFolders() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
            "/usr/local/share/fonts/truetype/dejavu", "/usr/local/share/fonts"};
}

bool FontLibrary::LoadDefaultFonts() {
    return LoadDefaultFonts(SystemFontFolders());
}

bool FontLibrary::LoadDefaultFonts(const std::vector<std::filesystem::path>& folders) {
    return LoadDefaultFonts(folders, CjkFontFiles());
}

// The other overloads end here. Bold is optional: the result and the default font depend on the
// regular face alone.
bool FontLibrary::LoadDefaultFonts(const std::vector<std::filesystem::path>& folders,
                                   const std::vector<std::filesystem::path>& cjkFiles) {
    std::shared_ptr<TrueTypeFont> regular = LoadFirstFound(folders, kRegularFile);
    std::shared_ptr<TrueTypeFont> bold = LoadFirstFound(folders, kBoldFile);
    // The fallback goes in before Add, so a font found by its texture key already has it.
    if (regular || bold) AddCjkFallback(cjkFiles, {regular, bold});
    if (regular) Add(regular);
    if (bold) Add(bold);
    {
        // Add has locked and released the mutex by now; calling it inside this block would
        // deadlock. Null is stored too, so regular() and bold() reflect the latest load rather
        // than an earlier one.
        Library& library = TheLibrary();
        std::lock_guard lock(library.mutex);
        library.regular = regular;
        library.bold = bold;
    }
    if (!regular) {
        Log::Warning("[UI] no TrueType font: texts are laid out with fixed metrics");
        // Resets the default explicitly, since an earlier load may have left a TrueType font
        // there.
        Font::SetDefault(nullptr);
        return false;
    }
    Font::SetDefault(regular);
    return true;
}

std::shared_ptr<TrueTypeFont> FontLibrary::regular() {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    return library.regular;
}

std::shared_ptr<TrueTypeFont> FontLibrary::bold() {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    return library.bold;
}

void FontLibrary::Add(std::shared_ptr<TrueTypeFont> font) {
    if (!font) return;
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    // A font loaded again under the same key replaces the older one.
    for (auto& existing : library.fonts)
        if (existing->textureKey() == font->textureKey()) {
            // Replacing in place keeps one entry per key, which FindByTextureKey relies on when it
            // returns the first match. Holders of the old font keep it alive through their own
            // pointer.
            existing = std::move(font);
            return;
        }
    library.fonts.push_back(std::move(font));
}

std::shared_ptr<TrueTypeFont> FontLibrary::FindByTextureKey(std::string_view textureKey) {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    for (const auto& font : library.fonts)
        if (font->textureKey() == textureKey) return font;
    return nullptr;
}

std::vector<std::shared_ptr<TrueTypeFont>> FontLibrary::All() {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    return library.fonts;
}

void FontLibrary::SetPixelScale(float scale) {
    // All() returns a copy, so the mutex is not held while the fonts do their work.
    for (const auto& font : All()) font->SetPixelScale(scale);
}

// Sums the clear counters, so with an unchanged set of fonts any clear moves the total:
// generations 2 and 3 give 5, and clearing either atlas gives 6. Compare for inequality only; the
// sum does not tell which font was cleared.
uint64_t FontLibrary::AtlasGeneration() {
    uint64_t generation = 0;
    for (const auto& font : All()) generation += font->atlas().generation();
    return generation;
}

void FontLibrary::Clear() {
    {
        Library& library = TheLibrary();
        std::lock_guard lock(library.mutex);
        library.fonts.clear();
        library.regular = nullptr;
        library.bold = nullptr;
    }
    // Runs after the lock is released, so the library mutex and the default font's mutex are never
    // held together.
    Font::SetDefault(nullptr);
}

// Tests only the prefix, so it is also true for "font:FixedMetric", a key for which the library
// normally holds no font. Callers must still expect null from FindByTextureKey.
bool IsFontTextureKey(std::string_view textureKey) {
    return textureKey.starts_with("font:");
}

}  // namespace engine
