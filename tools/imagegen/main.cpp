// tikora-imagegen: redraws the pictures of Tikora's user interface.
// Usage: QT_QPA_PLATFORM=offscreen tikora-imagegen <repository root>

#include "AppIcon.h"
#include "PictureWriter.h"
#include "TileBar.h"
#include "ToolbarButtons.h"
#include "TreeIcons.h"
#include "WebImages.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

namespace {

// Without the CJK face Qt would silently fall back to another font and the
// committed pictures would change look, so refuse to run instead.
bool haveFonts() {
    return QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"));
}

void generate(const QDir& root) {
    PictureWriter pictures(QDir(root.filePath(QStringLiteral("resources/pictures"))));
    writeTileBar(pictures);
    writeToolbarButtons(pictures);
    writeTreeIcons(pictures);
    writeAppIcon(pictures);
    pictures.writeResourceList(root.filePath(QStringLiteral("resources/pictures.qrc")));
    const int gifs = writeWebImages(QDir(root.filePath(QStringLiteral("images"))));
    std::printf("wrote %lld pictures, pictures.qrc and %d web images\n",
                static_cast<long long>(pictures.files().size()), gifs);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 || !QDir(args[1]).exists()) {
        std::fprintf(stderr, "usage: tikora-imagegen <repository root>\n");
        return 2;
    }
    if (!haveFonts()) {
        std::fprintf(stderr, "tikora-imagegen: font \"Noto Sans CJK SC\" is not installed\n");
        return 1;
    }
    try {
        generate(QDir(args[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tikora-imagegen: %s\n", error.what());
        return 1;
    }
    return 0;
}
