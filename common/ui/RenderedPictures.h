#pragma once
// Pictures the programs draw alike at every start (the theme's icons at
// their sizes, the main frame's tile picture), kept once drawn in the
// user's cache folder: a later start reads their pixels back instead of
// parsing, decoding and scaling them again, and loads no reader for them.
//
// A key names everything the pixels depend on (the files drawn and their
// stamps, the size; Qt's version is added to every key here); a picture
// whose key changed is simply drawn again and kept under its new key. The
// pixels are kept as drawn, in the pixmap's own format, so a picture read
// back is the very one drawn.
// A folder that cannot be written keeps nothing: the picture is shown all
// the same and drawn again at the next start.
#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <optional>

namespace RenderedPictures {

// Where the pictures are kept: a folder of the user's cache, which both
// programs share.
QString Folder();

// When and how large the file at `path` was last written, for the keys of
// pictures drawn from it; empty when there is no such file.
QByteArray FileStamp(const QString& path);

// What is kept under `key`, or nothing when nothing is.
std::optional<QByteArray> Find(const QByteArray& key);
// Keeps `contents` under `key`, in place of what was kept there.
void Keep(const QByteArray& key, const QByteArray& contents);

// The pixmap kept under `key` (a kept empty pixmap comes back empty), or
// nothing when none is kept or what is kept cannot be read.
std::optional<QPixmap> FindPixmap(const QByteArray& key);
void KeepPixmap(const QByteArray& key, const QPixmap& pixmap);

}  // namespace RenderedPictures
