/*
 * Backs three settings choosers: control scheme, graphics quality and language. For the first two,
 * an item's button calls its manager, which stores the choice and redraws the items by comparing
 * each with the current value. The control scheme is kept in the player's data and quality in the
 * preferences and engine settings, while language goes through the localisation service. The
 * language chooser steps through a numbered list, and its saveStatus flag separates a player's
 * choice from the chooser merely catching up with the current language.
 */
#include "game/frontend/screens/settings_choosers.h"

#include <algorithm>

#include "game/app/data/data_manager.h"
#include "game/app/shared/content_fields.h"
#include "game/frontend/kit/button_binding.h"
#include "platform/core/log.h"
#include "platform/localization/localization.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Exactly one of the two looks is on when both exist; either may be missing.
void ShowLook(engine::GameObject* selected, engine::GameObject* normal, bool chosen) {
    if (selected) selected->SetActive(chosen);
    if (normal) normal->SetActive(!chosen);
}

}  // namespace

// --- Control scheme ---

void ControlItem::Awake() {
    BindButton(m_button.get(), [this] {
        if (controlManager) controlManager->SetControlType(type);
    });
}

ControlType ControlManager::currentControlType() const {
    const DataManager* data = DataManager::Instance;
    // Without loaded player data the buttons scheme is reported, so callers have a usable value at
    // any time.
    return data && data->_player ? data->_player->controlType : ControlType::Button;
}

void ControlManager::SetControlType(ControlType type) {
    DataManager* data = DataManager::Instance;
    // Choosing the scheme already in force ends here, without a save or redraw.
    if (!data || !data->_player || type == currentControlType()) return;
    data->_player->controlType = type;
    // Saved at once, like every other setting, so a run that ends badly keeps the choice.
    data->Save(false);
    Refresh();
}

void ControlManager::Refresh() {
    const ControlType current = currentControlType();
    for (const auto& item : controlBtnList)
        if (item) ShowLook(item->selected.get(), item->normal.get(), item->type == current);
}

// --- Graphics quality ---

void QualityItem::Awake() {
    BindButton(m_button.get(), [this] {
        if (qualityManager) QualityManager::SetQuality(quality);
    });
}

std::string QualityManager::TAG() {
    return instance() ? "[QualityManager] " : "";
}

int QualityManager::QualityInt() {
    // Keeps the level within the three that exist, 0 to 2, whatever number was cast into Quality.
    return std::clamp(static_cast<int>(quality_), 0, 2);
}

// Thresholds are multiples of sizeRam, the megabytes counted as one unit. With 1024, a phone needs
// more than 3072 for Medium, so exactly 3072 is Low. Elsewhere the limits are inclusive and both
// memories must pass: 4096 with 512 of graphics memory is High, 4096 with 256 is Medium, and 4096
// with 128 is Low.
Quality QualityManager::QualityForMemory(int64_t systemMegabytes, int64_t graphicsMegabytes,
                                         bool phone, float sizeRam) {
    const auto system = static_cast<float>(systemMegabytes);
    if (phone) {
        if (system > 6.0f * sizeRam) return Quality::High;
        if (system > 3.0f * sizeRam) return Quality::Medium;
        return Quality::Low;
    }
    if (system >= 4.0f * sizeRam && graphicsMegabytes >= 512) return Quality::High;
    if (system >= 2.0f * sizeRam && graphicsMegabytes >= 256) return Quality::Medium;
    return Quality::Low;
}

void QualityManager::Awake() {
    instance_ = this;
}

void QualityManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying an older one does not remove
    // a newer one that has taken its place.
    if (instance_.get() == this) instance_.reset();
}

void QualityManager::Start() {
    engine::Log::Info(TAG() + "ResolutionScalingFixedDPIFactor Default: 1 antiAliasing 0");
    const int stored = engine::PlayerPrefs::GetInt("GraphicManager", -1);
    // The default of -1 means that no choice is stored, and then the level is picked from the
    // memory sizes. A stored number above 2 is lowered to 2.
    if (stored < 0)
        AutoCheckQuality();
    else
        SetQuality(static_cast<Quality>(std::min(stored, 2)));
    Refresh();  // also when the level was already in force
}

void QualityManager::AutoCheckQuality() {
    // The false argument selects the thresholds for devices other than phones.
    SetQuality(QualityForMemory(engine::QualitySettings::SystemMemoryMegabytes(),
                                engine::QualitySettings::GraphicsMemoryMegabytes(), false,
                                sizeRam));
}

void QualityManager::SetQuality(Quality value) {
    // An unchanged value returns before anything is applied, stored or announced.
    if (value == quality_) return;
    // Assigned first because Refresh and QualityInt both read quality_. Listeners are called last,
    // when the engine level and the stored preference already match the new value.
    quality_ = value;
    if (QualityManager* manager = instance()) manager->Refresh();
    engine::Log::Info(TAG() + "ResolutionScalingFixedDPIFactor: 1 antiAliasing 0");
    const int level = QualityInt();
    engine::QualitySettings::SetQualityLevel(level, true);
    engine::PlayerPrefs::SetInt("GraphicManager", level);
    engine::PlayerPrefs::Save();
    OnQualityChanged.Invoke(value);
}

void QualityManager::Refresh() {
    for (const auto& item : qualityBtnList)
        if (item) ShowLook(item->selected.get(), item->normal.get(), item->quality == quality_);
}

// --- Language ---

LanguageData LanguageData::Load() {
    // Used only to name the file in error reports; LoadJson below takes the path without its
    // extension.
    constexpr const char* kFile = "tables/languages.json";
    LanguageData data;
    std::vector<std::string> errors;
    ContentErrors context{kFile, errors};
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson("tables/languages");
    const nlohmann::json* list = nullptr;
    if (!json || !json->is_object()) {
        context.Fail("(file)", "missing, or not an object with a list of languages");
    } else {
        ContentFields root(&*json, "", context);
        list = root.Array("listLanguage");
        if (!list) context.Fail("listLanguage", "expected a list of languages");
    }
    // A null list skips the loop, so a bad file still reaches the error report and yields an empty
    // table.
    for (size_t i = 0; list && i < list->size(); ++i) {
        const std::string path = "listLanguage[" + std::to_string(i) + "]";
        const nlohmann::json& entry = (*list)[i];
        if (!entry.is_object()) {
            context.Fail(path, "expected an object");
            continue;
        }
        LanguageModel model;
        ContentFields fields(&entry, path, context);
        fields.String("language", model.language);
        fields.Int("ID", model.ID);
        // The language code serves as the starting name, and the read of "name" that follows can
        // replace it, so the order matters.
        model.name = model.language;
        fields.String("name", model.name);
        fields.String("thumb", model.thumb);
        // An entry without a code could not be matched or set as a language, so it is reported and
        // left out while the rest still load.
        if (model.language.empty())
            context.Fail(path + ".language", "expected the localisation code");
        else
            data.listLanguage.push_back(std::move(model));
    }
    ReportContentErrors("[LanguageManager]", errors);
    return data;
}

void LanguageManager::Awake() {
    instance_ = this;
    isReady = false;
    if (btnNext) btnNext->onClick.AddListener([this] { Next(); });
    if (btnPrev) btnPrev->onClick.AddListener([this] { Prev(); });
    languages.clear();
    // Keys run from 0 without gaps, which Next, Prev and ChangeBtn rely on when they treat the
    // size as the index limit.
    for (size_t i = 0; i < languageData.listLanguage.size(); ++i)
        languages[static_cast<int>(i)] = languageData.listLanguage[i];
    isReady = true;
}

void LanguageManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void LanguageManager::OnEnable() {
    // Cleared before the sync so that moving to the current language only updates the display and
    // does not set the language again.
    saveStatus = false;
    if (isReady) AutoCheckLanguage();
}

void LanguageManager::AutoCheckLanguage() {
    const std::string& current = engine::Localization::Instance().CurrentLanguage();
    // Falls back to the first entry when the current language is not in the list.
    int index = 0;
    for (const auto& [key, model] : languages) {
        if (model.language == current) {
            index = key;
            break;
        }
    }
    SetCurrentIndex(index);
}

void LanguageManager::SetCurrentIndex(int index) {
    if (index == _currentIndex) return;
    _currentIndex = index;
    ChangeBtn(index);
    // The label and buttons are already updated here; the language itself is set only after Next
    // or Prev has raised saveStatus.
    if (!saveStatus || !languages.contains(index)) return;
    // Setting the language refreshes every localised text through its change event.
    engine::Localization::Instance().SetLanguage(languages[index].language);
}

void LanguageManager::Next() {
    if (languages.empty()) return;
    // Stops at the last entry: with 3 languages, index 2 stays 2, and SetCurrentIndex then sees no
    // change.
    const int index = std::min(_currentIndex + 1, static_cast<int>(languages.size()) - 1);
    ChangeBtn(index);
    // Has to be raised before SetCurrentIndex, which otherwise returns without setting the
    // language.
    saveStatus = true;
    SetCurrentIndex(index);
}

void LanguageManager::Prev() {
    if (languages.empty()) return;
    const int index = std::max(_currentIndex - 1, 0);
    ChangeBtn(index);
    saveStatus = true;
    SetCurrentIndex(index);
}

void LanguageManager::SetButton(engine::Button* button, engine::Image* image, bool enabled) {
    if (button) button->SetInteractable(enabled);
    if (image) {
        // Only the opacity changes, to half when disabled, so the image keeps its own tint.
        engine::Color color = image->color();
        color.a = enabled ? 1.0f : 0.5f;
        image->SetColor(color);
    }
}

void LanguageManager::ChangeBtn(int index) {
    const int count = static_cast<int>(languages.size());
    if (index < 0 || index >= count) return;
    if (status) status->SetText(languages[index].name);
    // Of 3 languages, index 0 allows only next, index 1 allows both and index 2 allows only
    // previous.
    if (index < count - 1) {
        SetButton(btnNext.get(), imageNext.get(), true);
        SetButton(btnPrev.get(), imagePrev.get(), index > 0);
    } else {
        SetButton(btnNext.get(), imageNext.get(), false);
        SetButton(btnPrev.get(), imagePrev.get(), true);
    }
}
