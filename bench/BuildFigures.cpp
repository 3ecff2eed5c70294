// tikora-bench-build FIGURE value|floor: the figures of building pages and
// data files, run by scripts/bench on its synthetic banks.

#include "BankBuildFigures.h"
#include "Figure.h"
#include "MockDrawFigures.h"
#include "PaperBuildFigures.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv); // a long page build shows its progress
    std::vector<Figure> figures = PaperBuildFigures();
    for (auto more : {BankBuildFigures, MockDrawFigures})
        for (Figure& f : more())
            figures.push_back(std::move(f));
    return RunFigure(argc, argv, figures);
}
