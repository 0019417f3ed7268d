#include "ui/color.hpp"

#include <array>

namespace ui {

namespace {
// The light palette, by system index (red, green, blue).
constexpr std::array<TColor, 31> paleta_clara = {
    rgb(200, 200, 200),  //  0 scroll bar
    rgb(0, 0, 0),        //  1 desktop
    rgb(153, 180, 209),  //  2 active caption
    rgb(191, 205, 219),  //  3 inactive caption
    rgb(240, 240, 240),  //  4 menu
    rgb(255, 255, 255),  //  5 window
    rgb(100, 100, 100),  //  6 window frame
    rgb(0, 0, 0),        //  7 menu text
    rgb(0, 0, 0),        //  8 window text
    rgb(0, 0, 0),        //  9 caption text
    rgb(180, 180, 180),  // 10 active border
    rgb(244, 247, 252),  // 11 inactive border
    rgb(171, 171, 171),  // 12 application work space
    rgb(51, 153, 255),   // 13 highlight
    rgb(255, 255, 255),  // 14 highlight text
    rgb(240, 240, 240),  // 15 button face
    rgb(160, 160, 160),  // 16 button shadow
    rgb(109, 109, 109),  // 17 grey text
    rgb(0, 0, 0),        // 18 button text
    rgb(67, 78, 84),     // 19 inactive caption text
    rgb(255, 255, 255),  // 20 button highlight
    rgb(105, 105, 105),  // 21 3-D dark shadow
    rgb(227, 227, 227),  // 22 3-D light
    rgb(0, 0, 0),        // 23 tooltip text
    rgb(255, 255, 225),  // 24 tooltip background
    rgb(0, 0, 0),        // 25 (unused)
    rgb(0, 102, 204),    // 26 hot light
    rgb(185, 209, 234),  // 27 active caption gradient
    rgb(215, 228, 242),  // 28 inactive caption gradient
    rgb(51, 153, 255),   // 29 menu highlight
    rgb(240, 240, 240),  // 30 menu bar
};
}  // namespace

TColor color_plano(TColor c) {
  if (!es_color_sistema(c)) return c;
  const int indice = c & 0xFF;
  if ((static_cast<std::uint32_t>(c) & 0x7FFFFF00u) != 0 ||
      indice >= static_cast<int>(paleta_clara.size()))
    return clBlack;  // not a system colour this palette knows
  return paleta_clara[static_cast<std::size_t>(indice)];
}

}  // namespace ui
