// In Japanese (a language with no Latin letters), what a player sees on home, race selection,
// the result screen, the race popups, the race display, the garage and the reward screens is
// Japanese: only names from the tables, the player's name, numbers and the place suffixes stay
// in Latin letters.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <tuple>

#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/top_bar_title.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/rewards/ui_events.h"
#include "game/frontend/screens/rewards/ui_flip_image.h"
#include "game/frontend/screens/rewards/ui_popup_free_gold.h"
#include "game/frontend/screens/rewards/ui_popup_spin.h"
#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_popup_level_up.h"
#include "game/frontend/screens/ui_popup_select_map.h"
#include "game/frontend/screens/ui_select_level.h"
#include "game/frontend/screens/ui_topbar.h"
#include "game/race/display/race_display_builder.h"
#include "game/race/display/ui_gameplay.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/font_library.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/menu_data_scene.h"

namespace {

using namespace frontend_testing;

bool HasLatinLetter(const std::string& text) {
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// The text a player reads: rich-text tags such as <color=...> left out.
std::string WithoutMarkup(const std::string& text) {
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

class ScreenTextsTest : public MenuDataScene {
protected:
    ScreenTextsTest()
        : localization_({[](std::string_view code) {
                             return engine::Resources::LoadText("localization/" +
                                                                std::string(code));
                         },
                         &prefs_}) {
        engine::Localization::SetInstance(&localization_);
        EXPECT_TRUE(localization_.SetLanguage("ja"));
        // Names that come from the tables and the record, not from the language files.
        for (const auto& mode : data_->levelDatas.listMode) {
            allowed_.insert(mode.name);
            for (const auto& level : mode.listLevel) allowed_.insert(level.name);
        }
        for (const auto& bike : data_->carDatas.listCar) allowed_.insert(bike.name);
        for (const char* suffix : {"ST", "ND", "RD", "TH"}) allowed_.insert(suffix);
        if (data_->_player->playerName) allowed_.insert(*data_->_player->playerName);
        // The language's own words, loan words ("OK", "XP") included.
        const auto japanese = engine::Resources::LoadJson("localization/ja");
        for (const auto& [id, text] : (*japanese)["words"].items()) {
            allowed_.insert(text.get<std::string>());
            allowed_.insert(ToUpperText(text.get<std::string>()));
        }
    }
    ~ScreenTextsTest() override { engine::Localization::SetInstance(nullptr); }

    // Every shown text under `root` in Japanese, or a name, number or suffix.
    void ExpectNoEnglishUnder(const engine::GameObject& root, const std::string& where) {
        for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
            const std::string shown = WithoutMarkup(text->text());
            if (!HasLatinLetter(shown) || allowed_.contains(shown)) continue;
            if (shown.size() == 2 && (shown[0] == 'x' || shown[0] == 'X') && std::isdigit(shown[1]))
                continue;  // x3
            if (shown.starts_with("Tolvane ") || shown.starts_with("RIDER ") ||
                shown.starts_with("BIKE ") || shown == "YOU" || shown.starts_with("RACE ") ||
                shown.starts_with("DAY ") || shown == "Full" || shown.ends_with("/7 RECEIVED"))
                continue;  // the player's generated name and the race's rows
            ADD_FAILURE() << where << ": \"" << shown << "\" in " << text->gameObject().name();
        }
    }

    engine::testing_support::TempFolder folder_;
    engine::Preferences prefs_{folder_ / "preferences.json"};
    engine::Localization localization_;
    std::set<std::string> allowed_;
};

TEST_F(ScreenTextsTest, HomeRaceSelectionResultPopupsAndTheRaceDisplayShowNoEnglish) {
    UIManager& ui = scene.manager();
    UIHome& home = *scene.ui.home.home;
    home.Init(&ui, &scene.screen(UIGameState::Garage), data_.get());
    ui.uiHome = &home;
    ui.SetUIActive(UIGameState::Home);
    scene.Run(1.0f);
    ExpectNoEnglishUnder(home.gameObject(), "home");
    ExpectNoEnglishUnder(scene.ui.topBar->gameObject(), "top bar");

    UISelectLevel& select = *scene.ui.home.selectLevel;
    select.Init(data_.get(), &ui);
    ui.SetUIActive(UIGameState::SelectLevel);
    scene.Run(1.0f);
    ExpectNoEnglishUnder(select.gameObject(), "mode list");
    select.popupSelectMode->OnClickSelect(&data_->levelDatas.listMode[0]);
    scene.Run(1.0f);
    ExpectNoEnglishUnder(select.gameObject(), "level list");

    UIComplete& complete = *scene.ui.complete;
    complete.Init(data_.get(), &router, &ui);
    std::vector<FakePlayerData> rows(6);
    for (int i = 0; i < 6; ++i) {
        rows[static_cast<size_t>(i)].name = i == 0 ? "YOU" : "rider " + std::to_string(i);
        rows[static_cast<size_t>(i)].carName = "bike " + std::to_string(i);
        rows[static_cast<size_t>(i)].order = i + 1;
        rows[static_cast<size_t>(i)].isPlayer = i == 0;
    }
    LevelData& level = data_->levelDatas.listMode[0].listLevel[0];
    ui.ShowComplete(&level, rows, 100, 0);
    scene.Run(3.6f);
    ExpectNoEnglishUnder(complete.gameObject(), "result list");
    complete.btnContinue->onClick.Invoke();
    scene.Run(2.5f);
    ExpectNoEnglishUnder(complete.gameObject(), "result rewards");

    const HomeUI& popups = scene.ui.home;
    popups.selectMap->Init(data_.get(), &ui);
    ui.ShowSelectMap({}, {});
    scene.Run(1.0f);
    ExpectNoEnglishUnder(popups.selectMap->gameObject(), "map choice");
    popups.levelUp->StartGame(data_.get());
    ui.ShowLevelUp({});
    scene.Run(1.0f);
    ExpectNoEnglishUnder(popups.levelUp->gameObject(), "level up");

    UIGameplay* display = nullptr;
    {
        engine::BuildScope scope;
        display = &RaceDisplayBuilder::Build();
    }
    scene.Run(0.1f);
    // Every caption of the display, shown or waiting for its moment.
    for (LocalizedText* word : display->GetComponentsInChildren<LocalizedText>(true)) {
        word->Refresh();
        EXPECT_FALSE(HasLatinLetter(word->GetComponent<engine::Text>()->text())) << word->word;
    }
    ExpectNoEnglishUnder(display->gameObject(), "race display");
}

// The garage, the shop and the customisation as built: headings, stat rows, the radar's
// corners and the free-gold and upgrade buttons speak the language too.
TEST_F(ScreenTextsTest, GarageShopAndCustomiseShowNoEnglish) {
    for (const auto& [state, where] :
         {std::pair{UIGameState::Garage, "garage"}, std::pair{UIGameState::Shop, "shop"},
          std::pair{UIGameState::Customize, "customise"}}) {
        scene.manager().SetUIActive(state);
        scene.Run(1.0f);
        // The "not enough money" card too, which a short balance opens.
        for (engine::Transform* child : scene.screen(state).transform().children())
            if (child->gameObject().name() == "PopupFail") child->gameObject().SetActive(true);
        ExpectNoEnglishUnder(scene.screen(state).gameObject(), where);
    }
}

// The events, the card game and the reward popups as built and shown. The texts the rules
// give in one language everywhere ("RACE 1", "DAY 1", "Full", "n/7 RECEIVED") are let through.
TEST_F(ScreenTextsTest, RewardScreensShowNoEnglish) {
    UIManager& ui = scene.manager();
    ui._dataManager = data_.get();
    RewardsUI& r = scene.ui.rewards;
    r.dailyReward->Init(data_.get(), &router, &ui);
    r.spin->InitGacha(data_.get(), &router, &ui);
    r.freeGold->Init(data_.get(), &ui);
    r.eventE->Init(data_.get(), &router, &ui);
    r.eventF->Init(data_.get(), &router, &ui);
    r.flipImage->Init(data_.get(), &ui);
    for (const auto& [state, where] : {std::pair{UIGameState::EventE, "weekend cup"},
                                       std::pair{UIGameState::EventF, "weekday cup"},
                                       std::pair{UIGameState::FlipImage, "cards"}}) {
        ui.SetUIActive(state);
        scene.Run(1.0f);
        ExpectNoEnglishUnder(scene.screen(state).gameObject(), where);
    }
    for (const auto& [show, popup, where] :
         {std::tuple{&UIManager::ShowDailyLogin, ui.popupDailyReward.get(), "calendar"},
          std::tuple{&UIManager::ShowFreeGold, ui.popupFreeGold.get(), "free chest"},
          std::tuple{&UIManager::ShowSpin, ui.popupSpin.get(), "lucky wheel"}}) {
        ASSERT_TRUE(popup) << where;
        (ui.*show)({});
        scene.Run(1.0f);
        ExpectNoEnglishUnder(popup->gameObject(), where);
        popup->Hide();
        scene.Run(0.5f);
    }
}

// Every word a screen asks for has a text of its own in each of the six languages.
TEST_F(ScreenTextsTest, EveryWordTheScreensAskForIsInEveryLanguage) {
    UIGameplay* display = nullptr;
    {
        engine::BuildScope scope;
        display = &RaceDisplayBuilder::Build();
    }
    std::set<std::string> words;
    for (const engine::GameObject* root :
         {&scene.ui.manager->transform().root().gameObject(), &display->gameObject()})
        for (const LocalizedText* word : root->GetComponentsInChildren<LocalizedText>(true))
            words.insert(word->word);
    EXPECT_GT(words.size(), 30u);
    for (const char* code : {"en", "es", "fr", "pt", "ja", "zh"}) {
        const auto file = engine::Resources::LoadJson(std::string("localization/") + code);
        ASSERT_TRUE(file) << code;
        for (const std::string& word : words)
            EXPECT_TRUE((*file)["words"].contains(word)) << code << " has no \"" << word << "\"";
    }
}

// In each of the six languages every localised text of these screens stays inside its own
// rectangle, shrunk where the text may shrink.
TEST_F(ScreenTextsTest, EveryLocalisedTextFitsItsPlaceInEveryLanguage) {
    engine::FontLibrary::LoadDefaultFonts();
    UIGameplay* display = nullptr;
    {
        engine::BuildScope scope;
        display = &RaceDisplayBuilder::Build();
    }
    scene.Run(0.1f);
    std::vector<LocalizedText*> words;
    for (engine::GameObject* root :
         {&scene.ui.manager->transform().root().gameObject(), &display->gameObject()})
        for (LocalizedText* word : root->GetComponentsInChildren<LocalizedText>(true))
            words.push_back(word);
    for (const char* code : {"en", "es", "fr", "pt", "ja", "zh"}) {
        ASSERT_TRUE(localization_.SetLanguage(code));
        for (LocalizedText* word : words) {
            word->Refresh();
            const engine::Text& text = *word->GetComponent<engine::Text>();
            const engine::Rect rect = text.rectTransform().rect();
            if (rect.width <= 0.0f) continue;  // sized by a layout at show time
            for (const engine::PlacedGlyph& glyph : text.Layout().glyphs)
                EXPECT_TRUE(glyph.quad.xMin() >= rect.xMin() - 1.0f &&
                            glyph.quad.xMax() <= rect.xMax() + 1.0f &&
                            glyph.quad.yMin() >= rect.yMin() - 4.0f &&
                            glyph.quad.yMax() <= rect.yMax() + 4.0f)
                    << code << " \"" << text.text() << "\" (" << word->word << ") leaves its "
                    << rect.width << " wide place";
        }
    }
    engine::FontLibrary::Clear();
}

}  // namespace
