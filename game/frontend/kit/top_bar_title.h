#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/frontend/kit/word_ids.h"

// What the top bar's title shows for the title a screen passes: a title naming a word id
// (case-insensitive, or its number) shows that word in upper case; any other title shows as
// passed; an empty title leaves the text as it is (nullopt).
std::optional<std::string> TopBarTitleText(std::string_view title,
                                           const std::function<std::string(WordIDs)>& localize);

// Upper case of UTF-8 text: ASCII, Latin-1 and Latin Extended-A letters; the rest unchanged.
std::string ToUpperText(std::string_view text);
