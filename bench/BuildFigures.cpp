// tikora-bench-build FIGURE value|floor: the figures of building pages and
// data files, run by scripts/bench on its synthetic banks.

#include "Figure.h"
#include "PaperBuildFigures.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<Figure> figures = PaperBuildFigures();
    return RunFigure(argc, argv, figures);
}
