#include "picture.h"

#include "bitmapresource.h"

#include <QIcon>
#include <QWidget>
#include <QtMath>

// Made from a file's name, a QIcon first asks every icon engine and then every image reader
// whether the file is theirs (a fifth of the board's making in the page); made from the
// pictures it asks nothing, and picks between them just the same. The "@2x" picture is read
// only for a screen that shows it.
QPixmap sharpPicture(const QString &fileName, const QSize &size, const QWidget &control)
{
    // Asked for a whole ratio, Qt hands back a picture of exactly the size given; between two
    // ratios it may shrink the larger picture to a fraction of a pixel short.
    const int scale = qMax(1, qFloor(control.devicePixelRatioF()));
    QIcon icon(QPixmap::fromImage(bitmapResource(fileName)));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    QImage doubled = scale < 2 ? QImage()
            : bitmapResource(fileName.first(dot) + QStringLiteral("@2x") + fileName.sliced(dot));
    if (!doubled.isNull()) {
        doubled.setDevicePixelRatio(2);
        icon.addPixmap(QPixmap::fromImage(doubled));
    }
    return icon.pixmap(size, scale);
}
