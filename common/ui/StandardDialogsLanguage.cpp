#include "common/ui/StandardDialogsLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool StandardDialogsLanguage(Byte language) {
    // One translator for the life of the application: installed while
    // Spanish is chosen, removed for English (the texts Qt is written in).
    static QPointer<QTranslator> spanish;
    if (spanish) QCoreApplication::removeTranslator(spanish);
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
    }
    return QCoreApplication::installTranslator(spanish);
}
