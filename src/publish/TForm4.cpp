/*
 * A five-page wizard that collects a new server profile for the sites window it is given: name,
 * login, host and folder, and a proxy choice, each on its own page of a stacked widget. Next and
 * Enter move forward only when the page's required field is filled, which means a name the sites
 * window's profile store accepts on page one and a host on page three. Finish copies the fields
 * into that window's pendingProfile, closes the wizard and starts the window's Timer2, which adds
 * the profile after the wizard is gone.
 */
#include "publish/TForm4.h"

#include "platform/gui/Dialogs.h"
#include "platform/gui/Labels.h"
#include "platform/gui/PaletteShades.h"
#include "publish/TserversWindow.h"
#include "publish/TwindowProxy.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// True only for a key press of Return or keypad Enter; key releases are handled by the other
// branch of the event filter.
bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// autoDefault is off so that Enter in a line edit never clicks a default button; Enter reaches
// nextClick only through the event filter.
QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm4::TForm4(TserversWindow& sites, QWidget* parent) : QDialog(parent), m_sites(sites)
{
    setObjectName("serverWizard");
    setWindowTitle(tr("Server Profile Wizard"));
    m_pages = new QStackedWidget(this);
    // Page order matters: a page's index is its step minus one, which step() and goToStep() rely
    // on. Steps 1 to 4 get a Next button, so m_next[0] to m_next[3] are filled; step 5 has none.
    m_pages->addWidget(makePage(1, tr("Server Profile Name"),
                                tr("What would you like to name this server profile?"), stepOneBody(), false,
                                true, true, false));
    m_pages->addWidget(makePage(2, tr("Username and Password"),
                                tr("What is your username and password used to connect to this server?"),
                                stepTwoBody(), true, true, true, false));
    m_pages->addWidget(makePage(3, tr("Hostname"), tr("What is the default Hostname for this server?"),
                                stepThreeBody(), true, true, true, false));
    m_pages->addWidget(makePage(4, tr("Advanced Settings"),
                                tr("Do you use a proxy or socks server to access the internet?"),
                                stepFourBody(), true, true, true, false));
    m_pages->addWidget(makePage(5, tr("Congratulations, you have sucessfully completed the server setup."),
                                QString(), new QWidget(this), true, false, false, true));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    // Next starts disabled on steps 1 and 3 until a name or host is typed; steps 2 and 4 have no
    // required field.
    m_next[0]->setEnabled(false);
    m_next[2]->setEnabled(false);
    goToStep(1);
}

// Builds one page: a banner with the step count and subtitle, the bold question (left out when
// empty, as on the last page), the body taking the spare height, and a right-aligned button row
// ordered Back, Next, Finish, Cancel. Only a page with next set writes m_next[step - 1], so such a
// step must be 1 to 4.
QWidget* TForm4::makePage(int step, const QString& subtitle, const QString& question, QWidget* body,
                          bool back, bool next, bool cancel, bool finish)
{
    auto* page = new QWidget(this);
    page->setObjectName(QString("step%1Page").arg(step));
    auto* layout = new QVBoxLayout(page);
    auto* header = new QWidget(page);
    header->setAutoFillBackground(true);
    header->setStyleSheet(shades::BannerStyleSheet());
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->addWidget(BoldLabel(tr("Server Profile Wizard (Step %1 of 5)").arg(step), header));
    headerLayout->addWidget(new QLabel(subtitle, header));
    layout->addWidget(header);
    if (!question.isEmpty())
        layout->addWidget(BoldLabel(question, page));
    layout->addWidget(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString prefix = QString("step%1").arg(step);
    if (back) {
        QPushButton* b = button(tr("<< Back"), prefix + "BackButton", page);
        connect(b, &QPushButton::clicked, this, &TForm4::backClick);
        buttons->addWidget(b);
    }
    if (next) {
        m_next[step - 1] = button(tr("Next >>"), prefix + "NextButton", page);
        connect(m_next[step - 1], &QPushButton::clicked, this, &TForm4::nextClick);
        buttons->addWidget(m_next[step - 1]);
    }
    if (finish) {
        QPushButton* b = button(tr("Finish"), prefix + "FinishButton", page);
        connect(b, &QPushButton::clicked, this, &TForm4::btnFinishClick);
        buttons->addWidget(b);
    }
    if (cancel) {
        QPushButton* b = button(tr("Cancel"), prefix + "CancelButton", page);
        // Cancel goes straight to QDialog::reject, so nothing reaches the pending profile.
        connect(b, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    return page;
}

QWidget* TForm4::stepOneBody()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* nameLabel = new QLabel(tr("Profile Name: (example: My Home Site)"), body);
    layout->addWidget(nameLabel);
    eNickname = new QLineEdit(body);
    eNickname->setAccessibleName(tr("Profile Name"));
    nameLabel->setBuddy(eNickname);
    eNickname->setObjectName("nicknameLineEdit");
    // The filter turns Enter into nextClick and key releases into eNicknameKeyUp.
    eNickname->installEventFilter(this);
    layout->addWidget(eNickname);
    layout->addStretch();
    return body;
}

QWidget* TForm4::stepTwoBody()
{
    auto* body = new QWidget(this);
    auto* form = new QFormLayout(body);
    eUser = new QLineEdit(body);
    eUser->setObjectName("userLineEdit");
    ePass = new QLineEdit(body);
    ePass->setObjectName("passwordLineEdit");
    ePass->setEchoMode(QLineEdit::Password);
    cAnon = new QCheckBox(tr("Anonymous"), body);
    cAnon->setObjectName("anonymousCheckBox");
    cSavePass = new QCheckBox(tr("Save Password"), body);
    cSavePass->setObjectName("savePasswordCheckBox");
    cSavePass->setChecked(true);
    form->addRow(tr("Username:"), eUser);
    form->addRow(tr("Password:"), ePass);
    form->addRow(cAnon);
    form->addRow(cSavePass);
    for (QWidget* w : {static_cast<QWidget*>(eUser), static_cast<QWidget*>(ePass),
                       static_cast<QWidget*>(cAnon), static_cast<QWidget*>(cSavePass)})
        w->installEventFilter(this);
    // clicked rather than toggled, so only a user click fills or clears the credentials.
    connect(cAnon, &QCheckBox::clicked, this, &TForm4::cAnonClick);
    return body;
}

QWidget* TForm4::stepThreeBody()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* hostLabel = new QLabel(tr("Hostname: (ftp.example.com)"), body);
    layout->addWidget(hostLabel);
    eHost = new QLineEdit(body);
    eHost->setAccessibleName(tr("Hostname"));
    hostLabel->setBuddy(eHost);
    eHost->setObjectName("hostLineEdit");
    layout->addWidget(eHost);
    auto* folderLabel = new QLabel(tr("Default folder on host: (optional)"), body);
    layout->addWidget(folderLabel);
    eRemotePath = new QLineEdit(body);
    eRemotePath->setAccessibleName(tr("Default folder on host"));
    folderLabel->setBuddy(eRemotePath);
    eRemotePath->setObjectName("remotePathLineEdit");
    layout->addWidget(eRemotePath);
    layout->addStretch();
    eHost->installEventFilter(this);
    eRemotePath->installEventFilter(this);
    // textChanged and key release both update Next, so pasted text enables it as well.
    connect(eHost, &QLineEdit::textChanged, this, &TForm4::eHostChange);
    return body;
}

QWidget* TForm4::stepFourBody()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    QPushButton* no = button(tr("No, I don't even  know what that is."), "noProxyButton", body);
    QPushButton* yes = button(tr("Yes, I use a proxy or socks server."), "yesProxyButton", body);
    // "No" jumps to the final page; "Yes" opens the proxy window and stays on step 4, whose Next
    // button then moves on.
    connect(no, &QPushButton::clicked, this, [this] { goToStep(5); });
    connect(yes, &QPushButton::clicked, this, &TForm4::btnYesProxyClick);
    layout->addWidget(no);
    layout->addWidget(yes);
    layout->addStretch();
    return body;
}

int TForm4::step() const
{
    return m_pages->currentIndex() + 1;
}

// Only step 1 puts the focus on a field.
void TForm4::goToStep(int step)
{
    m_pages->setCurrentIndex(step - 1);
    if (step == 1)
        eNickname->setFocus();
}

bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on any filtered widget, the step 2 check boxes included, acts as Next and is swallowed
    // so the widget never sees it.
    if (isEnter(event)) {
        nextClick();
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        if (watched == eNickname)
            eNicknameKeyUp();
        else if (watched == eHost)
            eHostChange();
    }
    return QDialog::eventFilter(watched, event);
}

void TForm4::eNicknameKeyUp()
{
    m_next[0]->setEnabled(!eNickname->text().isEmpty());
}

void TForm4::eHostChange()
{
    m_next[2]->setEnabled(!eHost->text().isEmpty());
}

void TForm4::cAnonClick(bool checked)
{
    // Checking fills the fixed user name and the wizard's anonymous password; unchecking clears
    // both, so typed credentials are lost either way.
    eUser->setText(checked ? QStringLiteral("anonymous") : QString());
    ePass->setText(checked ? QLatin1String(WizardAnonymousPassword) : QString());
}

void TForm4::nextClick()
{
    // Each case checks its own page before moving on. On step 1 an empty name returns silently,
    // and any text from nameProblem is shown and keeps the user there; -1 is passed where the
    // sites window passes the row being renamed. Step 5 does nothing.
    switch (step()) {
    case 1: {
        if (eNickname->text().isEmpty())
            return;
        const QString problem = m_sites.Profiles().nameProblem(eNickname->text(), -1);
        if (!problem.isEmpty()) {
            Dialogs::information(this, tr("Server Profile Wizard"), problem);
            return;
        }
        goToStep(2);
        return;
    }
    case 2:
        goToStep(3);
        return;
    case 3:
        if (!eHost->text().isEmpty())
            goToStep(4);
        return;
    case 4:
        goToStep(5);
        return;
    default:
        return;
    }
}

void TForm4::backClick()
{
    // Back on step 1 does nothing.
    if (step() > 1)
        goToStep(step() - 1);
}

void TForm4::btnYesProxyClick()
{
    m_sites.showProxyWindow(this);
}

void TForm4::btnFinishClick()
{
    // The fields are written into the sites window's pendingProfile before accept(). Port, timeout
    // and protocol are not collected here, and neither is the proxy choice.
    PendingProfile& p = m_sites.pendingProfile;
    p.name = eNickname->text();
    p.hostName = eHost->text();
    p.userName = eUser->text();
    p.password = ePass->text();
    p.remoteFolder = eRemotePath->text();
    p.anonymous = cAnon->isChecked();
    p.savePassword = cSavePass->isChecked();
    accept();
    // Timer2 is a 100 ms single shot, so the profile is added after exec() in btnAddClick has
    // returned and this stack-made wizard has been destroyed.
    m_sites.Timer2->start();
}
