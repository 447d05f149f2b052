#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Localization;
class Text;
}  // namespace engine

// Keeps its object's text in the current language: the word is set when the object becomes
// active and again whenever the language changes.
class LocalizedText : public engine::Component {
public:
    std::string word;  // a word key of the language files
    bool upperCase = false;

    void OnEnable() override;
    void Refresh();

private:
    engine::WeakRef<engine::Text> text_;
    engine::Localization* subscribedTo_ = nullptr;
};

// Puts `word` on `text` now and after every language change.
LocalizedText& Localize(engine::Text& text, std::string word, bool upperCase = false);
