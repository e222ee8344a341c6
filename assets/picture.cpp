#include "picture.h"

#include "bitmapresource.h"

#include <QIcon>
#include <QWidget>
#include <QtMath>

// Made from a file's name, a QIcon first asks every icon engine and then every image reader
// whether the file is theirs (a fifth of the board's making in the page); made from the two
// pictures it asks nothing, and picks between them just the same.
QPixmap sharpPicture(const QString &fileName, const QSize &size, const QWidget &control)
{
    QIcon icon(QPixmap::fromImage(bitmapResource(fileName)));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    QImage doubled = bitmapResource(fileName.first(dot) + QStringLiteral("@2x") + fileName.sliced(dot));
    if (!doubled.isNull()) {
        doubled.setDevicePixelRatio(2);
        icon.addPixmap(QPixmap::fromImage(doubled));
    }
    // Asked for a whole ratio, Qt hands back a picture of exactly the size given; between two
    // ratios it may shrink the larger picture to a fraction of a pixel short.
    return icon.pixmap(size, qMax(1, qFloor(control.devicePixelRatioF())));
}
