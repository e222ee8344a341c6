#pragma once

#include <QByteArrayView>
#include <QImage>

class QString;

// A bitmap the game carries, read straight from the resource's rows: the window icon's seven
// bitmaps are needed before the first box shows, and Qt's image reader spent more on them
// than the rest of the start-up beyond a bare input box. A file not written the way
// tools/draw_assets writes its bitmaps is left to Qt's reader.
QImage bitmapResource(const QString &path);

// The picture of a bitmap file as tools/draw_assets writes them: uncompressed, 24 bits per
// pixel, bottom row first. Null for any other file.
QImage plainBitmap(QByteArrayView file);
