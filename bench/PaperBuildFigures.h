#pragma once

#include "Figure.h"

// paper_build_10k, paper_build_scaling and page_build_memory.
std::vector<Figure> PaperBuildFigures();
