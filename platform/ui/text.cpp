/*
 * Turns a label's string and settings into glyph quads and size wishes. Layout, both preferred
 * sizes and the mesh go through EffectiveSettings, so drawing and measuring agree on font and
 * colour. The setters store a value and then call Changed to tell the canvas; no finished layout
 * is stored in the label.
 */
#include "platform/ui/text.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// The setters put neither font nor colour into settings_; both are filled into a copy on each
// call. The font goes in as a raw pointer, so the result must not be used after font_ lets go of
// it.
TextSettings Text::EffectiveSettings() const {
    TextSettings settings = settings_;
    settings.font = font_.get();
    settings.color = color();
    return settings;
}

TextLayout Text::Layout() const {
    return LayoutText(text_, EffectiveSettings(), rectTransform().rect());
}

// Must name the atlas of the font the layout used, or the glyphs' uv would point into another
// texture; hence the same fallback to the default font.
std::string Text::textureKey() const {
    return font_ ? font_->textureKey() : Font::Default()->textureKey();
}

float Text::preferredWidth() const {
    return PreferredTextWidth(text_, EffectiveSettings());
}

// Wraps to the rectangle's present width, so the width has to be settled before the height is
// asked for.
float Text::preferredHeight() const {
    return PreferredTextHeight(text_, EffectiveSettings(), rectTransform().rect().width);
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    for (const PlacedGlyph& g : Layout().glyphs) {
        const Rect& p = g.quad;
        const Rect& t = g.uv;
        // Corner order is what AddUIVertexQuad expects, and the uv corners run the same way round.
        const UIVertex quad[4] = {
            {Vector3(p.xMin(), p.yMin(), 0.0f), g.color, Vector2(t.xMin(), t.yMin())},
            {Vector3(p.xMin(), p.yMax(), 0.0f), g.color, Vector2(t.xMin(), t.yMax())},
            {Vector3(p.xMax(), p.yMax(), 0.0f), g.color, Vector2(t.xMax(), t.yMax())},
            {Vector3(p.xMax(), p.yMin(), 0.0f), g.color, Vector2(t.xMax(), t.yMin())},
        };
        vh.AddUIVertexQuad(quad);
    }
}

void Text::Changed() {
    Canvas::MarkLayoutInput(gameObject(), layoutInput_);
}

void Text::SetText(std::string text) {
    // Setting the same string again asks for no new layout; the other setters report on every
    // call.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(int size) {
    settings_.fontSize = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    settings_.alignment = alignment;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    settings_.richText = value;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    settings_.horizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    settings_.verticalOverflow = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    settings_.bestFit = value;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    settings_.bestFitMinSize = size;
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    settings_.bestFitMaxSize = size;
    Changed();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    font_ = std::move(font);
    Changed();
}

}  // namespace engine
