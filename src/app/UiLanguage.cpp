#include "app/UiLanguage.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The program's translations are built into it (see translations/), under this prefix.
const char* const ProgramTranslations = ":/i18n";
// The name of the translators this class installs, so that a second install replaces them.
const char* const TranslatorName = "uiLanguageTranslator";

QTranslator* loadInto(QCoreApplication& app, const QLocale& locale, const QString& name,
                      const QString& folder)
{
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QString::fromLatin1(TranslatorName));
    if (translator->load(locale, name, QStringLiteral("_"), folder) && app.installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString UiLanguage::qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString UiLanguage::install(QCoreApplication& app, const QLocale& locale)
{
    for (QTranslator* earlier :
         app.findChildren<QTranslator*>(QString::fromLatin1(TranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    // Qt's first, so that the program's own texts win where both translate one.
    loadInto(app, locale, QStringLiteral("qtbase"), qtTranslationsFolder());
    const QTranslator* own =
        loadInto(app, locale, QStringLiteral("tickerine"), QString::fromLatin1(ProgramTranslations));
    // Qt's own rule: a translation says which way its language reads.
    if (qobject_cast<QGuiApplication*>(&app)) {
        const bool rightToLeft =
            QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
    return own ? own->language() : QString();
}
