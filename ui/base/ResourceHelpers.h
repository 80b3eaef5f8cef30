#pragma once

// Helpers for the client's compiled-in files (pictures, style sheets) and for pictures in
// general. Resources are looked up as given when the name starts with ":/" and otherwise under
// ":/images/" and ":/data/", as is and with the endings .png, .svg, .jpg and .jpeg. Free
// functions without state; main thread (QPixmap) or any thread (QImage).

#include <QByteArray>
#include <QImage>
#include <QString>

#include "common/MemoryStream.h"

// The resource path, or empty when there is none.
QString ResourcePath(const QString &name);
// Loads the resource into the image; false (image unchanged) when missing or not decodable.
// Pictures are decoded with a size check (at most 8192 pixels a side).
bool LoadResourceIntoImage(const QString &name, QImage &image);
// Writes the resource's bytes to the file (replacing it as a whole, never half written); false
// on any error (no such resource, one over 16 MB, a file that cannot be written), logged.
bool SaveResourceToFile(const QString &name, const QString &fileName);
// The style text (a style sheet) held by a resource; empty when it is missing.
QString LoadStyleBookFromResource(const QString &name);
// Every pixel of the reference pixel's colour becomes fully transparent (value 0); the reference
// is the top-left pixel when topLeft is set, else the bottom-right one. An empty image is left.
void MakeCornerColourTransparent(QImage &bitmap, bool topLeft);
// The picture encoded as PNG; empty when the picture is empty or does not encode.
QByteArray ImageToPng(const QImage &image);
// A new stream holding the picture encoded as JPEG at the quality (clamped to 0..100); an empty
// stream when the picture is empty or does not encode.
TStreamPtr BitmapToJpegStream(const QImage &bitmap, int quality);
