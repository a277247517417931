#include "app/AppTestWorld.h"
#include "app/ThtmlWindow.h"
#include "app/TwMain.h"
#include "app/TwinAbout.h"
#include "common/AppState.h"
#include "mynews/TlinkWindow.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "publish/TForm2.h"
#include "publish/TForm4.h"
#include "publish/TserversWindow.h"
#include "publish/TwFTP.h"
#include "publish/TwindowProxy.h"
#include "sources/TaddFeedWin.h"
#include "sources/Tfeedinfowin.h"
#include "ticker/Fmovie.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The controls a user can reach with Tab: shown, enabled, taking focus by Tab, and not
// handing it to another (a spin box hands it to its text field).
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy() && widget->window() == window)
            stops << widget;
    return stops;
}

QString describe(const QWidget* widget)
{
    return QString("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
}

// Presses Tab until the focus comes back to where it started (or gets stuck in a control that
// keeps it); the widgets it visited in order.
QList<QWidget*> walkWithTab(QWidget* window, QWidget* start)
{
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < 400; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now && now == visited.last())
            continue; // a label steps through its own links first
        if (!now || now == visited.first())
            break;
        visited << now;
    }
    Q_UNUSED(window);
    return visited;
}

class TabOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        testsupport::UseOwnProgramFolder(m_dir.path());
        m_main = std::make_unique<TwMain>();
        m_main->resize(900, 700);
        m_main->show();
        m_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    }
    void TearDown() override
    {
        m_main.reset();
        Dialogs::expectQueued(false);
    }
    // Every tab stop of the window is reached, each once, and in an order where the given
    // controls come one after another.
    void expectWalk(const QStringList& inOrder)
    {
        QApplication::processEvents();
        auto* tabs = m_main->findChild<QTabWidget*>("mainTabWidget");
        const QList<QWidget*> visited = walkWithTab(m_main.get(), tabs->tabBar());
        for (QWidget* stop : tabStops(m_main.get()))
            EXPECT_TRUE(visited.contains(stop) || stop->parentWidget()->inherits("QAbstractSpinBox"))
                << "not reached: " << describe(stop).toStdString();
        QStringList walk;
        for (const QWidget* widget : visited)
            walk << widget->objectName();
        SCOPED_TRACE(walk.join(", ").toStdString());
        qsizetype last = -1;
        for (const QString& name : inOrder) {
            qsizetype at = -1;
            for (qsizetype i = 0; i < visited.size(); ++i)
                if (visited.at(i)->objectName() == name ||
                    (visited.at(i)->parentWidget() && visited.at(i)->parentWidget()->objectName() == name))
                    at = i;
            EXPECT_GT(at, last) << name.toStdString() << " out of order";
            last = at;
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TwMain> m_main;
};

TEST_F(TabOrderTest, CreateTabInBothViews)
{
    expectWalk({"newButton", "openButton", "saveButton", "newsFeedsButton", "publishButton", "addButton",
                "deleteButton", "siteListBox"});
    // The two view buttons are one choice: Tab stops at the chosen one, the arrow keys move on.
    auto* newsFeeds = m_main->findChild<QAbstractButton*>("newsFeedsButton");
    newsFeeds->setFocus(Qt::TabFocusReason);
    QTest::keyClick(newsFeeds, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), m_main->findChild<QAbstractButton*>("myNewsButton"));
    ASSERT_TRUE(testsupport::ClickToolButton(*m_main, "myNewsButton"));
    expectWalk({"newButton", "getCodeButton", "headlineEdit", "authorEdit", "saveEntryButton"});
}

TEST_F(TabOrderTest, DesignerTabFromToolBarToSidePanel)
{
    m_main->findChild<QTabWidget*>("mainTabWidget")->setCurrentIndex(1);
    expectWalk({"designerSaveButton", "designerGetCodeButton", "widthSpinEdit", "heightSpinEdit",
                "styleComboBox", "transparencySpinEdit", "scrollSpeedTrackBar", "playerComboBox",
                "fontFaceComboBox", "fontStyleComboBox"});
}

// Each smaller window: Tab from its first stop visits every control and comes back.
TEST_F(TabOrderTest, EveryOtherWindowIsWalkedWhole)
{
    Fmovie ticker;
    TwFTP ftp(&ticker.Document());
    TwindowProxy proxy;
    TserversWindow sites(&ftp, &proxy);
    TForm4 wizard(sites);
    TForm2 files(&ticker.Document());
    ThtmlWindow html;
    TaddFeedWin addFeed;
    Tfeedinfowin feedInfo;
    TlinkWindow link;
    TwinAbout about;
    for (QWidget* window :
         std::initializer_list<QWidget*>{&ftp, &wizard, &files, &html, &addFeed, &feedInfo, &link, &about}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            continue;
        const QList<QWidget*> stops = tabStops(window);
        if (stops.isEmpty())
            continue;
        const QList<QWidget*> visited = walkWithTab(window, stops.first());
        for (QWidget* stop : stops)
            EXPECT_TRUE(visited.contains(stop) || stop->parentWidget()->inherits("QAbstractSpinBox"))
                << "not reached: " << describe(stop).toStdString();
        window->hide();
    }
}

} // namespace
