#pragma once
// The section-cut flag that the deck and the pier drawings both draw: a staff, its head and the
// hatch of its flag, as 17 segments in symbol units (the staff foot at the origin, the staff 0.8426
// high, the flag at 0.69), in drawing order.

// One segment of a drawn symbol, from (x1, y1) to (x2, y2).
struct SegmentoSimbolo {
  double x1, y1, x2, y2;
};

inline constexpr SegmentoSimbolo kSegmentosBanderaCorte[17] = {
    {0, 0, 0, 0.8426},
    {0, 0.69, 0.7288, 0.69},
    {0.3644, 1.1561, 0.3644, 0.2403},
    {0.7288, 0.69, 0.3128, 1.106},
    {0.7288, 0.69, 0.3109, 0.2721},
    {0.7005, 0.69, 0.3644, 0.3539},
    {0.6722, 0.69, 0.3644, 0.3821},
    {0.6439, 0.69, 0.3644, 0.4104},
    {0.6156, 0.69, 0.3644, 0.4387},
    {0.5873, 0.69, 0.3644, 0.467},
    {0.559, 0.69, 0.3644, 0.4953},
    {0.5308, 0.69, 0.3644, 0.5236},
    {0.5025, 0.69, 0.3644, 0.5519},
    {0.4742, 0.69, 0.3644, 0.5802},
    {0.4459, 0.69, 0.3644, 0.6085},
    {0.4176, 0.69, 0.3644, 0.6367},
    {0.3893, 0.69, 0.3644, 0.665}};
