/*
 * Rebuilds the card-flip prizes from the picture list; without pictures the existing prizes stay.
 */
#include "game/app/data/flip_image_data.h"

void FlipImageDatas::ForceData() {
    if (listSprite.empty()) return;
    listFlipImageData.clear();
    for (size_t i = 0; i < listSprite.size(); ++i)
        listFlipImageData.emplace_back(static_cast<FlipDataType>(i), listSprite[i]);
}
