/*
 * Keeps the server profiles in memory and mirrors them under the Profiles key of the per-user
 * store, one sub-key per profile named after its ItemName. loadProfiles builds each Entry with
 * readProfile, which also turns the stored Password value into a StoredPassword. saveProfiles
 * first prepares every password change, which may already write the keyring, then writes all
 * sub-keys in one store batch. Only after that does it discard the keyring entries the outcome
 * left unnamed. Each Entry's subKey and password describe what the store last held, so a later
 * save can tell renamed keys and unchanged passwords apart.
 */
#include "publish/core/ServerProfileStore.h"

#include "platform/CryptoFix.h"
#include "platform/SecretStore.h"
#include "platform/UserStore.h"
#include "publish/core/MasterPassword.h"

#include <QSet>

#include <algorithm>

namespace {

QString bookmarkName(int n)
{
    return QStringLiteral("Bookmark ") + QString::number(n);
}

QString keyOf(const QString& subKey)
{
    return QLatin1String(ProfilesKey) + '\\' + subKey;
}

// Sub-key names compare without regard to case, so the keyring entry's name does too.
QString entryNameOf(const QString& subKey)
{
    return QStringLiteral("site:") + subKey.toCaseFolded();
}

} // namespace

QString boolToText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Only the exact text "1" reads as true, so a missing or empty value reads as false.
bool textToBool(const QString& text)
{
    return text == QLatin1String("1");
}

QString scramblePassword(const QString& text)
{
    return CryptoFix(text, CryptoFixKey, true);
}

QString unscramblePassword(const QString& text)
{
    return CryptoFix(text, CryptoFixKey, false);
}

ServerProfileStore::ServerProfileStore(UserStore& store) : ServerProfileStore(store, SecretStore::instance())
{}

ServerProfileStore::ServerProfileStore(UserStore& store, SecretStore& secrets)
    : ServerProfileStore(store, secrets, MasterPassword::instance())
{}

ServerProfileStore::ServerProfileStore(UserStore& store, SecretStore& secrets, MasterPassword& master)
    : m_store(store), m_secrets(secrets), m_master(master)
{}

ServerProfileStore::~ServerProfileStore() = default;

bool ServerProfileStore::keyringAvailable() const
{
    return m_secrets.available();
}

int ServerProfileStore::scrambledPasswords() const
{
    return int(std::count_if(m_profiles.begin(), m_profiles.end(),
                             [](const Entry& entry) { return entry.password.scrambled; }));
}

int ServerProfileStore::lockedPasswords() const
{
    return int(std::count_if(m_profiles.begin(), m_profiles.end(), [](const Entry& entry) {
        // Sealed but not opened: the value was read while no master key could open it.
        return !entry.password.sealed.isEmpty() && entry.password.password.isEmpty();
    }));
}

void ServerProfileStore::openSealedPasswords()
{
    for (Entry& entry : m_profiles) {
        // Skips entries with nothing sealed, ones already opened, and ones whose profile already
        // holds a password, so a password in memory is never overwritten.
        if (entry.password.sealed.isEmpty() || !entry.password.password.isEmpty() ||
            !entry.data->Password.isEmpty())
            continue;
        // If the master key still cannot open the value, the password stays empty and the entry
        // still counts as locked.
        entry.password =
            readStoredPassword(m_secrets, m_master.key(), entry.password.entryName, entry.password.sealed);
        entry.data->Password = entry.password.password;
    }
}

ServerProfileStore::Entry ServerProfileStore::readProfile(const QString& subKey) const
{
    const QString keyPath = keyOf(subKey);
    const auto text = [&](const char* name, const QString& fallback = {}) {
        return m_store.readValue(keyPath, QLatin1String(name)).value_or(fallback);
    };
    // The keyring entry name comes from the sub-key that was read, so sub-key "MySite" gives
    // "site:mysite". The stored Password value decides whether the password comes from the
    // keyring, a sealed value or old scrambled text.
    Entry entry{std::make_unique<ServerProfileData>(), subKey,
                readStoredPassword(m_secrets, m_master.key(), entryNameOf(subKey), text("Password"))};
    ServerProfileData* profile = entry.data.get();
    profile->HostName = text("HostName");
    // A profile stored without an ItemName shows its HostName instead.
    profile->ItemName = text("ItemName", profile->HostName);
    profile->Password = entry.password.password;
    profile->HostDirName = text("HostDirName");
    profile->LocalDirName = text("LocalDirName");
    profile->Username = text("Username");
    profile->Comment = text("Comment");
    profile->Anonymous = textToBool(text("Anonymous"));
    profile->PassiveMode = textToBool(text("PassiveMode"));
    profile->SavePassword = textToBool(text("SavePassword"));
    // Values the store lacks get defaults: port 21, timeout 60, protocol 0. Text that is not a
    // number gives 0 through toInt.
    profile->Port = text("port", "21").toInt();
    profile->Timeout = text("Timeout", "60").toInt();
    profile->UseNoop = textToBool(text("UseNoop"));
    profile->Secure = textToBool(text("Secure"));
    profile->Protocol = text("Protocol", "0").toInt();
    // Bookmarks are read as "Bookmark 0", "Bookmark 1" and so on, up to the first missing or empty
    // one, so a gap ends the list.
    for (int n = 0;; ++n) {
        const QString value = m_store.readValue(keyPath, bookmarkName(n)).value_or(QString());
        if (value.isEmpty())
            break;
        profile->Bookmarks << value;
    }
    return entry;
}

void ServerProfileStore::loadProfiles()
{
    // reload makes profiles saved by another running copy visible. Existing entries are not
    // cleared, so the list is expected to be empty here.
    m_store.reload();
    if (!m_store.keyExists(QLatin1String(ProfilesKey)))
        return;
    for (const QString& subKey : m_store.subKeyNames(QLatin1String(ProfilesKey)))
        m_profiles.push_back(readProfile(subKey));
}

QString ServerProfileStore::subKeyName(int position) const
{
    // The sub-key follows ItemName. A nameless profile at position 3 goes under "Untitled 3", so
    // its key changes when it moves.
    const QString& name = at(position).ItemName;
    return name.isEmpty() ? QStringLiteral("Untitled ") + QString::number(position) : name;
}

PasswordChange ServerProfileStore::passwordChange(int position) const
{
    const Entry& entry = m_profiles.at(size_t(position));
    // A password that is not to be saved leaves an empty value and marks the old keyring entry as
    // superseded.
    if (!entry.data->SavePassword)
        return dropPassword(entry.password);
    // The entry name comes from the sub-key the profile is about to be saved under, so a renamed
    // profile does not reuse its old keyring token.
    return preparePassword(m_secrets, m_master.key(), entryNameOf(subKeyName(position)), entry.data->Password,
                           entry.password);
}

void ServerProfileStore::saveProfile(int position, const QString& password)
{
    const ServerProfileData& p = at(position);
    const QString key = keyOf(subKeyName(position));
    // Old bookmarks are deleted first so that a shorter list leaves no stale "Bookmark n" behind.
    // The loop stops at the first missing or empty value, or at a failed delete.
    for (int n = 0;; ++n) {
        const auto old = m_store.readValue(key, bookmarkName(n));
        if (!old || old->isEmpty() || !m_store.deleteValue(key, bookmarkName(n)))
            break;
    }
    if (!m_store.openKey(key, true))
        return;
    // password is the value prepared by passwordChange: a keyring marker, a sealed value, or
    // empty, never the plain password.
    const std::pair<const char*, QString> values[] = {
        {"ItemName", p.ItemName},
        {"HostName", p.HostName},
        {"Username", p.Username},
        {"Port", QString::number(p.Port)},
        {"Timeout", QString::number(p.Timeout)},
        {"LocalDirName", p.LocalDirName},
        {"HostDirName", p.HostDirName},
        {"Anonymous", boolToText(p.Anonymous)},
        {"PassiveMode", boolToText(p.PassiveMode)},
        {"SavePassword", boolToText(p.SavePassword)},
        {"Secure", boolToText(p.Secure)},
        {"Comment", p.Comment},
        {"UseNoop", boolToText(p.UseNoop)},
        {"Protocol", QString::number(p.Protocol)},
        {"Password", password},
    };
    // A failed write leaves the rest of this profile's values unwritten.
    for (const auto& [name, value] : values)
        if (!m_store.writeValue(key, QLatin1String(name), value))
            return;
    for (int n = 0; n < p.Bookmarks.size(); ++n)
        if (!m_store.writeValue(key, bookmarkName(n), p.Bookmarks.at(n)))
            return;
}

void ServerProfileStore::eraseUnusedKeys()
{
    // Names compare case-folded because sub-keys do. A profile read from "Alpha" and now named
    // "Beta" loses "Alpha", while one only recased to "ALPHA" keeps it.
    QSet<QString> used;
    for (int i = 0; i < count(); ++i)
        used.insert(subKeyName(i).toCaseFolded());
    for (const Entry& entry : m_profiles)
        if (!entry.subKey.isEmpty() && !used.contains(entry.subKey.toCaseFolded()))
            m_store.deleteKey(keyOf(entry.subKey));
}

// The keyring is written before the store's batch opens and cleaned after it is committed,
// so the store only ever names entries that exist.
bool ServerProfileStore::saveProfiles()
{
    // One change per position, in the same order as m_profiles, so the index i lines up in both
    // loops below.
    std::vector<PasswordChange> passwords;
    passwords.reserve(size_t(count()));
    for (int i = 0; i < count(); ++i)
        passwords.push_back(passwordChange(i));
    bool committed = false;
    {
        UserStore::Batch batch(m_store);
        if (m_store.openKey(QLatin1String(ProfilesKey), true)) {
            eraseUnusedKeys();
            for (int i = 0; i < count(); ++i)
                saveProfile(i, passwords.at(size_t(i)).value);
            // If the Profiles key cannot be opened, committed stays false and nothing is written.
            committed = batch.commit();
        }
    }
    for (int i = 0; i < count(); ++i) {
        // Removes the old entry after a commit, or the freshly written one when the batch failed,
        // so the keyring matches what the store names.
        finishPassword(m_secrets, passwords.at(size_t(i)), committed);
        if (!committed)
            continue;
        // Entries take their new sub-key and password state only on commit. After a failure they
        // still describe the previous save, and the next save compares against that.
        m_profiles.at(size_t(i)).subKey = subKeyName(i);
        m_profiles.at(size_t(i)).password = passwords.at(size_t(i)).result;
    }
    return committed;
}

void ServerProfileStore::eraseProfileKey(const QString& name)
{
    // A backslash would reach another key, and an empty name would address the Profiles key
    // itself.
    if (name.isEmpty() || name.contains('\\'))
        return;
    m_store.deleteKey(keyOf(name));
}

void ServerProfileStore::eraseProfileKey(int position)
{
    if (position < 0 || position >= count())
        return;
    Entry& entry = m_profiles.at(size_t(position));
    // When the store refuses the delete, the entry keeps its subKey and keyring entry, so it still
    // describes what the store holds.
    if (entry.subKey.isEmpty() || !m_store.deleteKey(keyOf(entry.subKey)))
        return;
    entry.subKey.clear();
    // Once the sub-key is gone, no store value names the keyring entry, so it is removed as well.
    // The cleared password makes the next save treat the profile as new.
    if (!entry.password.entry().isEmpty())
        m_secrets.remove(entry.password.entry());
    entry.password = {};
}

bool ServerProfileStore::profileExists(const QString& name) const
{
    return find(name) != nullptr;
}

QString ServerProfileStore::nameProblem(const QString& name, int self) const
{
    if (name.contains('\\'))
        return QStringLiteral("A site name cannot contain \"\\\", please choose another one.");
    if (profileExists(name))
        return QLatin1String(SiteExistsMessage);
    // Other positions are compared ignoring case, since such names would share one sub-key; for
    // example "Site" and "site" clash.
    for (int i = 0; i < count(); ++i)
        if (i != self && at(i).ItemName.compare(name, Qt::CaseInsensitive) == 0)
            return QLatin1String(SiteExistsMessage);
    return {};
}

ServerProfileData& ServerProfileStore::append(std::unique_ptr<ServerProfileData> profile)
{
    // A new profile has no sub-key and no stored password yet, so the next saveProfiles writes
    // both afresh.
    m_profiles.push_back(Entry{std::move(profile), {}, {}});
    return *m_profiles.back().data;
}

void ServerProfileStore::removeAt(int position)
{
    // Out-of-range positions are ignored. The store's sub-key is left alone here; eraseProfileKey
    // removes it.
    if (position >= 0 && position < count())
        m_profiles.erase(m_profiles.begin() + position);
}

ServerProfileData* ServerProfileStore::find(const QString& name) const
{
    // The comparison on ItemName is exact and case-sensitive, and the first match wins.
    for (const Entry& entry : m_profiles)
        if (entry.data->ItemName == name)
            return entry.data.get();
    return nullptr;
}
