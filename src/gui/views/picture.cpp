/*
 * Shows an SVG data file as a label scaled to a fixed height or, when no file is found, a large
 * bold fallback text in its place.
 */
#include "gui/views/picture.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "gui/data_files.h"

namespace qv::gui {

Picture::Picture(const QString& file, int height, const QString& fallback) : path_(dataFile(file)), height_(height) {
    setObjectName(file.section(QChar('.'), 0, 0) + QStringLiteral("Picture"));
    // With no path the label shows the fallback at 1.8 times the font's point size; an empty
    // fallback hides the label altogether.
    if (path_.isEmpty()) {
        setTextFormat(Qt::PlainText);
        setText(fallback);
        QFont f = font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.8);
        setFont(f);
        if (fallback.isEmpty()) hide();
        return;
    }
    render();
}

void Picture::render() {
    QSvgRenderer svg(path_);
    // An SVG that fails to load leaves the label blank.
    if (!svg.isValid()) return;
    // An SVG with no default size is treated as square; otherwise the width keeps the design's
    // proportions, so a 200×100 design at height 40 becomes 80×40.
    const QSizeF designed = svg.defaultSize().isEmpty() ? QSizeF(height_, height_) : QSizeF(svg.defaultSize());
    const QSize size(qRound(designed.width() * height_ / designed.height()), height_);
    // The pixmap is drawn in device pixels and then tagged with the ratio, so it stays sharp on
    // dense screens while the label keeps its logical size.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
    setFixedSize(size);
}

}  // namespace qv::gui
