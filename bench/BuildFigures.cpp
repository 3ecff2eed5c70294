// tikora-bench-build FIGURE value|floor: the figures of building pages and
// data files, run by scripts/bench on its synthetic banks.

#include "BankBuildFigures.h"
#include "Figure.h"
#include "PaperBuildFigures.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<Figure> figures = PaperBuildFigures();
    for (Figure& f : BankBuildFigures())
        figures.push_back(std::move(f));
    return RunFigure(argc, argv, figures);
}
