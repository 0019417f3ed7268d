// HTML and tab-separated pieces of grids: bytes, escaping, filters and classes.

#include <gtest/gtest.h>
