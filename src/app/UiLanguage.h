#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The language of the windows: Qt's own texts (dialogs, context menus) and the program's, for
// the user's locale, with English where no translation exists. Files never depend on it.
class UiLanguage {
public:
    // Installs the translators for the locale into the application (in place of those an
    // earlier call installed) and sets its layout
    // direction from the translation (right to left for Arabic). Returns the language whose
    // program texts were loaded ("de", "pt_BR"), or an empty text for English.
    static QString install(QCoreApplication& app, const QLocale& locale = QLocale());

    // The folder of Qt's own translations (qtbase_XX.qm).
    static QString qtTranslationsFolder();
};
