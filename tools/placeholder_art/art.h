#pragma once

#include <cstdint>
#include <string>

#include "platform/math/color.h"
#include "platform/ui/png_image.h"
#include "platform/ui/true_type_font.h"

// The faces labels are set in.
struct ArtFonts {
    const engine::TrueTypeFont& regular;
    const engine::TrueTypeFont& bold;
};

constexpr engine::Color Rgb(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
}
// A bright colour that tells the n-th item of a list apart from its neighbours.
engine::Color ItemColor(int n);

// Icons and prizes (icons.cpp).
engine::RgbaPixels CoinIcon(int size);
engine::RgbaPixels CashIcon(int size);
engine::RgbaPixels StarIcon(int size, bool filled);
engine::RgbaPixels LockIcon(int size);
engine::RgbaPixels AdsIcon(int size);
engine::RgbaPixels CloseIcon(int size);
engine::RgbaPixels CheckIcon(int size);
engine::RgbaPixels BackIcon(int size);
engine::RgbaPixels ShopIcon(int size);
engine::RgbaPixels InfoIcon(int size);
engine::RgbaPixels SettingsIcon(int size);
engine::RgbaPixels RadarBackdrop(int size);
// A pile of `count` coins or notes.
engine::RgbaPixels CoinPile(int size, int count);
engine::RgbaPixels CashPile(int size, int count);
engine::RgbaPixels GiftBox(int size, const engine::Color& color);
engine::RgbaPixels EventReward(const ArtFonts& fonts, const std::string& kind);
engine::RgbaPixels FlipCard(const ArtFonts& fonts, const std::string& kind);

// The reward screens (rewards.cpp): the wheel's face, hub, pointer and cell divider, the spin
// token, the free chest shut and open, the card back, the event ticket and the prize burst.
engine::RgbaPixels WheelFace(int size);
engine::RgbaPixels WheelHub(int size);
engine::RgbaPixels WheelPointer(int size);
engine::RgbaPixels WheelDivider(int width, int height);
engine::RgbaPixels SpinToken(int size);
engine::RgbaPixels Chest(int size, bool open);
engine::RgbaPixels CardBack(const ArtFonts& fonts);
engine::RgbaPixels Ticket(const ArtFonts& fonts, int width, int height);
engine::RgbaPixels PrizeBurst(int size);

// Frames and backgrounds (frames.cpp).
engine::RgbaPixels ButtonFrame(const engine::Color& color);
engine::RgbaPixels PanelFrame(const engine::Color& fill, const engine::Color& border);
engine::RgbaPixels BarFrame(const engine::Color& color);
engine::RgbaPixels Background(const ArtFonts& fonts, const std::string& title,
                              const engine::Color& top, const engine::Color& bottom);

// Thumbnails of shop items, maps and modes (thumbnails.cpp).
// A bike's own look as its file in content/bikes/ gives it: the shell's style and the frame,
// trim and seat colours the model keeps whatever colour is equipped.
struct BikeArt {
    std::string style = "naked";
    engine::Color frame = Rgb(0x2E3136);
    engine::Color trim = Rgb(0xF2F2F2);
    engine::Color seat = Rgb(0x1A1A1C);
};
// The bike as the stand shows it before it is bought: the table's first colour on its body.
engine::RgbaPixels BikeThumbnail(const ArtFonts& fonts, int id, const std::string& name,
                                 const BikeArt& look);
engine::RgbaPixels ColorThumbnail(const ArtFonts& fonts, int id);
engine::RgbaPixels WheelThumbnail(const ArtFonts& fonts, int id);
engine::RgbaPixels HelmetThumbnail(const ArtFonts& fonts, int id);
engine::RgbaPixels ClothesThumbnail(const ArtFonts& fonts, int id);
engine::RgbaPixels MapThumbnail(const ArtFonts& fonts, int index, const std::string& name);
engine::RgbaPixels ModeBadge(const ArtFonts& fonts, const std::string& mode);

// Textures of the dressing materials (dressing.cpp): a rim's face, a helmet's shell and a
// riding suit, in the colour of the item's thumbnail.
engine::RgbaPixels RimTexture(int id);
engine::RgbaPixels HelmetTexture(int id);
engine::RgbaPixels SuitTexture(int id);

// The race display (race_hud.cpp): the speedometer's dial and needle, the round backing of the
// drive buttons, their icons by kind ("gas", "brake", "left", "right", "nitro", "pause",
// "touch", "hand", "ring"), the turn arrow, the wrong-way sign, the lap banners, cracked glass
// and an edge glow for the crash.
engine::RgbaPixels SpeedDial(int size);
engine::RgbaPixels SpeedNeedle(int size);
engine::RgbaPixels RoundButton(int size);
engine::RgbaPixels HudIcon(const std::string& kind, int size);
engine::RgbaPixels TurnArrow(int size);
engine::RgbaPixels WrongWaySign(const ArtFonts& fonts);
engine::RgbaPixels LapBanner(const ArtFonts& fonts, const std::string& text,
                             const engine::Color& color);
engine::RgbaPixels CrackedGlass(int variant);
engine::RgbaPixels Vignette(const engine::Color& color);
// Country flags by two-letter code (flags.cpp); an unknown code gives a labelled grey flag.
engine::RgbaPixels Flag(const ArtFonts& fonts, const std::string& code);
