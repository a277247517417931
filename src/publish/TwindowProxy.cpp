/*
 * Edits the process-wide proxy settings in a modal dialog. The constructor builds the form and
 * runs FormCreate, which resets and loads the settings from the user store and settles a locked or
 * scrambled password. Each show refills the fields from those settings, and Ok writes the fields
 * back and saves them. Without a keyring, a note explains how the proxy password is kept.
 */
#include "publish/TwindowProxy.h"

#include "platform/SecretStore.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "publish/MasterPasswordPrompt.h"
#include "publish/core/MasterPassword.h"
#include "publish/core/ProxySettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

TwindowProxy::TwindowProxy(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Proxy Server"));
    setObjectName("proxyWindow");
    auto* form = new QFormLayout;
    m_hostName = new QLineEdit(this);
    m_hostName->setObjectName("proxyHostnameLineEdit");
    m_login = new QLineEdit(this);
    m_login->setObjectName("proxyLoginLineEdit");
    m_password = new QLineEdit(this);
    m_password->setObjectName("proxyPasswordLineEdit");
    m_password->setEchoMode(QLineEdit::Password);
    m_port = new QSpinBox(this);
    m_port->setObjectName("portSpinEdit");
    // Uses the full int range, so any stored port is shown as it is instead of being clamped to
    // the spin box's default range.
    m_port->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_type = new QComboBox(this);
    m_type->setObjectName("typeComboBox");
    m_type->addItems({"Socks4", "Socks5", "Web Standard", "Relay", "Socks4a"});
    // No type is selected until FormShow finds a stored one; if none is found, Ok saves an empty
    // type.
    m_type->setCurrentIndex(-1);
    form->addRow(tr("Proxy Hostname:"), m_hostName);
    form->addRow(tr("Proxy Login:"), m_login);
    form->addRow(tr("Proxy Password:"), m_password);
    form->addRow(tr("Port:"), m_port);
    form->addRow(tr("Type:"), m_type);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("cancelButton");
    connect(ok, &QPushButton::clicked, this, &TwindowProxy::btnOkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_keyringNote = new QLabel(this);
    m_keyringNote->setObjectName("keyringNoteLabel");
    m_keyringNote->setWordWrap(true);
    m_keyringNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_keyringNote);
    layout->addWidget(buttons);
    FormCreate();
}

void TwindowProxy::FormCreate()
{
    // Resets first, so a failed load leaves defaults instead of values from an earlier load.
    proxySettings() = {};
    m_keyring = SecretStore::instance().available();
    if (!loadProxySettings(UserStore::instance()))
        Dialogs::error(this, tr("Proxy Server"), OpenProxyError);
    else
        settlePassword();
    // The note shows only when no keyring answered at the time the window was made.
    m_keyringNote->setVisible(!m_keyring);
    if (!m_keyring)
        m_keyringNote->setText(MasterPasswordPrompt::noKeyringNote(tr("the proxy password")));
}

// As the Sites window does: a sealed password needs the master password, one an earlier
// version scrambled is moved at once or, told first, removed.
void TwindowProxy::settlePassword()
{
    // Without a keyring, a locked password is unlocked through the prompt and the settings are
    // read again. If that second read fails, the method stops before touching any scrambled
    // password.
    if (!m_keyring && proxyPasswordLocked() && MasterPasswordPrompt::unlock(this) &&
        !loadProxySettings(UserStore::instance()))
        return;
    if (!proxyPasswordScrambled())
        return;
    // With neither a keyring nor an unlocked master password, the user is told that one password
    // is dropped before the save.
    if (!m_keyring && !MasterPassword::instance().unlocked())
        MasterPasswordPrompt::tellDropped(this, tr("Proxy Server"), 1);
    // Saving rewrites the settings, which is how the scrambled password is moved or dropped.
    if (!saveProxySettings(UserStore::instance()))
        Dialogs::error(this, tr("Proxy Server"), SaveProxyError);
}

void TwindowProxy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs on every show, so edits cancelled earlier are replaced by the stored settings.
    FormShow();
}

void TwindowProxy::FormShow()
{
    const ProxySettings& s = proxySettings();
    m_hostName->setText(s.hostName);
    m_login->setText(s.login);
    m_password->setText(s.password);
    // A stored port that is not a number reads as 0.
    m_port->setValue(s.port.toInt());
    const int index = m_type->findText(s.type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown or empty stored type leaves the combo box's current choice unchanged.
    if (index >= 0)
        m_type->setCurrentIndex(index);
    m_hostName->setFocus();
}

void TwindowProxy::btnOkClick()
{
    ProxySettings& s = proxySettings();
    s.hostName = m_hostName->text();
    s.login = m_login->text();
    s.password = m_password->text();
    s.port = QString::number(m_port->value());
    s.type = m_type->currentIndex() < 0 ? QString() : m_type->currentText();
    if (!saveProxySettings(UserStore::instance()))
        Dialogs::error(this, tr("Proxy Server"), SaveProxyError);
    // The dialog closes, and the settings in memory keep the new values, even when saving failed.
    accept();
}
