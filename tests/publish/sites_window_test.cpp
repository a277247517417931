#include "PublishFixture.h"

#include "platform/FtpComponent.h"
#include "publish/TForm4.h"
#include "publish/TserversWindow.h"
#include "publish/TwFTP.h"
#include "publish/TwindowProxy.h"
#include "publish/core/FtpSession.h"
#include "publish/core/MasterPassword.h"
#include "publish/core/ProxySettings.h"
#include "support/FakeSecretStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

const QString Profiles = QLatin1String(ProfilesKey);

class SitesWindow : public PublishFixture {
protected:
    void SetUp() override
    {
        PublishFixture::SetUp();
        ftp = std::make_unique<TwFTP>(&ticker->Document());
        proxy = std::make_unique<TwindowProxy>();
    }
    void storeProfile(const QString& name, const QList<std::pair<QString, QString>>& values = {})
    {
        UserStore::instance().writeValue(Profiles + '\\' + name, "ItemName", name);
        for (const auto& [key, value] : values)
            UserStore::instance().writeValue(Profiles + '\\' + name, key, value);
    }
    std::unique_ptr<TserversWindow> openSites()
    {
        auto sites = std::make_unique<TserversWindow>(ftp.get(), proxy.get());
        sites->show();
        return sites;
    }
    template <class T> T* child(QWidget& w, const char* name) { return w.findChild<T*>(name); }
    void select(TserversWindow& sites, int row)
    {
        auto* tree = child<QTreeWidget>(sites, "serversTreeWidget");
        tree->setCurrentItem(tree->topLevelItem(row));
    }

    std::unique_ptr<TwFTP> ftp;
    std::unique_ptr<TwindowProxy> proxy;
};

} // namespace

// No stored site: the wizard opens by itself; walking it through adds the profile, selected,
// shortly after the wizard has closed.
TEST_F(SitesWindow, TheWizardMakesTheFirstProfile)
{
    bool walked = false;
    whenShown<TForm4>([&](TForm4* wizard) {
        auto* next1 = child<QPushButton>(*wizard, "step1NextButton");
        EXPECT_FALSE(next1->isEnabled());
        QTest::keyClicks(child<QLineEdit>(*wizard, "nicknameLineEdit"), "Home Site");
        EXPECT_TRUE(next1->isEnabled());
        QTest::keyClick(child<QLineEdit>(*wizard, "nicknameLineEdit"), Qt::Key_Return);
        EXPECT_EQ(wizard->step(), 2);
        auto* anon = child<QCheckBox>(*wizard, "anonymousCheckBox");
        EXPECT_TRUE(child<QCheckBox>(*wizard, "savePasswordCheckBox")->isChecked());
        QTest::keyClicks(child<QLineEdit>(*wizard, "userLineEdit"), "typed");
        anon->click();
        EXPECT_EQ(child<QLineEdit>(*wizard, "userLineEdit")->text(), "anonymous");
        EXPECT_EQ(child<QLineEdit>(*wizard, "passwordLineEdit")->text().size(), 13);
        anon->click();
        EXPECT_EQ(child<QLineEdit>(*wizard, "userLineEdit")->text(), "");
        EXPECT_EQ(child<QLineEdit>(*wizard, "passwordLineEdit")->text(), "");
        QTest::keyClicks(child<QLineEdit>(*wizard, "userLineEdit"), "bob");
        QTest::keyClicks(child<QLineEdit>(*wizard, "passwordLineEdit"), "pw");
        child<QPushButton>(*wizard, "step2NextButton")->click();
        // An empty host keeps step 3, by button and by Enter.
        EXPECT_FALSE(child<QPushButton>(*wizard, "step3NextButton")->isEnabled());
        QTest::keyClick(child<QLineEdit>(*wizard, "hostLineEdit"), Qt::Key_Return);
        EXPECT_EQ(wizard->step(), 3);
        QTest::keyClicks(child<QLineEdit>(*wizard, "hostLineEdit"), "ftp.home.example");
        QTest::keyClicks(child<QLineEdit>(*wizard, "remotePathLineEdit"), "/www");
        QTest::keyClick(child<QLineEdit>(*wizard, "remotePathLineEdit"), Qt::Key_Return);
        EXPECT_EQ(wizard->step(), 4);
        child<QPushButton>(*wizard, "noProxyButton")->click();
        EXPECT_EQ(wizard->step(), 5);
        child<QPushButton>(*wizard, "step5FinishButton")->click();
        walked = true;
    });
    auto sites = openSites();
    QTRY_VERIFY_WITH_TIMEOUT(walked, 10000);
    auto* tree = child<QTreeWidget>(*sites, "serversTreeWidget");
    EXPECT_EQ(tree->topLevelItemCount(), 0); // not yet: Timer2 adds it
    QTRY_COMPARE(tree->topLevelItemCount(), 1);
    EXPECT_EQ(sites->currentProfile(), 0);
    const ServerProfileData& p = sites->Profiles().at(0);
    EXPECT_EQ(p.ItemName, "Home Site");
    EXPECT_EQ(p.HostName, "ftp.home.example");
    EXPECT_EQ(p.Username, "bob");
    EXPECT_EQ(p.HostDirName, "/www");
    EXPECT_EQ(p.Port, 21);
    EXPECT_EQ(p.Timeout, 120);
    EXPECT_TRUE(p.PassiveMode);
    EXPECT_TRUE(p.SavePassword);
    EXPECT_EQ(child<QLineEdit>(*sites, "hostNameLineEdit")->text(), "ftp.home.example");
}

TEST_F(SitesWindow, TheWizardRefusesClashingNamesAndCancelAddsNothing)
{
    storeProfile("Home");
    auto sites = openSites();
    bool done = false;
    whenShown<TForm4>([&](TForm4* wizard) {
        auto* name = child<QLineEdit>(*wizard, "nicknameLineEdit");
        for (const char* clash : {"Home", "HOME", "a\\b"}) {
            name->clear();
            Dialogs::queueButton(QMessageBox::Ok);
            QTest::keyClicks(name, clash);
            child<QPushButton>(*wizard, "step1NextButton")->click();
            EXPECT_EQ(wizard->step(), 1) << clash;
        }
        child<QPushButton>(*wizard, "step1CancelButton")->click();
        done = true;
    });
    child<QPushButton>(*sites, "addButton")->click();
    QTRY_VERIFY(done);
    EXPECT_TRUE(dialogShownWith("A site with that name already exists, please choose another one."));
    QTest::qWait(250);
    EXPECT_EQ(sites->Profiles().count(), 1);
}

TEST_F(SitesWindow, FieldsWriteIntoTheProfileAsTheyChange)
{
    storeProfile("A", {{"Secure", "1"}, {"Protocol", "3"}, {"Port", "990"}});
    auto sites = openSites();
    select(*sites, 0);
    auto* drop = child<QComboBox>(*sites, "protocolComboBox");
    auto* port = child<QLineEdit>(*sites, "portLineEdit");
    EXPECT_EQ(drop->currentText(), "SFTP"); // the Secure flag wins
    ServerProfileData& p = sites->Profiles().at(0);
    for (const auto& [item, expected] : {std::pair{"FTP + SSL Implicit", 21}, {"SFTP", 22}, {"FTP", 21}}) {
        drop->setCurrentText(item);
        EXPECT_EQ(p.Port, expected) << item;
        EXPECT_FALSE(p.Secure);
    }
    EXPECT_EQ(p.Protocol, 0);
    port->setText("abc");
    EXPECT_EQ(p.Port, 21);
    port->setText("2121");
    EXPECT_EQ(p.Port, 2121);
    auto* anon = child<QCheckBox>(*sites, "anonymousCheckBox");
    anon->click();
    EXPECT_TRUE(p.Anonymous);
    EXPECT_EQ(p.Username, "anonymous");
    anon->click();
    EXPECT_FALSE(p.Anonymous);
    EXPECT_EQ(p.Username, "anonymous");
}

// A profile whose Secure flag shows "SFTP" while its protocol is plain FTP: choosing the type
// that is shown applies it, as choosing any other does.
TEST_F(SitesWindow, ChoosingTheShownTypeAppliesIt)
{
    storeProfile("A", {{"Secure", "1"}, {"Protocol", "0"}, {"Port", "21"}});
    auto sites = openSites();
    select(*sites, 0);
    auto* drop = child<QComboBox>(*sites, "protocolComboBox");
    ASSERT_EQ(drop->currentText(), "SFTP");
    Q_EMIT drop->activated(drop->currentIndex()); // the user picks the item already shown
    const ServerProfileData& p = sites->Profiles().at(0);
    EXPECT_EQ(p.Protocol, 1);
    EXPECT_FALSE(p.Secure);
    EXPECT_EQ(p.Port, 22);
    EXPECT_EQ(child<QLineEdit>(*sites, "portLineEdit")->text(), "22");
}

// Close, Escape, the close box and Connect save the field edits; a double click does not.
TEST_F(SitesWindow, OnlyTheConnectAndCloseButtonsSave)
{
    storeProfile("A", {{"HostName", "old.example"}});
    {
        auto sites = openSites();
        select(*sites, 0);
        child<QLineEdit>(*sites, "hostNameLineEdit")->setText("closebox.example");
        sites->close(); // the title bar's close box
        EXPECT_FALSE(sites->isVisible());
    }
    EXPECT_EQ(UserStore::instance().readValue(Profiles + "\\A", "HostName"), "closebox.example");
    {
        auto sites = openSites();
        select(*sites, 0);
        child<QLineEdit>(*sites, "hostNameLineEdit")->setText("new.example");
        QTest::keyClick(sites.get(), Qt::Key_Escape);
        EXPECT_FALSE(sites->isVisible());
    }
    EXPECT_EQ(UserStore::instance().readValue(Profiles + "\\A", "HostName"), "new.example");

    // Both connect; only the button saves. No name server is asked: the host is unknown.
    FtpComponent::setResolver([](const QString&) { return QStringList(); });
    for (bool button : {false, true}) {
        auto sites = openSites();
        select(*sites, 0);
        child<QLineEdit>(*sites, "hostNameLineEdit")->setText(button ? "button.example" : "double.example");
        Dialogs::clearQueue();
        Dialogs::queueButton(QMessageBox::Ok);
        if (button) {
            child<QPushButton>(*sites, "connectButton")->click();
        } else {
            auto* tree = child<QTreeWidget>(*sites, "serversTreeWidget");
            const QPoint centre = tree->visualItemRect(tree->topLevelItem(0)).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
        }
        EXPECT_FALSE(sites->isVisible());
        EXPECT_TRUE(ftp->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(dialogShownWith(SiteNotFoundMessage), 10000);
        EXPECT_EQ(UserStore::instance().readValue(Profiles + "\\A", "HostName"),
                  button ? "button.example" : "new.example");
    }
    FtpComponent::setResolver({});
}

TEST_F(SitesWindow, RenameAndDeleteKeepTheStoreInStep)
{
    storeProfile("A");
    storeProfile("B", {{"Bookmark 0", "/kept"}});
    auto sites = openSites();
    auto* tree = child<QTreeWidget>(*sites, "serversTreeWidget");
    select(*sites, 1);

    // A clash: the message, and the editor opens again shortly after.
    Dialogs::queueButton(QMessageBox::Ok);
    QTest::keyClick(tree, Qt::Key_F2);
    auto* editor = tree->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText("a");
    QTest::keyClick(editor, Qt::Key_Return); // the view commits on its next turn
    QTRY_VERIFY(dialogShownWith("already exists"));
    EXPECT_EQ(sites->Profiles().at(1).ItemName, "B");
    QTRY_VERIFY(tree->findChild<QLineEdit*>() && tree->findChild<QLineEdit*>()->isVisible());

    editor = tree->findChild<QLineEdit*>();
    editor->setText("Renamed");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(sites->Profiles().at(1).ItemName, QString("Renamed"));
    EXPECT_EQ(UserStore::instance().subKeyNames(Profiles), QStringList({"A", "Renamed"}));
    EXPECT_EQ(UserStore::instance().readValue(Profiles + "\\Renamed", "Bookmark 0"), "/kept");

    Dialogs::queueButton(QMessageBox::No);
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(sites->Profiles().count(), 2);
    Dialogs::queueButton(QMessageBox::Yes);
    child<QPushButton>(*sites, "deleteButton")->click();
    EXPECT_TRUE(dialogShownWith("Are you sure you want to delete the site profile Renamed?"));
    EXPECT_EQ(sites->Profiles().count(), 1);
    EXPECT_EQ(UserStore::instance().subKeyNames(Profiles), QStringList({"A"}));
    EXPECT_EQ(sites->currentProfile(), 0);
}

// A rename left by clicking another site, as a person does: the edit belongs to the site it
// was started on. A free name renames that site alone; a taken one is refused with the editor
// opened again on that same site, never on the one clicked.
TEST_F(SitesWindow, ARenameLeftByClickingAnotherSiteStaysWithItsSite)
{
    storeProfile("Alpha");
    storeProfile("Beta");
    storeProfile("Gamma");
    auto sites = openSites();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sites.get()));
    auto* tree = child<QTreeWidget>(*sites, "serversTreeWidget");
    // Through the window, as the windowing system delivers a click: the view takes the focus
    // from the editor first, then the press selects the row.
    const auto clickRow = [&](int row) {
        const QPoint centre = tree->visualItemRect(tree->topLevelItem(row)).center();
        QTest::mouseClick(sites->windowHandle(), Qt::LeftButton, {},
                          tree->viewport()->mapTo(sites.get(), centre));
    };
    const auto typeName = [&](const QString& name) {
        QLineEdit* editor = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            editor = tree->findChild<QLineEdit*>();
            return editor && editor->isVisible() && editor->hasFocus();
        }));
        if (!editor)
            return;
        editor->selectAll();
        QTest::keyClicks(editor, name);
    };
    const auto names = [&] {
        QStringList out;
        for (int i = 0; i < sites->Profiles().count(); ++i)
            out << sites->Profiles().at(i).ItemName;
        return out;
    };

    clickRow(1);
    QTest::keyClick(tree, Qt::Key_F2);
    typeName("Beta Two");
    clickRow(2);
    QTRY_COMPARE(names(), QStringList({"Alpha", "Beta Two", "Gamma"}));
    QTest::qWait(300); // a follow-up edit would open by now
    EXPECT_TRUE(Dialogs::shown().isEmpty()) << Dialogs::shown().first().text.toStdString();
    EXPECT_FALSE(tree->findChild<QLineEdit*>() && tree->findChild<QLineEdit*>()->isVisible());
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Beta Two");
    EXPECT_EQ(sites->currentProfile(), 2);

    clickRow(1);
    QTest::keyClick(tree, Qt::Key_F2);
    typeName("alpha");
    Dialogs::queueButton(QMessageBox::Ok);
    clickRow(2);
    QTRY_VERIFY(dialogShownWith("already exists"));
    typeName("Delta"); // in the editor that opened again
    QTest::keyClick(tree->findChild<QLineEdit*>(), Qt::Key_Return);
    QTRY_COMPARE(names(), QStringList({"Alpha", "Delta", "Gamma"}));
    EXPECT_EQ(UserStore::instance().subKeyNames(Profiles), QStringList({"Alpha", "Delta", "Gamma"}));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Delta");
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "Gamma");
    EXPECT_EQ(sites->currentProfile(), 1);
}

// "Proxy Server" shows what is stored, and Ok stores what is shown (the password in a keyring).
TEST_F(SitesWindow, ProxyWindowStoresWhatItShows)
{
    SecretStore::setInstance(std::make_unique<testsupport::FakeSecretStore>());
    UserStore::instance().writeValue(ProxyKey, "proxytype", "socks5");
    UserStore::instance().writeValue(ProxyKey, "proxyport", "1080");
    TwindowProxy window;
    window.show();
    auto* type = child<QComboBox>(window, "typeComboBox");
    EXPECT_EQ(type->currentIndex(), -1); // other case selects nothing
    EXPECT_EQ(child<QSpinBox>(window, "portSpinEdit")->value(), 1080);
    child<QLineEdit>(window, "proxyPasswordLineEdit")->setText("hidden");
    type->setCurrentText("Web Standard");
    child<QPushButton>(window, "okButton")->click();
    EXPECT_EQ(UserStore::instance().readValue(ProxyKey, "proxytype"), "Web Standard");
    EXPECT_NE(UserStore::instance().readValue(ProxyKey, "proxypassword"), "hidden");
    proxySettings() = {};
    TwindowProxy again;
    again.show();
    EXPECT_EQ(child<QLineEdit>(again, "proxyPasswordLineEdit")->text(), "hidden");
    EXPECT_FALSE(child<QLabel>(again, "keyringNoteLabel")->isVisible());
    SecretStore::setInstance(nullptr);
}

// Without a keyring (tests have no session bus) one line says where saved passwords go, naming
// the per-user store file; with one, nothing is said.
TEST_F(SitesWindow, SaysWhenNoKeyringKeepsThePasswords)
{
    storeProfile("A");
    {
        auto sites = openSites();
        const QList<QLabel*> notes = sites->findChildren<QLabel*>("keyringNoteLabel");
        ASSERT_EQ(notes.size(), 1);
        EXPECT_TRUE(notes.first()->isVisible());
        const QString note = notes.first()->text();
        EXPECT_TRUE(note.contains(UserStore::instance().filePath())) << note.toStdString();
        EXPECT_TRUE(note.contains("not saved")) << note.toStdString();
        EXPECT_FALSE(note.contains("scrambled"));
        EXPECT_TRUE(child<QPushButton>(*sites, "masterPasswordButton")->isVisible());
    }
    // The proxy window says the same of its password, and moves an old scrambled one out of
    // the store once it has told the user.
    const QString scrambled = scramblePassword("proxy-secret");
    UserStore::instance().writeValue(ProxyKey, "proxypassword", scrambled);
    Dialogs::queueButton(QMessageBox::Ok);
    {
        TwindowProxy window;
        EXPECT_TRUE(dialogShownWith("removed from the file"));
        window.show();
        EXPECT_EQ(child<QLineEdit>(window, "proxyPasswordLineEdit")->text(), "proxy-secret");
        const QString note = child<QLabel>(window, "keyringNoteLabel")->text();
        EXPECT_TRUE(child<QLabel>(window, "keyringNoteLabel")->isVisible());
        EXPECT_TRUE(note.contains("the proxy password") && note.contains(UserStore::instance().filePath()))
            << note.toStdString();
    }
    EXPECT_EQ(UserStore::instance().readValue(ProxyKey, "proxypassword"), "");
    EXPECT_FALSE(
        testsupport::readFile(UserStore::instance().filePath()).contains(scrambled.left(12).toLatin1()));
    SecretStore::setInstance(std::make_unique<testsupport::FakeSecretStore>());
    {
        auto sites = openSites();
        EXPECT_FALSE(child<QLabel>(*sites, "keyringNoteLabel")->isVisible());
    }
    SecretStore::setInstance(nullptr);
}

// An address typed as the Host Name fills the connection type, port and folder and says so;
// text that names no server is answered with a message of our own.
TEST_F(SitesWindow, AnAddressTypedAsHostNameFillsTheFields)
{
    storeProfile("A", {{"HostName", "old.example"}});
    auto sites = openSites();
    select(*sites, 0);
    auto* host = child<QLineEdit>(*sites, "hostNameLineEdit");
    auto* note = child<QLabel>(*sites, "hostNoteLabel");
    host->setText("sftp://files.example.com:2222/www");
    Q_EMIT host->editingFinished();
    EXPECT_EQ(host->text(), "files.example.com");
    EXPECT_EQ(child<QComboBox>(*sites, "protocolComboBox")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(*sites, "portLineEdit")->text(), "2222");
    EXPECT_EQ(child<QLineEdit>(*sites, "hostDirLineEdit")->text(), "/www");
    EXPECT_TRUE(note->isVisibleTo(sites.get()));
    EXPECT_TRUE(note->text().contains("Port 2222")) << note->text().toStdString();
    host->setText("ftps://secure.example.com");
    Q_EMIT host->editingFinished();
    EXPECT_EQ(child<QLineEdit>(*sites, "portLineEdit")->text(), "990");
    host->setText("http://www.example.com");
    Q_EMIT host->editingFinished();
    EXPECT_TRUE(note->text().contains("\"http://www.example.com\"")) << note->text().toStdString();
    host->setText("plain.example.com");
    Q_EMIT host->editingFinished();
    EXPECT_FALSE(note->isVisibleTo(sites.get()));
}

// Without a keyring: a password an earlier version scrambled is removed once the user was told
// (naming the store file), and the store then holds no recoverable form of it. With a master
// password chosen in the window, passwords typed are kept encrypted and come back in the next
// run after the master password was given once; a wrong one is asked again.
TEST_F(SitesWindow, WithoutAKeyringPasswordsAreAskedForOrKeptUnderAMasterPassword)
{
    const QString scrambled = scramblePassword("old-secret");
    storeProfile("A", {{"SavePassword", "1"}, {"Password", scrambled}, {"Username", "u"}});
    {
        Dialogs::queueButton(QMessageBox::Ok);
        auto sites = openSites();
        EXPECT_TRUE(dialogShownWith("removed from the file"));
        EXPECT_TRUE(dialogShownWith(UserStore::instance().filePath()));
        select(*sites, 0);
        EXPECT_EQ(child<QLineEdit>(*sites, "passwordLineEdit")->text(), "old-secret") << "usable in this run";
        const QByteArray file = testsupport::readFile(UserStore::instance().filePath());
        EXPECT_FALSE(file.contains("old-secret"));
        EXPECT_FALSE(file.contains(scrambled.left(12).toLatin1()));

        Dialogs::queuePassword("m4ster");
        Dialogs::queuePassword("m4ster");
        child<QPushButton>(*sites, "masterPasswordButton")->click();
        EXPECT_TRUE(MasterPassword::isSet(UserStore::instance()));
        EXPECT_FALSE(child<QPushButton>(*sites, "masterPasswordButton")->isVisible());
        EXPECT_TRUE(child<QLabel>(*sites, "keyringNoteLabel")->text().contains("encrypted with your master"));
        child<QLineEdit>(*sites, "passwordLineEdit")->setText("typed-secret");
        child<QPushButton>(*sites, "closeButton")->click();
    }
    const QString stored = UserStore::instance().readValue(Profiles + "\\A", "Password").value_or("");
    EXPECT_TRUE(isSealedValue(stored));
    const QByteArray file = testsupport::readFile(UserStore::instance().filePath());
    EXPECT_FALSE(file.contains("typed-secret") || file.contains("m4ster"));

    MasterPassword::instance().lock(); // the next run
    Dialogs::clearQueue();
    Dialogs::queuePassword("wrong");
    Dialogs::queuePassword("m4ster");
    {
        auto sites = openSites();
        EXPECT_EQ(Dialogs::queuedAnswers(), 0) << "asked again after the wrong one";
        select(*sites, 0);
        EXPECT_EQ(child<QLineEdit>(*sites, "passwordLineEdit")->text(), "typed-secret");
    }
    {
        auto sites = openSites(); // asked once a run
        select(*sites, 0);
        EXPECT_EQ(child<QLineEdit>(*sites, "passwordLineEdit")->text(), "typed-secret");
    }
    MasterPassword::instance().lock();
}
