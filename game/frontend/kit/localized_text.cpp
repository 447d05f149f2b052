/*
 * Writes the translation of a word key into the Text on the same object, on enable and on each
 * language change while active. Localize finds or adds the component, sets its fields and
 * refreshes at once.
 */
#include "game/frontend/kit/localized_text.h"

#include "game/frontend/kit/top_bar_title.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

void LocalizedText::OnEnable() {
    // The subscription ends with this component; a replaced language service gets a new one.
    engine::Localization& texts = engine::Localization::Instance();
    // OnEnable can run many times; this check avoids a further subscription to the same service.
    if (subscribedTo_ != &texts) {
        subscribedTo_ = &texts;
        texts.languageChanged.Subscribe(*this, [this](const std::string&) {
            // An inactive object can skip the change, because OnEnable refreshes it when it
            // returns.
            if (gameObject().activeInHierarchy()) Refresh();
        });
    }
    Refresh();
}

void LocalizedText::Refresh() {
    if (!text_) text_ = GetComponent<engine::Text>();
    // An empty word leaves the present text alone, for instance if OnEnable runs before Localize
    // has assigned the word.
    if (!text_ || word.empty()) return;
    const std::string text = engine::Localization::Instance().Text(word);
    text_->SetText(upperCase ? ToUpperText(text) : text);
}

LocalizedText& Localize(engine::Text& text, std::string word, bool upperCase) {
    LocalizedText* localized = text.gameObject().GetComponent<LocalizedText>();
    if (!localized) localized = &text.gameObject().AddComponent<LocalizedText>();
    localized->word = std::move(word);
    localized->upperCase = upperCase;
    localized->Refresh();
    return *localized;
}
