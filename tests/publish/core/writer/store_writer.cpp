// Saves the profile list into the store file named on the command line, over and over until
// it is killed. Save n puts n into every field of every profile, and odd saves give the third
// profile another name (a rename: its old key goes in the same save). "saving" on standard
// output says the first save is done.

#include "platform/NetworkBackend.h"
#include "platform/SecretStore.h"
#include "platform/UserStore.h"
#include "publish/core/MasterPassword.h"
#include "publish/core/ServerProfileStore.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Passwords sealed with a master password: no keyring takes part.
class NoKeyring : public SecretStore {
public:
    bool available() override { return false; }
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
    bool remove(const QString&) override { return false; }
};

void fill(ServerProfileData& p, int position, int n)
{
    const QString tag = QString::number(n);
    p.ItemName = position == 2 && n % 2 ? "Site 3 renamed" : "Site " + QString::number(position + 1);
    p.HostName = "h" + tag + ".example";
    p.Username = "u" + tag;
    p.Password = "p" + tag;
    p.SavePassword = true;
    p.Comment = "c" + tag;
    p.HostDirName = "/d" + tag;
    p.Port = 1 + n % 60000;
    p.Bookmarks = QStringList{"/b" + tag};
}

// The number of the last complete save, so the numbers keep rising across runs.
int lastSave(UserStore& store, NoKeyring& none, MasterPassword& master)
{
    ServerProfileStore profiles(store, none, master);
    profiles.loadProfiles();
    return profiles.count() ? profiles.at(0).Username.mid(1).toInt() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    NetworkBackend::useLinked(&LinkedNetworkBackend());
    if (argc != 2)
        return 2;
    UserStore store(QString::fromLocal8Bit(argv[1]));
    NoKeyring none;
    MasterPassword master;
    const QString masterPassword = QStringLiteral("stress");
    if (!(MasterPassword::isSet(store) ? master.unlock(store, masterPassword)
                                       : master.set(store, masterPassword)))
        return 1;
    const int first = lastSave(store, none, master) + 1;
    for (int n = first;; ++n) {
        ServerProfileStore profiles(store, none, master);
        profiles.loadProfiles();
        while (profiles.count() < 3)
            profiles.append(std::make_unique<ServerProfileData>());
        for (int i = 0; i < 3; ++i)
            fill(profiles.at(i), i, n);
        if (!profiles.saveProfiles())
            return 1;
        if (n == first) {
            std::printf("saving\n");
            std::fflush(stdout);
        }
    }
}
