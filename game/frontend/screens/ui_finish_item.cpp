/*
 * Writes one racer's result into a row, coloured by whether the racer is the player, and keeps
 * that flag in isPlayer, which UIFinish searches for when it scrolls.
 */
#include "game/frontend/screens/ui_finish_item.h"

#include "game/app/shared/helpers.h"
#include "game/frontend/kit/top_bar_title.h"
#include "platform/core/format.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void UIFinishItem::FillData(bool _isOnEvent, const FakePlayerData* data) {
    if (!data) return;
    isPlayer = data->isPlayer;
    if (playerBG) playerBG->gameObject().SetActive(isPlayer);
    const engine::Color& color = isPlayer ? playerTextColor : aiTextColor;
    for (engine::Text* text : {_name.get(), carName.get(), time.get(), rank.get()})
        if (text) text->SetColor(color);
    if (_name) _name->SetText(ToUpperText(data->name));
    if (carName) carName->SetText(ToUpperText(data->carName));
    // A mile is taken as 1609 units of distance, so 3218 becomes 2; a normal race shows the
    // formatted time instead.
    if (time)
        time->SetText(_isOnEvent ? engine::ToString(data->distance / 1609.0f)
                                 : Helpers::FormatSeconds(data->time));
}

void UIFinishItem::SetActiveUI(bool active) {
    gameObject().SetActive(active);
}
