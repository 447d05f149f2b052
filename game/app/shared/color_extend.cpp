/*
 * Turns colours into hexadecimal text and rich-text tags, and reads or writes the colour of
 * graphics, materials and mesh renderers. Alpha comes on two scales: the int overload and
 * ConverterColor take 0 to 255, the float overloads 0 to 1. So SetAlpha(color, 1) picks the int
 * overload and gives 1/255, while 1.0f gives full opacity. For renderers, SetColor writes the
 * shared material, while SetAlpha and DOColor go through material().
 */
#include "game/app/shared/color_extend.h"

#include <cmath>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/math/gradient.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/graphic.h"

namespace {
// One channel as two hex digits, rounded to the nearest byte as colour conversion does.
int ToByte(float channel) {
    // The clamp keeps a byte within 0 to 255, so it never needs a third hex digit.
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    // 0.5 becomes 127.5, which rounds to 128 and prints as 80.
    return static_cast<int>(std::nearbyint(clamped * 255.0f));
}
}  // namespace

std::string ColorExtend::ConverterColor(const engine::Color& color, float alpha) {
    // NaN fails both comparisons of the clamp in ToByte and would reach the cast to int, which is
    // undefined for it. The colour's own alpha is not checked because it is not used.
    if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b) ||
        !std::isfinite(alpha)) {
        engine::Log::Error("RGBConverter: colour is not a number\n");
        return "#BE0A00";
    }
    // Eight digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g),
                  ToByte(color.b), ToByte(alpha / 255.0f));
    return text;
}

std::string ColorExtend::ConvertStringColor(std::string_view str, const engine::Color& color) {
    // The tag is fully opaque whatever alpha the colour has: red at alpha 0.5 gives FF0000FF.
    std::string code = ConverterColor(color, 255.0f);
    // The fallback code carries its own '#'; a doubled one would show the tag as text.
    if (!code.empty() && code.front() == '#') code.erase(0, 1);
    return "<color=#" + code + ">" + std::string(str) + "</color>";
}

engine::Color ColorExtend::SetAlpha(const engine::Color& color, int alpha) {
    return engine::Color(color.r, color.g, color.b,
                         alpha < 0 ? 1.0f : static_cast<float>(alpha) / 255.0f);
}

engine::Color ColorExtend::SetAlpha(const engine::Color& color, float alpha) {
    return engine::Color(color.r, color.g, color.b, alpha < 0.0f ? 1.0f : alpha);
}

engine::Color ColorExtend::GetColor(const engine::Graphic& graphic) {
    return graphic.color();
}

engine::Color ColorExtend::SetColor(engine::Graphic& graphic, const engine::Color& color) {
    graphic.SetColor(color);
    return color;
}

engine::Color ColorExtend::SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.color();
    // Stored as given: a negative alpha does not become 1 here, unlike in the overloads that take
    // a colour.
    color.a = alpha;
    graphic.SetColor(color);
    return color;
}

engine::Color ColorExtend::GetColor(const engine::Material& material) {
    return material.color;
}

engine::Color ColorExtend::SetColor(engine::Material& material, const engine::Color& color) {
    material.color = color;
    return color;
}

engine::Color ColorExtend::SetAlpha(engine::Material& material, float alpha) {
    material.color.a = alpha;
    return material.color;
}

engine::Color ColorExtend::SetColor(engine::MeshRenderer& renderer, const engine::Color& color) {
    // Other renderers that use the same shared material change colour too.
    if (engine::MaterialPtr shared = renderer.sharedMaterial()) shared->color = color;
    return color;
}

engine::Color ColorExtend::SetAlpha(engine::MeshRenderer& renderer, float alpha) {
    return SetAlpha(renderer.material(), alpha);
}

engine::Color ColorExtend::DOColor(engine::MeshRenderer& renderer, const engine::Gradient& gradient,
                                   float duration, float from, float to) {
    const engine::Color start = gradient.Evaluate(from);
    // Written at once, so the renderer shows the starting colour before the tween's first update.
    renderer.material().color = start;
    engine::WeakRef<engine::MeshRenderer> target(&renderer);
    // The tween can outlast both the renderer and the caller's gradient, so the lambda holds a
    // weak reference to the first and its own copy of the second.
    engine::DOVirtual::Float(from, to, duration, [target, gradient](float value) {
        if (target) target->material().color = gradient.Evaluate(value);
    }).SetTarget(&renderer);
    return start;
}
