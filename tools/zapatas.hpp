#pragma once
// Spread footings of the footing tool: the records the sizing at SLS and the reinforcement at
// ULS share. Lengths in m, forces in kN, moments in kNm, pressures in kN/m2; compression negative.

namespace tools {

// Plan dimensions A (along y) and B (along z) and depth H of one footing.
struct DimensionesZapata {
  double A = 0.0;
  double B = 0.0;
  double H = 0.0;
};

}  // namespace tools
