/*
 * A "My Sites" dialog that lists the profiles of a ServerProfileStore in a tree, edits the
 * selected one through a form of fields, and connects the FTP window to it. A tree row's index is
 * also the profile's index in the store. Selecting a row sets m_currentProfile, and fillFields
 * copies that profile into the widgets; after that, each field's change handler writes straight
 * back into the profile while editable() allows it. New profiles arrive from the TForm4 wizard
 * through pendingProfile and Timer2, renames go through the tree's in-place editor and
 * nameProblem, and the store is saved on rename, connect, close and reject.
 */
#include "publish/TserversWindow.h"

#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "publish/MasterPasswordPrompt.h"
#include "publish/TForm4.h"
#include "publish/TwFTP.h"
#include "publish/TwindowProxy.h"
#include "publish/core/FtpSession.h"
#include "publish/core/HostAddress.h"
#include "publish/core/MasterPassword.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Key under which done() writes the window's Left and Top and FormCreate reads them back.
const char* const PlacementKey = "Software\\Velmora Software\\Velmora Tickerine\\TserversWindow";

// The event type is a parameter because the fields act on Enter when it is released (KeyRelease),
// not when it is pressed.
bool isEnter(const QEvent* event, QEvent::Type type)
{
    if (event->type() != type)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Same reason as in the wizard: no button may take Enter as a default button.
QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* edit(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QCheckBox* check(const QString& text, const QString& name, QWidget* parent)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    return c;
}

} // namespace

TserversWindow::TserversWindow(TwFTP* ftp, TwindowProxy* proxy, QWidget* parent)
    : QDialog(parent), m_ftp(ftp), m_proxy(proxy)
{
    setObjectName("sitesWindow");
    setWindowTitle(tr("My Sites"));
    // WindowStaysOnTopHint keeps this window above the others, which is why showProxyWindow
    // re-parents the proxy window while it is shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    // buildControls must run first, because FormCreate fills tvServers and enables or disables
    // m_fields, m_delete and m_connect.
    buildControls();
    FormCreate();
}

TserversWindow::~TserversWindow() = default;

void TserversWindow::buildControls()
{
    auto* sitesGroup = new QGroupBox(tr("My Sites"), this);
    auto* sitesLayout = new QVBoxLayout(sitesGroup);
    tvServers = new QTreeWidget(sitesGroup);
    tvServers->setObjectName("serversTreeWidget");
    tvServers->setHeaderHidden(true);
    tvServers->setAccessibleName(tr("My Sites"));
    tvServers->setRootIsDecorated(false);
    tvServers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvServers->setContextMenuPolicy(Qt::PreventContextMenu);
    tvServers->installEventFilter(this);
    sitesLayout->addWidget(tvServers);
    auto* treeButtons = new QHBoxLayout;
    m_add = button(tr("Add"), "addButton", sitesGroup);
    m_add->setFlat(true);
    m_delete = button(tr("Delete"), "deleteButton", sitesGroup);
    m_delete->setFlat(true);
    treeButtons->addWidget(m_add);
    treeButtons->addWidget(m_delete);
    sitesLayout->addLayout(treeButtons);

    auto* tabs = new QTabWidget(this);
    m_fields = buildFields();
    tabs->addTab(m_fields, tr("General"));

    m_proxyButton = button(tr("Proxy Setup"), "proxySetupButton", this);
    m_connect = button(tr("Connect"), "connectButton", this);
    QFont bold = m_connect->font();
    bold.setBold(true);
    m_connect->setFont(bold);
    m_close = button(tr("Close"), "closeButton", this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_proxyButton);
    bottom->addStretch();
    bottom->addWidget(m_connect);
    bottom->addWidget(m_close);

    auto* top = new QHBoxLayout;
    top->addWidget(sitesGroup);
    top->addWidget(tabs, 1);
    m_keyringNote = new QLabel(this);
    m_keyringNote->setObjectName("keyringNoteLabel");
    m_keyringNote->setWordWrap(true);
    m_keyringNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_masterPassword = button(tr("Set Master Password..."), "masterPasswordButton", this);
    auto* note = new QHBoxLayout;
    note->addWidget(m_keyringNote, 1);
    note->addWidget(m_masterPassword);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(note);
    layout->addLayout(bottom);

    // Both timers are 100 ms single shots that postpone work until the current editor or wizard
    // has finished: Timer1 reopens the editor after a refused name, and Timer2 adds the profile
    // the wizard left in pendingProfile.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(100);
    Timer2->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TserversWindow::editAgain);
    connect(Timer2, &QTimer::timeout, this, &TserversWindow::addPendingProfile);
    connect(m_add, &QPushButton::clicked, this, &TserversWindow::btnAddClick);
    connect(m_delete, &QPushButton::clicked, this, &TserversWindow::btnDeleteClick);
    connect(m_connect, &QPushButton::clicked, this, &TserversWindow::btnConnectClick);
    connect(m_close, &QPushButton::clicked, this, &TserversWindow::btnCloseClick);
    connect(m_masterPassword, &QPushButton::clicked, this, &TserversWindow::btnMasterPasswordClick);
    connect(m_proxyButton, &QPushButton::clicked, this, &TserversWindow::btnProxyClick);
    connect(tvServers, &QTreeWidget::currentItemChanged, this, &TserversWindow::tvServersChange);
    // A double-click connects through connectSequence alone, which, unlike the Connect button,
    // does not save the store.
    connect(tvServers, &QTreeWidget::itemDoubleClicked, this, &TserversWindow::connectSequence);
    // commitData fires also when the caption is confirmed unchanged, which counts as a clash.
    // The delegate sends it while its editor is still in use: a message box opened there takes
    // the focus from the editor, which then reports the edit a second time and is deleted under
    // the delegate. So the edit is taken once, after the editor has closed.
    connect(tvServers->itemDelegate(), &QAbstractItemDelegate::commitData, this,
            [this](QWidget*) { takeEditLater(); });
    // RevertModelCache is the hint the delegate sends when an edit is cancelled, so only then is
    // the stored name put back into the node.
    connect(tvServers->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::RevertModelCache)
                    showProfileName();
            });
    connectFieldHandlers();
    // The size is fixed and never smaller than 620 by 420.
    setFixedSize(sizeHint().expandedTo(QSize(620, 420)));
}

QWidget* TserversWindow::buildFields()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    txtHostName = edit("hostNameLineEdit", page);
    txtUsername = edit("usernameLineEdit", page);
    txtPassword = edit("passwordLineEdit", page);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPort = edit("portLineEdit", page);
    txtPort->setText("21");
    txtTimeout = new QSpinBox(page);
    txtTimeout->setObjectName("timeoutSpinEdit");
    // Timeout runs from 5 to 120 seconds and starts at 60; the port field starts at "21".
    txtTimeout->setRange(5, 120);
    txtTimeout->setValue(60);
    txtHostDirName = edit("hostDirLineEdit", page);
    txtLocalDirName = edit("localDirLineEdit", page);
    txtComment = edit("commentLineEdit", page);
    chkAnonymous = check(tr("Anonymous"), "anonymousCheckBox", page);
    chkPassiveMode = check(tr("Passive Mode"), "passiveModeCheckBox", page);
    chkSavePassword = check(tr("Save Password"), "savePasswordCheckBox", page);
    noop = check(tr("Stay Connected"), "stayConnectedCheckBox", page);
    protocolDrop = new QComboBox(page);
    protocolDrop->setObjectName("protocolComboBox");
    // Item order is the profile's Protocol value: 0 FTP, 1 SFTP, and so on. fillFields shows
    // Secure profiles as 1, and protocolDropChange gives 1 port 22.
    protocolDrop->addItems({"FTP", "SFTP", "FTP + SSL", "FTP + SSL + Data", "FTP + SSL Implicit"});
    m_browse = button("...", "browseButton", page);
    m_browse->setToolTip(tr("Browse"));
    m_browse->setAccessibleName(tr("Browse"));
    txtLocalDirName->setAccessibleName(tr("Initial Local Folder"));
    auto* local = new QHBoxLayout;
    local->addWidget(txtLocalDirName);
    local->addWidget(m_browse);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {chkAnonymous, chkPassiveMode, chkSavePassword, noop})
        checks->addWidget(c);
    form->addRow(tr("Host Name"), txtHostName);
    m_hostNote = new QLabel(page);
    m_hostNote->setObjectName("hostNoteLabel");
    m_hostNote->setWordWrap(true);
    m_hostNote->hide();
    // The row stays hidden until readHostAddress has something to report.
    form->addRow(QString(), m_hostNote);
    form->addRow(tr("Username"), txtUsername);
    form->addRow(tr("Password"), txtPassword);
    form->addRow(checks);
    form->addRow(tr("Port"), txtPort);
    form->addRow(tr("Timeout (secs)"), txtTimeout);
    form->addRow(tr("Connection Type:"), protocolDrop);
    form->addRow(tr("Initial Host Folder"), txtHostDirName);
    form->addRow(tr("Initial Local Folder"), local);
    form->addRow(tr("Comment"), txtComment);
    // Enter released in these widgets connects; noop, the combo box and the browse button get no
    // filter.
    for (QWidget* w : std::initializer_list<QWidget*>{txtHostName, txtUsername, txtPassword, txtPort,
                                                      txtTimeout, txtHostDirName, txtLocalDirName, txtComment,
                                                      chkAnonymous, chkPassiveMode, chkSavePassword})
        w->installEventFilter(this);
    return page;
}

void TserversWindow::connectFieldHandlers()
{
    // Binds one line edit to one QString member of the current profile through a pointer to
    // member; the value is written only while editable() is true.
    const auto text = [this](QLineEdit* e, QString ServerProfileData::*field) {
        connect(e, &QLineEdit::textChanged, this, [this, field](const QString& value) {
            if (editable())
                current()->*field = value;
        });
    };
    text(txtHostName, &ServerProfileData::HostName);
    connect(txtHostName, &QLineEdit::editingFinished, this, &TserversWindow::readHostAddress);
    text(txtUsername, &ServerProfileData::Username);
    text(txtPassword, &ServerProfileData::Password);
    text(txtHostDirName, &ServerProfileData::HostDirName);
    text(txtLocalDirName, &ServerProfileData::LocalDirName);
    text(txtComment, &ServerProfileData::Comment);
    const auto flag = [this](QCheckBox* c, bool ServerProfileData::*field) {
        connect(c, &QCheckBox::toggled, this, [this, field](bool value) {
            if (editable())
                current()->*field = value;
        });
    };
    flag(chkPassiveMode, &ServerProfileData::PassiveMode);
    flag(chkSavePassword, &ServerProfileData::SavePassword);
    flag(noop, &ServerProfileData::UseNoop);
    // Text that does not parse as a whole number leaves Port unchanged; "2a" or an empty field
    // keeps the previous port.
    connect(txtPort, &QLineEdit::textChanged, this, [this](const QString& value) {
        bool ok = false;
        const int port = value.toInt(&ok);
        if (editable() && ok)
            current()->Port = port;
    });
    connect(txtTimeout, &QSpinBox::valueChanged, this, [this](int value) {
        if (editable())
            current()->Timeout = value;
    });
    // Anonymous has its own handler because checking it also fills the user name and password.
    connect(chkAnonymous, &QCheckBox::toggled, this, &TserversWindow::chkAnonymousClick);
    connect(protocolDrop, &QComboBox::currentIndexChanged, this, &TserversWindow::protocolDropChange);
    // Choosing the type that is already shown applies it too: a profile may show "SFTP" for
    // its Secure flag while its protocol says something else.
    connect(protocolDrop, &QComboBox::activated, this, &TserversWindow::protocolDropChange);
    connect(m_browse, &QPushButton::clicked, this, &TserversWindow::browseClick);
}

void TserversWindow::FormCreate()
{
    m_loadingFields = false;
    m_currentProfile = -1;
    m_profiles = std::make_unique<ServerProfileStore>(UserStore::instance());
    m_profiles->loadProfiles();
    // Tree rows are created in store order, which sets up the rule every handler relies on: tree
    // row i shows profile i.
    for (int i = 0; i < m_profiles->count(); ++i) {
        auto* node = new QTreeWidgetItem(tvServers, {m_profiles->at(i).ItemName});
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    }
    // The fields stay disabled until a row is selected.
    setProfileFieldsEnabled(false);
    m_keyring = m_profiles->keyringAvailable();
    settlePasswords(m_keyring);
    showKeyringNote();
    UserStore& store = UserStore::instance();
    const auto left = store.readValue(PlacementKey, "Left");
    const auto top = store.readValue(PlacementKey, "Top");
    // The saved position is used only when both Left and Top exist.
    if (left && top)
        move(left->toInt(), top->toInt());
}

// Without a keyring, sealed passwords need the master password (asked once a run); passwords
// an earlier version scrambled are moved at once, and where they cannot be kept the user is
// told before they are removed from the store.
void TserversWindow::settlePasswords(bool keyring)
{
    // Sealed passwords are opened only when there is no keyring, some are locked, and the prompt
    // succeeds; otherwise they stay locked.
    if (!keyring && m_profiles->lockedPasswords() > 0 && MasterPasswordPrompt::unlock(this))
        m_profiles->openSealedPasswords();
    const int scrambled = m_profiles->scrambledPasswords();
    if (scrambled == 0)
        return;
    if (!keyring && !MasterPassword::instance().unlocked())
        MasterPasswordPrompt::tellDropped(this, tr("My Sites"), scrambled);
    // The save runs whenever any scrambled password exists, whatever the prompt returned.
    if (!m_profiles->saveProfiles())
        Dialogs::error(this, tr("My Sites"), SaveProfilesError);
}

void TserversWindow::showKeyringNote()
{
    m_keyringNote->setVisible(!m_keyring);
    // The master password button shows only without a keyring and while no master password is set.
    m_masterPassword->setVisible(!m_keyring && !MasterPassword::isSet(UserStore::instance()));
    if (!m_keyring)
        m_keyringNote->setText(MasterPasswordPrompt::noKeyringNote(tr("site passwords")));
}

// The passwords typed in this window are kept encrypted from the next save on.
void TserversWindow::btnMasterPasswordClick()
{
    MasterPasswordPrompt::choose(this);
    showKeyringNote();
}

void TserversWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TserversWindow::FormShow()
{
    // With an empty store the wizard opens on its own, once per window object because of
    // m_wizardOpened; the zero-delay timer lets the show finish first, so the wizard opens over a
    // visible window.
    if (m_profiles->count() == 0 && !m_wizardOpened) {
        m_wizardOpened = true;
        QTimer::singleShot(0, this, &TserversWindow::btnAddClick);
    }
}

ServerProfileData* TserversWindow::current() const
{
    // Null for -1 or for any index past the end of the store, for example right after a delete.
    return m_currentProfile < 0 || m_currentProfile >= m_profiles->count()
               ? nullptr
               : &m_profiles->at(m_currentProfile);
}

void TserversWindow::setProfileFieldsEnabled(bool enabled)
{
    m_fields->setEnabled(enabled);
    m_delete->setEnabled(enabled);
    m_connect->setEnabled(enabled);
}

void TserversWindow::tvServersChange()
{
    showProfile(-1);
}

void TserversWindow::showProfile(int position)
{
    QTreeWidgetItem* selected = tvServers->currentItem();
    // An explicit position wins; otherwise the selected row is used, and with no selection nothing
    // is current and the fields are disabled.
    m_currentProfile = position >= 0 ? position : selected ? tvServers->indexOfTopLevelItem(selected) : -1;
    if (!current()) {
        m_currentProfile = -1;
        setProfileFieldsEnabled(false);
        return;
    }
    setProfileFieldsEnabled(true);
    // m_loadingFields is raised around the filling; tvServersEdited ignores edits while it is set.
    m_loadingFields = true;
    fillFields(*current());
    m_loadingFields = false;
}

void TserversWindow::fillFields(const ServerProfileData& p)
{
    txtHostName->setText(p.HostName);
    txtUsername->setText(p.Username);
    txtPassword->setText(p.Password);
    txtPort->setText(QString::number(p.Port));
    txtTimeout->setValue(p.Timeout);
    txtHostDirName->setText(p.HostDirName);
    txtLocalDirName->setText(p.LocalDirName);
    txtComment->setText(p.Comment);
    noop->setChecked(p.UseNoop);
    chkAnonymous->setChecked(p.Anonymous);
    chkPassiveMode->setChecked(p.PassiveMode);
    chkSavePassword->setChecked(p.SavePassword);
    // A Secure profile always shows SFTP, whatever its Protocol says; for example, Secure with
    // Protocol 2 shows index 1.
    protocolDrop->setCurrentIndex(p.Secure ? 1 : p.Protocol);
}

void TserversWindow::chkAnonymousClick(bool checked)
{
    if (!editable())
        return;
    current()->Anonymous = checked;
    // Unchecking keeps the user name and password already in the fields; checking overwrites them,
    // and the text handlers then store both in the profile.
    if (!checked)
        return;
    txtUsername->setText("anonymous");
    txtPassword->setText(AnonymousPassword);
}

void TserversWindow::protocolDropChange(int index)
{
    if (!editable())
        return;
    // Any choice clears Secure and resets the port to 22 for SFTP or 21 for every other type, so a
    // custom port is replaced.
    current()->Protocol = index;
    current()->Secure = false;
    txtPort->setText(index == 1 ? "22" : "21");
}

void TserversWindow::readHostAddress()
{
    const QString typed = txtHostName->text().trimmed();
    m_hostNote->setVisible(false);
    // Only text with a colon, slash or space is parsed; a plain "ftp.example.com" is left as typed
    // and the note stays hidden.
    if (!editable() || !typed.contains(QRegularExpression(QStringLiteral("[:/ ]"))))
        return;
    const HostAddress address = ParseHostAddress(typed);
    m_hostNote->setVisible(true);
    if (!address.error.isEmpty()) {
        m_hostNote->setText(address.error);
        return;
    }
    QStringList filled;
    // The default port is set before an explicit one, so the explicit port wins. If the parse gave
    // protocol 1 and port 2222, the type becomes SFTP, the port goes to DefaultPort(1) and then to
    // 2222, and the note reads "Connection Type SFTP, Port 2222".
    if (address.protocol >= 0) {
        protocolDrop->setCurrentIndex(address.protocol);
        protocolDropChange(address.protocol); // also when the type shown was the same
        txtPort->setText(QString::number(DefaultPort(address.protocol)));
        filled << tr("Connection Type %1").arg(protocolDrop->itemText(address.protocol));
    }
    if (address.port > 0)
        txtPort->setText(QString::number(address.port));
    if (address.port > 0 || address.protocol >= 0)
        filled << tr("Port %1").arg(txtPort->text());
    if (!address.folder.isEmpty()) {
        txtHostDirName->setText(address.folder);
        filled << tr("Initial Host Folder %1").arg(address.folder);
    }
    // The host name is replaced last, with the bare host; this goes through textChanged, so it is
    // stored in the profile.
    txtHostName->setText(address.host);
    m_hostNote->setText(tr("Taken from the address: %1.").arg(filled.join(tr(", "))));
}

void TserversWindow::browseClick()
{
    const QString folder = Dialogs::existingFolder(this, tr("Initial Local Folder"), txtLocalDirName->text());
    if (!folder.isEmpty())
        txtLocalDirName->setText(folder);
}

bool TserversWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tvServers && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // F2 renames and Delete deletes the selected site, only while editable(); any other key,
        // Enter included, goes on to the tree as usual.
        if ((key == Qt::Key_F2 || key == Qt::Key_Delete) && editable()) {
            key == Qt::Key_F2 ? startEditingSelected() : btnDeleteClick();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (watched != tvServers && isEnter(event, QEvent::KeyRelease)) {
        btnConnectClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TserversWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape goes to btnCloseClick, which saves and closes the FTP window, instead of the plain
    // QDialog handling.
    if (event->key() == Qt::Key_Escape) {
        btnCloseClick();
        return;
    }
    // Enter acts on release in the fields, never as a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void TserversWindow::startEditingSelected()
{
    editRow(tvServers->currentItem());
}

// Opens the in-place editor on item and remembers the row, so that what follows the edit (the
// check of the name, a clash, Escape) works on that site even when another has been clicked
// meanwhile.
void TserversWindow::editRow(QTreeWidgetItem* item)
{
    const int row = item ? tvServers->indexOfTopLevelItem(item) : -1;
    if (row < 0)
        return;
    // A persistent index follows its row when rows are removed and becomes invalid when that row
    // itself is removed, so editedItem() then returns null.
    m_editedRow = QPersistentModelIndex(tvServers->model()->index(row, 0));
    tvServers->editItem(item);
}

QTreeWidgetItem* TserversWindow::editedItem() const
{
    return m_editedRow.isValid() ? tvServers->topLevelItem(m_editedRow.row()) : nullptr;
}

// After a clash the editor opens again on the site whose name was refused, selected.
void TserversWindow::editAgain()
{
    QTreeWidgetItem* item = editedItem();
    if (!item)
        return;
    tvServers->setCurrentItem(item);
    editRow(item);
}

void TserversWindow::takeEditLater()
{
    // m_editPending folds repeated commitData signals into one queued call, which runs after the
    // editor has closed.
    if (m_editPending)
        return;
    m_editPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_editPending = false;
            tvServersEdited(editedItem());
        },
        Qt::QueuedConnection);
}

// An edit left with Escape shows the profile's own name again (a clash leaves the typed
// caption in the node for the editor that opens again).
void TserversWindow::showProfileName()
{
    QTreeWidgetItem* item = editedItem();
    const int row = item ? tvServers->indexOfTopLevelItem(item) : -1;
    if (row >= 0 && row < m_profiles->count())
        item->setText(0, m_profiles->at(row).ItemName);
}

void TserversWindow::tvServersEdited(QTreeWidgetItem* item)
{
    const int row = item ? tvServers->indexOfTopLevelItem(item) : -1;
    // Edits arriving while fields load, or for a row with no profile, are ignored.
    if (m_loadingFields || row < 0 || row >= m_profiles->count())
        return;
    const QString name = item->text(0);
    const QString problem = m_profiles->nameProblem(name, row);
    if (!problem.isEmpty()) {
        Dialogs::information(this, tr("My Sites"), problem);
        // On a clash the typed caption stays in the node, the row is pinned again, and Timer1
        // reopens the editor 100 ms later.
        m_editedRow = QPersistentModelIndex(tvServers->model()->index(row, 0));
        Timer1->start();
        return;
    }
    // Saving drops the sub-key of the old name in the same change of the store.
    m_profiles->at(row).ItemName = name;
    if (!m_profiles->saveProfiles())
        Dialogs::error(this, tr("My Sites"), tr(SaveProfilesError));
}

void TserversWindow::btnAddClick()
{
    // The wizard is made on the stack and exec() blocks; the profile is added later by Timer2, not
    // here.
    TForm4 wizard(*this, this);
    wizard.exec();
}

void TserversWindow::addPendingProfile()
{
    // Node and profile are both appended at the end, which keeps tree row and store index equal.
    // Port 21 and timeout 120 are fixed here. Nothing is saved until a later save, and
    // setCurrentItem shows the new profile through currentItemChanged.
    auto* node = new QTreeWidgetItem(tvServers, {pendingProfile.name});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    auto profile = std::make_unique<ServerProfileData>();
    profile->ItemName = pendingProfile.name;
    profile->HostName = pendingProfile.hostName;
    profile->Username = pendingProfile.userName;
    profile->Password = pendingProfile.password;
    profile->Anonymous = pendingProfile.anonymous;
    profile->SavePassword = pendingProfile.savePassword;
    profile->HostDirName = pendingProfile.remoteFolder;
    profile->Port = 21;
    profile->Timeout = 120;
    m_profiles->append(std::move(profile));
    tvServers->setCurrentItem(node);
}

void TserversWindow::btnDeleteClick()
{
    if (m_currentProfile == -1)
        return;
    const QString question =
        tr("Are you sure you want to delete the site profile %1?").arg(current()->ItemName);
    if (Dialogs::question(this, tr("Delete?"), question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    const int position = m_currentProfile;
    // The key is erased while the position still names this profile, before removeAt shifts the
    // later ones down.
    m_profiles->eraseProfileKey(position);
    m_profiles->removeAt(position);
    m_currentProfile = -1;
    // The tree row at the same position goes too, keeping rows and profiles aligned; showProfile
    // then takes whatever row the tree now selects.
    delete tvServers->takeTopLevelItem(position);
    showProfile(-1);
    if (m_profiles->count() == 0)
        setProfileFieldsEnabled(false);
}

void TserversWindow::connectSequence()
{
    // done() closes the window and stores its position first; the store is not touched, so
    // current() still points at the chosen profile.
    done(QDialog::Accepted);
    ServerProfileData* profile = current();
    if (!profile || !m_ftp)
        return;
    try {
        m_ftp->show();
        // Lets the FTP window appear before connectToProfile runs.
        QApplication::processEvents();
        m_ftp->connectToProfile(profile->HostName, profile->Username, profile->Password, profile->Port,
                                *profile);
    } catch (...) {
        // The window has closed already; the FTP window shows what went wrong.
    }
}

void TserversWindow::btnConnectClick()
{
    connectSequence();
    if (!m_profiles->saveProfiles())
        Dialogs::error(this, tr("My Sites"), tr(SaveProfilesError));
    done(QDialog::Accepted);
}

void TserversWindow::btnCloseClick()
{
    if (!m_profiles->saveProfiles())
        Dialogs::error(this, tr("My Sites"), tr(SaveProfilesError));
    if (m_ftp)
        m_ftp->close();
    done(QDialog::Rejected);
}

// Any reject outside the Close button, such as the title bar's close button, also saves the store.
void TserversWindow::reject()
{
    if (!m_profiles->saveProfiles())
        Dialogs::error(this, tr("My Sites"), tr(SaveProfilesError));
    QDialog::reject();
}

void TserversWindow::btnProxyClick()
{
    showProxyWindow(this);
}

// The proxy window is made with the other windows of the publish, but it belongs to the
// window that opens it while it shows: so it opens in front of that window (this one stays
// on top of all others) and is modal to it.
void TserversWindow::showProxyWindow(QWidget* opener)
{
    if (!m_proxy)
        return;
    // The original parent is held in a QPointer and restored only while the proxy window still
    // exists; passing windowFlags() keeps it a separate window after each setParent.
    QPointer<QWidget> owner = m_proxy->parentWidget();
    m_proxy->setParent(opener, m_proxy->windowFlags());
    m_proxy->exec();
    if (m_proxy)
        m_proxy->setParent(owner, m_proxy->windowFlags());
}

void TserversWindow::done(int result)
{
    UserStore& store = UserStore::instance();
    // Both coordinates are written in one batch. Every way of closing this window passes through
    // done(), so the position is always stored.
    UserStore::Batch batch(store);
    store.writeValue(PlacementKey, "Left", QString::number(x()));
    store.writeValue(PlacementKey, "Top", QString::number(y()));
    batch.commit();
    QDialog::done(result);
}
