#pragma once

// Pure rules of the horizontal pager, in content units.
namespace PagerRules {

// The page a content offset `contentX` shows: the content moved left by 2.7 pages is page 3,
// by 2.3 pages page 2. A page width of 0 or less gives page 0.
int PageAt(float contentX, float pageWidth);
// The normalised horizontal scroll position of `page`: 0 for page 0, else
// scrollPerPage x page / contentWidth (0 for a content without width).
float ScrollPositionOf(int page, float scrollPerPage, float contentWidth);
// `page` kept within 0..maxIndex (maxIndex below 0 counts as 0).
int ClampPage(int page, int maxIndex);

}  // namespace PagerRules
