/*
 * Renders pictures from paint callbacks into PNG files in one folder and lists them in a Qt
 * resource file. Each write saves a 1x file and an @2x file from the same callback and records
 * both names. writeResourceList then emits a .qrc naming every recorded file, so it only covers
 * writes made before it is called. A failure to create the folder or to write a file throws
 * std::runtime_error.
 */
#include "PictureWriter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <stdexcept>

PictureWriter::PictureWriter(const QDir& directory)
    : directory_(directory) {
    // mkpath(".") creates the directory and any missing parents, and succeeds if it already
    // exists.
    if (!directory_.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + directory_.path().toStdString());
}

void PictureWriter::write(const QString& name, QSize size, const Paint& paint) {
    save(name + QStringLiteral(".png"), size, 1, paint);
    save(name + QStringLiteral("@2x.png"), size, 2, paint);
}

void PictureWriter::save(const QString& fileName, QSize size, int scale, const Paint& paint) {
    // With the pixel ratio set, the callback draws in logical units: a 32 x 32 picture at scale 2
    // becomes 64 x 64 pixels painted in 32-unit coordinates.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        // The painter must end before the image is saved, so it is scoped to this block.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        paint(painter);
    }
    // Store the plain density so viewers do not rescale the file.
    image.setDevicePixelRatio(1);
    // 3780 dots per metre is about 96 dpi (3780 x 0.0254).
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const QString path = directory_.filePath(fileName);
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    // A name is recorded only after its file has been saved.
    files_.append(fileName);
}

void PictureWriter::writeResourceList(const QString& qrcPath) const {
    // Only the folder's last name component goes into the entries, so they resolve relative to the
    // .qrc's own location.
    const QString folder = directory_.dirName();
    QString text = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                                  "<qresource prefix=\"/pictures\">\n");
    QStringList sorted = files_;
    // Sorting keeps the resource file identical whatever order the pictures were written in.
    sorted.sort();
    for (const QString& file : sorted)
        text += QStringLiteral("    <file alias=\"%1\">%2/%1</file>\n").arg(file, folder);
    text += QStringLiteral("</qresource>\n</RCC>\n");

    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file in
    // place.
    QSaveFile out(qrcPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        throw std::runtime_error("cannot write " + qrcPath.toStdString());
}
