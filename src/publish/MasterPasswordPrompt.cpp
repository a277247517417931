/*
 * Drives the dialogs around the master password kept in the user store. unlock asks until the
 * password matches or the prompt returns a null string, and choose asks twice before storing it.
 * noKeyringNote and tellDropped only build or show messages. All four work on the shared
 * MasterPassword and UserStore instances and name the store file in their texts.
 */
#include "publish/MasterPasswordPrompt.h"

#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "publish/core/MasterPassword.h"

#include <QDir>

namespace {

// The store's path in the platform's own separators, as each message shows it.
QString storeFile()
{
    return QDir::toNativeSeparators(UserStore::instance().filePath());
}

} // namespace

bool MasterPasswordPrompt::unlock(QWidget* parent)
{
    MasterPassword& master = MasterPassword::instance();
    UserStore& store = UserStore::instance();
    // Nothing is asked when the store is already unlocked or no master password is set; the result
    // is then true only in the first case.
    if (master.unlocked() || !MasterPassword::isSet(store))
        return master.unlocked();
    QString label = tr("Master password for the passwords saved in %1:").arg(storeFile());
    for (;;) {
        const QString typed = Dialogs::password(parent, tr("Master Password"), label);
        // Only a null answer ends the loop with false; an empty one is still tried as a password.
        if (typed.isNull())
            return false;
        if (master.unlock(store, typed))
            return true;
        // The label gains the wrong-password note, and the loop goes on until a match or a null
        // answer.
        label = tr("That master password is wrong. Master password for the passwords saved in %1:")
                    .arg(storeFile());
    }
}

bool MasterPasswordPrompt::choose(QWidget* parent)
{
    const QString title = tr("Set Master Password");
    const QString first = Dialogs::password(
        parent, title,
        tr("Passwords you save will be kept encrypted with this master password in %1. It is asked "
           "for once each time Tickerine runs, and it cannot be recovered. Master password:")
            .arg(storeFile()));
    // Unlike the second prompt, an empty first entry is refused as well as a null one, so an empty
    // master password can never be chosen.
    if (first.isEmpty())
        return false;
    const QString again = Dialogs::password(parent, title, tr("Type the master password again:"));
    if (again.isNull())
        return false;
    // A mismatch sets nothing, and the user has to run choose again from the start.
    if (again != first) {
        Dialogs::information(parent, title, tr("The two master passwords differ; nothing was set."));
        return false;
    }
    // A failing set is reported as the store file not being writable.
    if (!MasterPassword::instance().set(UserStore::instance(), first)) {
        Dialogs::error(parent, title,
                       tr("The master password could not be set: %1 could not be written.").arg(storeFile()));
        return false;
    }
    return true;
}

QString MasterPasswordPrompt::noKeyringNote(const QString& what)
{
    const MasterPassword& master = MasterPassword::instance();
    // Three cases in order: no master password set, one set but not unlocked, and one set and
    // unlocked.
    if (!MasterPassword::isSet(UserStore::instance()))
        return tr("No keyring (Secret Service) answered, so %1 are not saved on this computer: you are "
                  "asked for them when you connect. Set a master password to keep them encrypted in %2.")
            .arg(what, storeFile());
    if (!master.unlocked())
        return tr("No keyring (Secret Service) answered: %1 are kept encrypted with your master password "
                  "in %2, which was not given, so you are asked for them when you connect.")
            .arg(what, storeFile());
    return tr("No keyring (Secret Service) answered: %1 are kept encrypted with your master password in %2.")
        .arg(what, storeFile());
}

// count drives the plural form of %n in tr, so the sentence agrees with the number; %1 is filled
// with the store path afterwards.
void MasterPasswordPrompt::tellDropped(QWidget* parent, const QString& title, int count)
{
    Dialogs::information(
        parent, title,
        tr("%n password(s) saved by an earlier version were kept in %1 in a form anyone with a copy of "
           "that file could read. No keyring answered and no master password was given, so they have "
           "been removed from the file. You will be asked for them when you connect; to keep them, "
           "set a master password and type them again.",
           nullptr, count)
            .arg(storeFile()));
}
