#pragma once

#include <memory>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_layout.h"

namespace engine {

// A label: UTF-8 text in the graphic's colour, with <color> tags when rich text is on.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return settings_.fontSize; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool value);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    // Best fit: the largest size from the maximum down to the minimum at which the text fits
    // its rectangle; the font size is then unused.
    bool resizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return settings_.bestFitMinSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return settings_.bestFitMaxSize; }
    void SetResizeTextMaxSize(int size);
    // Null uses the default font.
    const std::shared_ptr<const Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font);

    // The laid-out glyphs in the rectangle's local space.
    TextLayout Layout() const;
    std::string textureKey() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    TextSettings EffectiveSettings() const;
    // Its size may have changed: the canvas lays out again.
    void Changed();

    std::string text_;
    TextSettings settings_;
    std::shared_ptr<const Font> font_;
    Canvas::LayoutInputMemo layoutInput_;
};

}  // namespace engine
