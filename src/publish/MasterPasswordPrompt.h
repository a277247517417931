#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// What the Sites and proxy windows ask and say about saved passwords where no keyring answers.
class MasterPasswordPrompt {
    Q_DECLARE_TR_FUNCTIONS(MasterPasswordPrompt)
public:
    // Asks for the master password when one is set and was not given in this run yet; a wrong
    // one is said so and asked again, Cancel leaves the passwords locked. True when unlocked.
    static bool unlock(QWidget* parent);
    // Lets the user choose a master password (typed twice); true when it is set and given.
    static bool choose(QWidget* parent);
    // The line under a window that keeps passwords: where they go without a keyring. what is
    // "site passwords" or "the proxy password", already translated.
    static QString noKeyringNote(const QString& what);
    // Tells the user that passwords earlier releases scrambled in the store were removed.
    static void tellDropped(QWidget* parent, const QString& title, int count);
};
