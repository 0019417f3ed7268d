// The records of the footing tool.

#include <gtest/gtest.h>

#include "tools/zapatas.hpp"

TEST(Zapatas, UnaZapataNuevaNoTieneDimensiones) {
  const tools::DimensionesZapata d;
  EXPECT_EQ(d.A + d.B + d.H, 0.0);
}
