#include "platform/gui/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

std::optional<bool>& trayOverride()
{
    static std::optional<bool> available;
    return available;
}

QIcon programIcon(const QWidget* window)
{
    if (window && !window->windowIcon().isNull())
        return window->windowIcon();
    if (!QApplication::windowIcon().isNull())
        return QApplication::windowIcon();
    return QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
}

} // namespace

TrayIcon::TrayIcon(QWidget* mainWindow, QObject* parent) : QObject(parent), m_window(mainWindow)
{
    buildMenu();
    if (mainWindow)
        mainWindow->installEventFilter(this);
}

TrayIcon::~TrayIcon()
{
    if (m_icon)
        m_icon->setContextMenu(nullptr);
    delete m_menu;
}

QSystemTrayIcon& TrayIcon::icon()
{
    // Made when it first shows: where the notification area is a D-Bus service, making the
    // icon and giving it its menu ask the bus about it and wait for the answers, which the
    // program's start need not wait for.
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(this);
        m_icon->setToolTip(hint());
        m_icon->setContextMenu(m_menu);
        connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::onActivated);
    }
    return *m_icon;
}

void TrayIcon::buildMenu()
{
    // A QMenu cannot have a QObject parent, so this object deletes it itself.
    m_menu = new QMenu();
    m_menu->setObjectName("trayPopupMenu");
    m_maximize = m_menu->addAction(tr("Maximize"), this, &TrayIcon::restoreMainWindow);
    m_minimize = m_menu->addAction(tr("Minimize"), this, &TrayIcon::hideMainWindow);
    m_menu->addSeparator();
    m_help = m_menu->addAction(tr("&Help"), this, &TrayIcon::helpRequested);
    m_menu->addSeparator();
    m_exit = m_menu->addAction(tr("Exit"), this, &TrayIcon::exitRequested);
    const std::initializer_list<std::pair<QAction*, const char*>> names = {{m_maximize, "trayMaximizeAction"},
                                                                           {m_minimize, "trayMinimizeAction"},
                                                                           {m_help, "trayHelpAction"},
                                                                           {m_exit, "trayExitAction"}};
    for (const auto& [action, name] : names)
        action->setObjectName(name);
}

QString TrayIcon::hint() const
{
    return QStringLiteral("Velmora Tickerine");
}

bool TrayIcon::trayAvailable()
{
    return trayOverride().value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void TrayIcon::setTrayAvailableForTesting(std::optional<bool> available)
{
    trayOverride() = available;
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange && m_window->isMinimized())
        // Hiding inside the state change confuses some window managers; do it right after.
        QTimer::singleShot(0, this, &TrayIcon::onMinimized);
    return QObject::eventFilter(watched, event);
}

void TrayIcon::onMinimized()
{
    if (!m_window || !m_window->isMinimized() || !m_minimizeToTray || !trayAvailable())
        return;
    showIcon();
    m_window->hide();
}

void TrayIcon::showIcon()
{
    m_shown = true;
    // The icon is taken when it first shows: the program's own is set once its window is up.
    icon().setIcon(programIcon(m_window));
    icon().show();
}

void TrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        restoreMainWindow();
}

void TrayIcon::restoreMainWindow()
{
    if (!m_window)
        return;
    // Clearing only the minimised bit brings a maximised window back maximised.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TrayIcon::hideMainWindow()
{
    if (!m_window)
        return;
    if (!trayAvailable()) {
        m_window->showMinimized();
        return;
    }
    showIcon();
    m_window->hide();
}
