/*
 * Translates between word ids, their text names and the words shown to the player. One table
 * drives both directions: WordIdName looks up a name by id, ParseWordId finds an id from a name or
 * a number, and LocalizedWord uses the name as the key into the current localization.
 */
#include "game/frontend/kit/word_ids.h"

#include <charconv>

#include "game/app/shared/helpers.h"
#include "platform/localization/localization.h"

namespace {

struct WordEntry {
    WordIDs id;
    std::string_view name;
};

// An id without a row here has no name and cannot be parsed, not even from its number, so a new id
// needs a row as well as its enumerator. The name doubles as the localization key, so changing its
// spelling also changes which text is looked up. Lookups scan from the top and the first match
// wins.
constexpr WordEntry kWords[] = {
    {WordIDs::garage, "garage"},
    {WordIDs::upgrade, "upgrade"},
    {WordIDs::customize, "customize"},
    {WordIDs::shop, "shop"},
    {WordIDs::race, "race"},
    {WordIDs::controller, "controller"},
    {WordIDs::language, "language"},
    {WordIDs::autoclose, "autoclose"},
    {WordIDs::welcome, "welcome"},
    {WordIDs::tellage, "tellage"},
    {WordIDs::setting, "setting"},
    {WordIDs::selectlevel, "selectlevel"},
    {WordIDs::pause, "pause"},
    {WordIDs::flipimage, "flipimage"},
    {WordIDs::buyfail, "buyfail"},
    {WordIDs::home, "home"},
    {WordIDs::claim, "claim"},
    {WordIDs::equip, "equip"},
    {WordIDs::equipped, "equipped"},
    {WordIDs::owned, "owned"},
    {WordIDs::unequip, "unequip"},
    {WordIDs::buy, "buy"},
    {WordIDs::enoughmoney, "enoughmoney"},
    {WordIDs::color, "color"},
    {WordIDs::wheel, "wheel"},
    {WordIDs::helmet, "helmet"},
    {WordIDs::clothes, "clothes"},
    {WordIDs::speed, "speed"},
    {WordIDs::accel, "accel"},
    {WordIDs::brake, "brake"},
    {WordIDs::handling, "handling"},
    {WordIDs::graphic, "graphic"},
    {WordIDs::low, "low"},
    {WordIDs::medium, "medium"},
    {WordIDs::high, "high"},
    {WordIDs::sound, "sound"},
    {WordIDs::music, "music"},
    {WordIDs::spin, "spin"},
    {WordIDs::freespin, "freespin"},
    {WordIDs::gold, "gold"},
    {WordIDs::cash, "cash"},
    {WordIDs::rate, "rate"},
    {WordIDs::tiptrick, "tiptrick"},
    {WordIDs::tip1, "tip1"},
    {WordIDs::tip2, "tip2"},
    {WordIDs::tip3, "tip3"},
    {WordIDs::tip4, "tip4"},
    {WordIDs::loading, "loading"},
    {WordIDs::getcoin, "getcoin"},
    {WordIDs::toastclaimmoto, "toastclaimmoto"},
    {WordIDs::toastwaitevent, "toastwaitevent"},
    {WordIDs::toastunlockmode, "toastunlockmode"},
    {WordIDs::toastunlockallmode, "toastunlockallmode"},
    {WordIDs::toastnotcomplete, "toastnotcomplete"},
    {WordIDs::toastnotrecived, "toastnotrecived"},
    {WordIDs::toastcompletetrack, "toastcompletetrack"},
    {WordIDs::toastcompletemode, "toastcompletemode"},
    {WordIDs::racetime, "racetime"},
    {WordIDs::off, "off"},
    {WordIDs::on, "on"},
    {WordIDs::slowdown, "slowdown"},
    {WordIDs::finish, "finish"},
    {WordIDs::racingpoint, "racingpoint"},
    {WordIDs::levelreward, "levelreward"},
    {WordIDs::totalgoal, "totalgoal"},
    {WordIDs::xpreceived, "xpreceived"},
    {WordIDs::next, "next"},
    {WordIDs::replay, "replay"},
    {WordIDs::player, "player"},
    {WordIDs::motoname, "motoname"},
    {WordIDs::times, "times"},
    {WordIDs::miles, "miles"},
    {WordIDs::leveltext, "leveltext"},
    {WordIDs::restart, "restart"},
    {WordIDs::quit, "quit"},
    {WordIDs::continuegame, "continuegame"},
    {WordIDs::mototext, "mototext"},
    {WordIDs::events, "events"},
    {WordIDs::upgradenow, "upgradenow"},
    {WordIDs::upgradesuggest, "upgradesuggest"},
    {WordIDs::playturn, "playturn"},
    {WordIDs::moreturn, "moreturn"},
    {WordIDs::notenoughmoney, "notenoughmoney"},
    {WordIDs::fullticket, "fullticket"},
};

}  // namespace

// The returned view points at a string literal in the table, so it stays valid for the whole run.
std::string_view WordIdName(WordIDs id) {
    for (const WordEntry& entry : kWords)
        if (entry.id == id) return entry.name;
    // An id with no row gives an empty view, which LocalizedWord then passes on as its key.
    return {};
}

// Names are tried first, ignoring case, and then the text is read as a decimal number.
std::optional<WordIDs> ParseWordId(std::string_view text) {
    for (const WordEntry& entry : kWords)
        if (Helpers::EqualsIgnoreCase(entry.name, text)) return entry.id;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12x" stops at the x and is refused, as is a value too
    // large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // A number counts only if a row has that id; a plain cast would let through values that name
    // no word.
    for (const WordEntry& entry : kWords)
        if (static_cast<int>(entry.id) == number) return entry.id;
    return std::nullopt;
}

std::string LocalizedWord(WordIDs id) {
    return engine::Localization::Instance().Text(WordIdName(id));
}
