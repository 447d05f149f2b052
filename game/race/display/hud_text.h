#pragma once

#include "platform/ui/text.h"

// A text with a dark outline and drop shadow, so it reads over sky and road alike.
class HudText : public engine::Text {
public:
    float outline = 1.6f;
    engine::Vector2 shadowOffset{2.5f, -3.0f};
    engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.75f};

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};
