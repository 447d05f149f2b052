/*
 * Converts between a pager's content offset, page index and scroll position, keeping no state.
 */
#include "game/frontend/kit/pager_rules.h"

#include <algorithm>
#include <cmath>

namespace PagerRules {

int PageAt(float contentX, float pageWidth) {
    // The negated test also turns away a NaN width, which `pageWidth <= 0` would let through.
    if (!(pageWidth > 0.0f)) return 0;
    const float k = contentX / pageWidth;
    const float whole = std::trunc(k);
    int page = -static_cast<int>(whole);
    // The truncated page moves on only past the half: -810 over 300 gives k = -2.7, so 2 becomes
    // 3, while -750 (k = -2.5) stays on 2.
    if (std::fabs(k) - std::fabs(whole) > 0.5f) page += 1;
    return page;
}

float ScrollPositionOf(int page, float scrollPerPage, float contentWidth) {
    if (page == 0 || !(contentWidth > 0.0f)) return 0.0f;
    return scrollPerPage * static_cast<float>(page) / contentWidth;
}

int ClampPage(int page, int maxIndex) {
    return std::clamp(page, 0, std::max(maxIndex, 0));
}

}  // namespace PagerRules
