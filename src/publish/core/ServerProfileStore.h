#pragma once

#include "publish/core/StoredPassword.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class MasterPassword;
class SecretStore;
class UserStore;

// One FTP server profile.
class ServerProfileData {
public:
    QString HostName;
    QString Username;
    QString Password; // plain in memory
    QString HostDirName;
    QString LocalDirName;
    QString Comment;
    QString ItemName;
    int Port = 0;
    int Protocol = 0; // 0 FTP, 1 SFTP, 2 FTP + SSL, 3 FTP + SSL + Data, 4 FTP + SSL Implicit
    int Timeout = 0;
    bool Anonymous = false;
    bool PassiveMode = true;
    bool SavePassword = false;
    bool Secure = false;
    bool UseNoop = false;
    QStringList Bookmarks; // kept as read
};

inline const char* const ProfilesKey = "Software\\Velmora Software\\Internet\\Profiles";
inline const char* const SaveProfilesError =
    QT_TRANSLATE_NOOP("TserversWindow", "Error 1: Could not save the server profiles.");
inline const char* const SiteExistsMessage =
    "A site with that name already exists, please choose another one.";

QString boolToText(bool value);
bool textToBool(const QString& text);
QString scramblePassword(const QString& text);
QString unscramblePassword(const QString& text);

// The ordered list of server profiles and its copy in the per-user store. The order is the
// order of the Sites window's tree. Saved passwords go to the keyring where one answers, else
// under the master password when one was given, else nowhere (StoredPassword.h).
class ServerProfileStore {
public:
    // secrets: the desktop's keyring, master: the run's master password, unless given.
    explicit ServerProfileStore(UserStore& store);
    ServerProfileStore(UserStore& store, SecretStore& secrets);
    ServerProfileStore(UserStore& store, SecretStore& secrets, MasterPassword& master);
    ~ServerProfileStore();

    // Fills the empty list from the store, read afresh from its file so that profiles another
    // running copy saved appear; a missing Profiles key leaves it empty.
    void loadProfiles();
    // Writes every profile as one change of the store: after a crash it holds the list before
    // or the list after, never a mix. The same change removes the sub-keys that profiles were
    // read from and no longer use (renamed, or "Untitled n" at another position). False
    // (nothing written) when the store cannot be written.
    bool saveProfiles();
    // Removes the sub-key the profile at this position was read from or last saved under, with
    // its keyring entry; nothing for a profile never stored, never the Profiles key itself.
    void eraseProfileKey(int position);
    // Removes the sub-key of this name with everything below it; an empty name or one that
    // would address another key does nothing.
    void eraseProfileKey(const QString& name);
    // Exact, case-sensitive, over the whole list.
    bool profileExists(const QString& name) const;
    // Why this name cannot be given to a profile (the one at position `self`, or a new one
    // with -1): the clash message when profileExists, or when another profile's name differs
    // only in letter case (the two would share one sub-key); a message when it holds "\"
    // (it would address a nested key). Empty when the name is fine.
    QString nameProblem(const QString& name, int self) const;

    // True when a keyring answers, so saved passwords are kept there.
    bool keyringAvailable() const;
    // How many profiles were read with a password scrambled by an earlier release; the next
    // saveProfiles moves them (keyring, master password) or drops them from the store.
    int scrambledPasswords() const;
    // How many profiles hold a password sealed with a master password not given yet.
    int lockedPasswords() const;
    // After the master password was given: the sealed passwords read again.
    void openSealedPasswords();

    int count() const { return int(m_profiles.size()); }
    ServerProfileData& at(int position) const { return *m_profiles.at(size_t(position)).data; }
    ServerProfileData& append(std::unique_ptr<ServerProfileData> profile);
    void removeAt(int position);
    // A profile by its name, or null.
    ServerProfileData* find(const QString& name) const;

private:
    // A profile with what the store holds of it.
    struct Entry {
        std::unique_ptr<ServerProfileData> data;
        QString subKey; // the sub-key it was read from or last saved under; empty: never stored
        StoredPassword password;
    };

    QString subKeyName(int position) const;
    PasswordChange passwordChange(int position) const;
    void eraseUnusedKeys();
    void saveProfile(int position, const QString& password);
    Entry readProfile(const QString& subKey) const;

    UserStore& m_store;
    SecretStore& m_secrets;
    MasterPassword& m_master;
    std::vector<Entry> m_profiles;
};
