#include "common/ui/StandardDialogsLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// What Qt's Spanish catalogue has no words for in the Qt the suite runs
// on: parts of the printer dialog, and the menu of the map viewer's page
// (in the words of the web engine's own Spanish pages).
struct MissingWords {
    const char* context;
    const char* source;
    const char* spanish;
};

constexpr MissingWords kMissingWords[] = {
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "No"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernado por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernado por el lado corto"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por un guion. "
     "Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
    {"QPrintPropertiesWidget", "Advanced", "Avanzado"},
    {"RenderViewContextMenuQt", "Back", "Atrás"},
    {"RenderViewContextMenuQt", "Forward", "Adelante"},
    {"RenderViewContextMenuQt", "Reload", "Volver a cargar"},
    {"RenderViewContextMenuQt", "Cut", "Cortar"},
    {"RenderViewContextMenuQt", "Copy", "Copiar"},
    {"RenderViewContextMenuQt", "Paste", "Pegar"},
    {"RenderViewContextMenuQt", "Undo", "Deshacer"},
    {"RenderViewContextMenuQt", "Redo", "Rehacer"},
    {"RenderViewContextMenuQt", "Select all", "Seleccionar todo"},
    {"RenderViewContextMenuQt", "Paste and match style", "Pegar con el mismo estilo"},
    {"RenderViewContextMenuQt", "Copy link address", "Copiar la dirección del enlace"},
    {"RenderViewContextMenuQt", "Copy image", "Copiar la imagen"},
    {"RenderViewContextMenuQt", "Copy image address", "Copiar la dirección de la imagen"},
    {"RenderViewContextMenuQt", "Copy media address", "Copiar la dirección del audio o video"},
    {"RenderViewContextMenuQt", "Show controls", "Mostrar los controles"},
    {"RenderViewContextMenuQt", "Exit full screen", "Salir de la pantalla completa"},
};

// Installed after Qt's own catalogue, so asked first: it answers only what
// the catalogue lacks.
class MissingQtWords final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        for (const MissingWords& words : kMissingWords)
            if (qstrcmp(words.context, context) == 0 && qstrcmp(words.source, source) == 0)
                return QString::fromUtf8(words.spanish);
        return {};
    }
};

}  // namespace

bool StandardDialogsLanguage(Byte language) {
    // Translators for the life of the application: installed while Spanish
    // is chosen, removed for English (the texts Qt is written in).
    static QPointer<QTranslator> spanish;
    static QPointer<QTranslator> missing;
    if (spanish) QCoreApplication::removeTranslator(spanish);
    if (missing) QCoreApplication::removeTranslator(missing);
    if (language == 1) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
    if (!spanish) {
        auto* loaded = new QTranslator(QCoreApplication::instance());
        if (!loaded->load(QLocale(QLocale::Spanish), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete loaded;
            return false;
        }
        spanish = loaded;
        missing = new MissingQtWords(QCoreApplication::instance());
    }
    return QCoreApplication::installTranslator(spanish) && QCoreApplication::installTranslator(missing);
}
