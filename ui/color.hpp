#pragma once
// Colours and fonts of the window layer. A colour is a 32-bit value 0x00BBGGRR (red in the low
// byte), as the suite's stored colours are; system colours are symbolic values that the desktop
// resolves to its palette.

#include <cstdint>
#include <string>

namespace ui {

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// System colours: high bit set, low byte the system index.
constexpr TColor color_sistema(int indice) {
  return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(indice));
}
constexpr TColor clWindow = color_sistema(5);
constexpr TColor clWindowText = color_sistema(8);
constexpr TColor clBtnFace = color_sistema(15);
constexpr TColor clHighlight = color_sistema(13);
constexpr TColor clHighlightText = color_sistema(14);
constexpr TColor clInfoBk = color_sistema(24);
constexpr TColor clHotLight = color_sistema(26);
constexpr TColor clMenuBar = color_sistema(30);
// No colour / the control's default colour.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr bool es_color_sistema(TColor c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }
// Red, green and blue parts of a plain colour, and back.
constexpr int rojo(TColor c) { return c & 0xFF; }
constexpr int verde(TColor c) { return (c >> 8) & 0xFF; }
constexpr int azul(TColor c) { return (c >> 16) & 0xFF; }
constexpr TColor rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
// The plain colour of a system colour in the light palette the suite was drawn for.
TColor color_plano(TColor c);

struct Fuente {
  std::string Name = "Tahoma";
  int Size = 8;  // points
  TColor Color = clWindowText;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  int Orientation = 0;  // tenths of a degree, counter-clockwise
  // The platform's height: negative pixels at 96 dpi for a size in points.
  int Height() const { return -((Size * 96 + 36) / 72); }
  bool operator==(const Fuente&) const = default;
};

}  // namespace ui
