#pragma once
// Finds the pictures the windows name the way the suite writes them
// ("..\Imagenes\Procesos.JPG") in the installation's Imagenes/ folder.
// The folder is looked for beside the working folder GLO::RUTAPROG, inside
// it, and beside or above the executable; a file whose name differs only in
// letter case is taken when the exact name is missing.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace ImageLocator {
// Full path of the picture, or an empty text when no folder holds it.
QString Find(const QString& suitePath);
QPixmap Load(const QString& suitePath);
// The picture smoothed to `size` pixels (an empty pixmap when missing or
// unreadable). A picture drawn ahead at that size into the installation's
// pictures (escaladas/<width>x<height>/<name>.png beside the picture, by
// scripts/draw-pictures) is read as it is: the start neither loads the
// reader of the picture's own format nor smooths it.
QPixmap Scaled(const QString& suitePath, const QSize& size);
// The picture as a button or window icon (an empty icon when missing).
QIcon Icon(const QString& suitePath);
// The desktop theme's icon `name` as drawn ahead into the installation's
// pictures (iconos/<pixels>/<name>.png, by scripts/draw-pictures), at every
// size drawn, each read as any picture is when first drawn; an empty icon
// when it was not drawn.
QIcon DrawnThemeIcon(const QString& name);
// An extra Imagenes folder to search first (tests point it at the source
// tree while they run), and taking it away again.
void AddFolder(const QString& folder);
void RemoveFolder(const QString& folder);
}  // namespace ImageLocator
