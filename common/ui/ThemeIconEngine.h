#pragma once
// An icon of the desktop's theme that draws each of its pictures once: the
// picture Qt's own theme icon draws at a size is kept among the rendered
// pictures (RenderedPictures.h), and later starts read it back without
// reading the theme's index or parsing its SVG files. Whatever else is asked
// of the icon (its sizes, painting into a rectangle) is the theme icon's
// own answer.
//
// The kept pictures are keyed by the theme's name, where the themes are
// looked for and the stamp of each theme's index as installed (a new
// version of a theme's package installs a new index): a changed theme is
// drawn again. An icon reads the stamps once, when first drawn or asked
// whether it is empty, and again only if the theme named changes; icons
// made later read them anew. A picture in another mode than the normal one
// is made by the style from the application's palette, and is keyed by both.
#include "common/ui/DeferredIconEngine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class ThemeIconEngine final : public DeferredIconEngine {
public:
    explicit ThemeIconEngine(const QString& name);

    QString iconName() override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

protected:
    QIcon Make() const override;
    QPixmap Picture(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;

private:
    // What every picture of the theme named now depends on.
    const QByteArray& ThemeKey();

    QString name_;
    struct Stamped {
        QString theme, fallback;
        QStringList folders;
        QByteArray key;
    } stamped_;
    // Whether the theme has no such icon, as last found for the theme key
    // `nullKey_` names.
    std::optional<bool> null_;
    QByteArray nullKey_;
};
