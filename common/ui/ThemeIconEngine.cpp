/*
 * Answers for a theme icon's pictures and its emptiness from what was kept before, turning to the
 * theme's own icon only when nothing was. Both answers start from ThemeKey() and append what else
 * they depend on. A picture is looked for in QPixmapCache, then in RenderedPictures, and only then
 * made; emptiness goes from the icon's own member to RenderedPictures to Made().
 */
#include "common/ui/ThemeIconEngine.h"

#include "common/ui/RenderedPictures.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStringList>

namespace {

// What every picture of the theme depends on besides its name and size.
QByteArray ThemeKeyOf(const QString& theme, const QString& fallback, const QStringList& folders) {
    QByteArray key = theme.toUtf8() + '|' + fallback.toUtf8();
    for (const QString& folder : folders) {
        key += '|' + folder.toUtf8();
        // hicolor is the last theme an icon is looked for in, so a change there alone can change a
        // picture.
        for (const QString& named : {theme, fallback, QStringLiteral("hicolor")})
            key += ':' + RenderedPictures::FileStamp(folder + QLatin1Char('/') + named + QStringLiteral("/index.theme"));
    }
    return key;
}

// A picture in another mode than the normal one (disabled, active,
// selected) is the style's rendering of the normal one with the
// application's palette.
QByteArray StyleKey() {
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    // A fixed stream version keeps the palette's bytes, and so the kept keys, the same when Qt's
    // default format changes.
    out.setVersion(QDataStream::Qt_6_0);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const QStyle* style = QApplication::style();
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
        out << style->name();
    }
    out << QGuiApplication::palette();
    return key;
}

QByteArray PictureKey(const QByteArray& themeKey, const QString& name, const QSize& size, QIcon::Mode mode,
                      QIcon::State state, qreal scale) {
    QByteArray key = themeKey + '|' + name.toUtf8() + '|' + QByteArray::number(size.width()) + 'x' +
                     QByteArray::number(size.height()) + '@' + QByteArray::number(scale, 'g', 17) + '|' +
                     QByteArray::number(int(mode)) + QByteArray::number(int(state));
    if (mode != QIcon::Normal) key += '|' + StyleKey();
    return key;
}

}  // namespace

ThemeIconEngine::ThemeIconEngine(const QString& name) : name_(name) {}

QIcon ThemeIconEngine::Make() const { return QIcon::fromTheme(name_); }

QPixmap ThemeIconEngine::Picture(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) {
    const QByteArray key = PictureKey(ThemeKey(), name_, size, mode, state, scale);
    // The hash makes a short name of fixed length from a key holding raw bytes; the prefix keeps
    // it apart from other entries in the shared cache.
    const QString inMemory = QStringLiteral("ThemeIconEngine:") +
                             QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
    QPixmap picture;
    if (QPixmapCache::find(inMemory, &picture)) return picture;
    if (std::optional<QPixmap> kept = RenderedPictures::FindPixmap(key)) {
        picture = *kept;
    } else {
        picture = MadePicture(size, mode, state, scale);
        RenderedPictures::KeepPixmap(key, picture);
    }
    QPixmapCache::insert(inMemory, picture);
    return picture;
}

const QByteArray& ThemeIconEngine::ThemeKey() {
    const QString theme = QIcon::themeName();
    const QString fallback = QIcon::fallbackThemeName();
    const QStringList folders = QIcon::themeSearchPaths();
    // An empty key means not built yet: ThemeKeyOf() puts in at least a '|'.
    if (stamped_.key.isEmpty() || stamped_.theme != theme || stamped_.fallback != fallback ||
        stamped_.folders != folders)
        stamped_ = {theme, fallback, folders, ThemeKeyOf(theme, fallback, folders)};
    return stamped_.key;
}

QString ThemeIconEngine::iconName() { return name_; }

bool ThemeIconEngine::isNull() {
    const QByteArray key = ThemeKey() + '|' + name_.toUtf8() + QByteArrayLiteral("|sin dibujo");
    if (null_ && nullKey_ == key) return *null_;
    const std::optional<QByteArray> kept = RenderedPictures::Find(key);
    // Any other kept value counts as none, and the answer is found and kept again.
    if (kept && (*kept == "0" || *kept == "1")) {
        null_ = *kept == "1";
    } else {
        null_ = Made().isNull();
        RenderedPictures::Keep(key, *null_ ? "1" : "0");
    }
    nullKey_ = key;
    return *null_;
}

QString ThemeIconEngine::key() const { return QStringLiteral("ThemeIconEngine"); }

// The copy takes along the stamped key and the emptiness already found.
QIconEngine* ThemeIconEngine::clone() const { return new ThemeIconEngine(*this); }
