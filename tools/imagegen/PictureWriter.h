#pragma once

#include <QDir>
#include <QSize>
#include <QStringList>
#include <functional>

class QPainter;

// Renders each picture twice, at 1x and as the "@2x" file Qt looks up on
// high-DPI screens, and remembers every file it wrote for the resource list.
class PictureWriter final {
public:
    // Paints in logical pixels; the painter is already scaled for the density.
    using Paint = std::function<void(QPainter&)>;

    explicit PictureWriter(const QDir& directory);

    void write(const QString& name, QSize size, const Paint& paint);
    const QStringList& files() const { return files_; }

    // Writes a .qrc that lists every picture under prefix "/pictures"; file
    // paths are relative to the .qrc, which sits in the parent directory.
    void writeResourceList(const QString& qrcPath) const;

private:
    void save(const QString& fileName, QSize size, int scale, const Paint& paint);

    QDir directory_;
    QStringList files_;
};
