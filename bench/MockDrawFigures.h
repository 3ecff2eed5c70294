#pragma once

#include "Figure.h"

// mock_draw_100k.
std::vector<Figure> MockDrawFigures();
