#pragma once

#include "Figure.h"

// bank_build_100k.
std::vector<Figure> BankBuildFigures();
