#include "game/frontend/kit/top_bar_title.h"

#include "platform/ui/utf8.h"

std::optional<std::string> TopBarTitleText(std::string_view title,
                                           const std::function<std::string(WordIDs)>& localize) {
    if (title.empty()) return std::nullopt;
    const std::optional<WordIDs> id = ParseWordId(title);
    if (!id || !localize) return std::string(title);
    return ToUpperText(localize(*id));
}

namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // Latin-1: à..þ except ÷; ÿ goes to Latin Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs upper/lower by even/odd code, with two runs offset by one.
    if (c >= 0x100 && c <= 0x137 && (c % 2) == 1) return c - 1;
    if (c >= 0x139 && c <= 0x148 && (c % 2) == 0) return c - 1;
    if (c >= 0x14A && c <= 0x177 && (c % 2) == 1) return c - 1;
    if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
    return c;
}

}  // namespace

std::string ToUpperText(std::string_view text) {
    std::u32string codes = engine::DecodeUtf8(text);
    for (char32_t& c : codes) c = UpperOf(c);
    return engine::EncodeUtf8(codes);
}
