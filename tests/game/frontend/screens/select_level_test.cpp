/*
 * Drives the mode list and the level list of the level selection screen through their click
 * handlers, then checks what changed in the cells, the shared game data, the router and the store.
 * The fixture opens the screen over data_ and runs it for a second, so the tests start from a
 * settled screen. Mode() gives references into that same data, which lets a test change ownership
 * or level counts before it clicks. Checks made straight after a click cover immediate effects,
 * while those after scene.Run cover what needs frames to finish.
 */
#include <gtest/gtest.h>

#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/screens/ui_home.h"
#include "game/frontend/screens/ui_select_level.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/game/frontend/screens/menu_data_scene.h"

using namespace frontend_testing;

namespace {

class SelectLevelTest : public MenuDataScene {
protected:
    SelectLevelTest() : select(*scene.ui.home.selectLevel) {
        select.Init(data_.get(), &scene.manager());
        scene.manager().SetUIActive(UIGameState::SelectLevel);
        scene.Run(1.0f);
    }

    ModeLevelData& Mode(int index) {
        return data_->levelDatas.listMode[static_cast<size_t>(index)];
    }
    popSelectLevel& levels() { return *select.popupSelectLevel; }
    // The level cells under the list's content, alive and not on their way out.
    int CellsShown() {
        int shown = 0;
        engine::Transform& content = *levels().Content;
        // Inactive children are skipped because a removed cell can still be a child of the content
        // until a later frame.
        for (int i = 0; i < content.childCount(); ++i)
            if (content.GetChild(i)->gameObject().activeSelf()) ++shown;
        return shown;
    }

    UISelectLevel& select;
};

TEST_F(SelectLevelTest, ChoosingModesRebuildsTheListWithoutLeftoverCells) {
    Mode(1).isOwner = true;
    // Done before any click because the list is built from this data; six differs from the ten
    // levels of mode 0, so cells left from the earlier list would show in the count.
    Mode(1).listLevel.resize(6);
    popSelectMode& modes = *select.popupSelectMode;
    ASSERT_EQ(modes.listBtnSelectMode.size(), 4u);
    // Twice in one frame, then another mode: only the last list stays.
    modes.OnClickSelect(&Mode(0));
    modes.OnClickSelect(&Mode(0));
    // No frame has run since the two clicks, so this counts active cells: 10 means the second
    // build replaced the first, where 20 would mean both lists are showing.
    EXPECT_EQ(CellsShown(), 10);
    modes.OnClickSelect(&Mode(1));
    scene.Run(0.1f);
    // After a frame the raw child count must match too, so the old cells are gone and not merely
    // hidden.
    EXPECT_EQ(levels().Content->childCount(), 6);
    EXPECT_EQ(levels().listBtnSelectLevel.size(), 6u);
    EXPECT_EQ(data_->currentModeType, MODETYPE::Normal);
    EXPECT_TRUE(levels().gameObject().activeSelf());
    scene.Run(0.5f);
    EXPECT_FALSE(modes.gameObject().activeSelf()) << "one panel at a time";
}

TEST_F(SelectLevelTest, AClosedModeOrLevelOnlyToasts) {
    engine::LogCapture log;
    select.popupSelectMode->OnClickSelect(&Mode(2));
    EXPECT_EQ(data_->currentModeType, MODETYPE::Easy);
    EXPECT_TRUE(scene.ui.toast->isShow);

    select.OnSelectLevel();
    LevelData& closed = Mode(0).listLevel[5];
    ASSERT_FALSE(closed.isOwner);
    levels().OnClickSelect(&closed);
    EXPECT_TRUE(router.races.empty());
    // The index counts from one: listLevel[5] would have made it 6, so 1 shows that the click
    // changed nothing.
    EXPECT_EQ(Mode(0).currentLevelIndex, 1);
}

TEST_F(SelectLevelTest, AnOpenLevelBecomesCurrentStartsTheRaceAndSaves) {
    // Opened before the list is shown, because the cell to scroll to is chosen from the levels
    // owned at that moment.
    Mode(0).listLevel[2].isOwner = true;
    select.OnSelectLevel();
    EXPECT_EQ(levels().lastLevel.get(), levels().listBtnSelectLevel[2].get())
        << "scrolls to the last open level";
    // Counted just before the click, so saves made during setup don't matter and exactly one new
    // write is expected.
    const int writes = store_.playerWrites;
    levels().OnClickSelect(&Mode(0).listLevel[2]);
    ASSERT_EQ(router.races.size(), 1u);
    EXPECT_EQ(router.races[0], EventsType::None);
    EXPECT_EQ(Mode(0).currentLevelIndex, 3);
    EXPECT_EQ(store_.playerWrites, writes + 1);
}

TEST_F(SelectLevelTest, TheModeHighlightFindsTheCurrentModeOrDoesNothing) {
    auto scaleOf = [this](size_t cell) {
        return select.popupSelectMode->listBtnSelectMode[cell]->transform().localScale().x;
    };
    data_->currentModeType = MODETYPE::Normal;
    select.PlayAnimMode();
    scene.Run(0.3f);
    EXPECT_NE(scaleOf(1), 1.0f);
    EXPECT_EQ(scaleOf(0), 1.0f);
    // Gives the first highlight time to end and its cell to return to scale 1; otherwise the final
    // loop could see the old animation instead of the effect of the second call.
    scene.Run(3.0f);
    data_->currentModeType = static_cast<MODETYPE>(7);  // no such mode
    select.PlayAnimMode();
    scene.Run(0.3f);
    for (size_t cell = 0; cell < 4; ++cell) EXPECT_FLOAT_EQ(scaleOf(cell), 1.0f) << cell;
}

TEST_F(SelectLevelTest, HomeShowsAGeneratedNameAndHidesEventsThatDoNotRun) {
    UIHome& home = *scene.ui.home.home;
    home.Init(&scene.manager(), &scene.screen(UIGameState::Garage), data_.get());
    engine::Random random(11);
    home.random = &random;
    // With no name in the record the home screen has to generate one, which must then be both
    // shown and stored.
    data_->_player->playerName.reset();
    data_->_player->playerLevel = 4;
    data_->eventELevelDatas.statusEvent = EventStatus::Happenning;
    data_->eventFLevelDatas.statusEvent = EventStatus::Ended;
    scene.manager().uiHome = &home;
    scene.manager().SetUIActive(UIGameState::Home);
    scene.Run(1.0f);
    const std::string name = home.txtPlayerName->text();
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // name is left open.
    EXPECT_EQ(name.rfind("Tolvane ", 0), 0u) << name;
    EXPECT_EQ(data_->_player->playerName.value_or(""), name) << "kept in the record";
    EXPECT_EQ(home.txtPlayerLevel->text(), "4");
    EXPECT_TRUE(home.btnEventE->gameObject().activeSelf());
    EXPECT_FALSE(home.btnEventF->gameObject().activeSelf());
}

}  // namespace
