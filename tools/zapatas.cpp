// Spread footings of the footing tool.

#include "tools/zapatas.hpp"
