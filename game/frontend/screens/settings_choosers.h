#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/app/data/enums.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ControlManager;
class QualityManager;

// One control scheme's button on the settings screen.
class ControlItem : public engine::Component {
public:
    ControlType type = ControlType::Button;
    engine::WeakRef<engine::GameObject> selected, normal;
    engine::WeakRef<engine::Button> m_button;
    engine::WeakRef<ControlManager> controlManager;

    void Awake() override;
};

// The control-scheme chooser; the scheme lives in the player record.
class ControlManager : public engine::Component {
public:
    std::vector<engine::WeakRef<ControlItem>> controlBtnList;

    void OnEnable() override { Refresh(); }
    void SetControlType(ControlType type);

private:
    ControlType currentControlType() const;
    void Refresh();
};

enum class Quality : int32_t { Unknown = -1, Low = 0, Medium = 1, High = 2 };

class QualityItem : public engine::Component {
public:
    Quality quality = Quality::Low;
    engine::WeakRef<engine::GameObject> selected, normal;
    engine::WeakRef<engine::Button> m_button;
    engine::WeakRef<QualityManager> qualityManager;

    void Awake() override;
};

// The graphics-quality chooser: applies the stored or automatically chosen quality when it is
// created and keeps it in the preference "GraphicManager".
class QualityManager : public engine::Component {
public:
    std::vector<engine::WeakRef<QualityItem>> qualityBtnList;
    float sizeRam = 1024.0f;

    static QualityManager* instance() { return instance_.get(); }
    static Quality quality() { return quality_; }
    static void SetQuality(Quality value);
    static int QualityInt();
    static std::string TAG();
    static inline engine::Event<Quality> OnQualityChanged;

    // The level from the machine's memory in MB: the phone rule, or the one of every other
    // platform with its graphics memory.
    static Quality QualityForMemory(int64_t systemMegabytes, int64_t graphicsMegabytes, bool phone,
                                    float sizeRam);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AutoCheckQuality();
    void Refresh();

private:
    static inline Quality quality_ = Quality::Unknown;
    static inline engine::WeakRef<QualityManager> instance_;
};

struct LanguageModel {
    std::string language;  // the localisation code
    int ID = 0;
    std::string name;
    std::string thumb;
};

// The languages the game ships, in the order the chooser steps through them
// ("tables/languages.json").
struct LanguageData {
    std::vector<LanguageModel> listLanguage;
    static LanguageData Load();
};

// The language chooser: steps through the table with two buttons; only the player's steps
// change the language.
class LanguageManager : public engine::Component {
public:
    engine::WeakRef<engine::Text> status;
    engine::WeakRef<engine::Button> btnNext, btnPrev;
    engine::WeakRef<engine::Image> imageNext, imagePrev;
    LanguageData languageData;
    std::map<int, LanguageModel> languages;
    bool saveStatus = false;
    bool isReady = false;

    static LanguageManager* instance() { return instance_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Next();
    void Prev();
    void AutoCheckLanguage();
    void ChangeBtn(int index);
    int currentIndex() const { return _currentIndex; }

private:
    void SetCurrentIndex(int index);
    static void SetButton(engine::Button* button, engine::Image* image, bool enabled);

    int _currentIndex = -1;
    static inline engine::WeakRef<LanguageManager> instance_;
};
