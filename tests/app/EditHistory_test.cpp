/*
 * Exercises the undo history shared by the Designer controls, the ticker's rim, the feed list and
 * the My News editor. Each change made through a control or a drag becomes one step on the
 * TickerHistory's QUndoStack, and the Edit menu's Undo and Redo texts name the step they act on.
 * Undoing puts the old value back into both the document and its control without adding a step,
 * and a change after an undo drops the steps undone. Each test opens a main window over a
 * temporary program folder holding a two-feed catalogue and moves through the history with the
 * real undo and redo actions.
 */
#include "app/AppTestWorld.h"
#include "app/TickerHistory.h"
#include "app/TwMain.h"
#include "common/AppState.h"
#include "mynews/doc/FblogDocument.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "sources/TnewsSourcePanel.h"
#include "support/TestPaths.h"
#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"
#include "ticker/designer/TDesignerPanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

#include <memory>

namespace {

// A catalogue of one channel, "World", holding BBC and CNN, with CRLF line ends.
const QByteArray kCatalogue = "<?xml version=\"1.0\"?>\r\n<newssources>\r\n<channel name=\"World\">\r\n"
                              "<outline title=\"BBC\" xmlUrl=\"http://bbc.example/rss\"/>\r\n"
                              "<outline title=\"CNN\" xmlUrl=\"http://cnn.example/rss\"/>\r\n"
                              "</channel>\r\n</newssources>\r\n";

// Removes the "&" mnemonic markers so action texts compare as the menu shows them.
QString plain(const QAction* action)
{
    return action->text().remove('&');
}

// A main window on a program folder (with a small feed catalogue) and a store of its own.
class EditHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        testsupport::UseOwnProgramFolder(m_dir.path());
        ASSERT_TRUE(testsupport::writeFile(m_dir.path() + "/program/newssources.xml", kCatalogue));
        m_main = std::make_unique<TwMain>();
        m_main->resize(831, 666);
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void TearDown() override { testsupport::CloseMainWindow(m_main); }
    template <class T> T* control(const char* name) const
    {
        // DesignerControl makes the Designer panel first, so its controls can be found before
        // their tab is shown; a missing name is recorded as a failure and gives null.
        T* widget = testsupport::DesignerControl<T>(*m_main, name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void showTab(int index)
    {
        control<QTabWidget>("mainTabWidget")->setCurrentIndex(index);
        QApplication::processEvents();
    }
    Fmovie* movie() const { return testsupport::Ticker(*m_main); }
    int setting(const char* name) const { return movie()->Document().IntSetting(name)->GetInt(); }
    QUndoStack& stack() const { return control<TickerHistory>("tickerHistory")->Stack(); }
    // The Edit menu's commands; their texts name the step they take back or do again.
    QAction* undoAction() const { return control<QAction>("undoAction"); }
    QAction* redoAction() const { return control<QAction>("redoAction"); }
    // TriggerAction fails on a disabled action, so undoing past the first step or redoing with
    // nothing undone shows as a failure.
    void undo() const { EXPECT_TRUE(testsupport::TriggerAction(*m_main, "undoAction")); }
    void redo() const { EXPECT_TRUE(testsupport::TriggerAction(*m_main, "redoAction")); }

    QTemporaryDir m_dir;
    std::unique_ptr<TwMain> m_main;
};

// Fills a style option from the slider's current state by hand so the style reports the handle's
// rectangle where it is drawn, letting a press land on the handle itself.
QRect sliderHandle(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

TEST_F(EditHistoryTest, DesignerStepsGoBackAndForthThroughTheControls)
{
    showTab(1);
    auto* width = control<QSpinBox>("widthSpinEdit");
    auto* transparency = control<QSpinBox>("transparencySpinEdit");
    auto* border = control<QCheckBox>("showBorderCheckBox");
    auto* player = control<QComboBox>("playerComboBox");
    const int oldWidth = width->value();
    const int oldAlpha = transparency->value();
    const bool oldBorder = border->isChecked();
    EXPECT_FALSE(undoAction()->isEnabled());

    // Four changes give four steps; the last, the player at index 1, is named "Player Flash".
    width->setValue(468);
    transparency->setValue(40);
    border->click();
    player->setCurrentIndex(1);
    ASSERT_EQ(stack().count(), 4);
    EXPECT_EQ(plain(undoAction()), "Undo Player Flash");

    // The modified flag is cleared so the undo below must set it again.
    movie()->Document().SetModified(false);
    undo();
    EXPECT_EQ(player->currentIndex(), 0);
    EXPECT_EQ(movie()->Document().Player(), PlayerKind::HTML5);
    EXPECT_TRUE(movie()->Document().Modified());
    EXPECT_EQ(plain(redoAction()), "Redo Player Flash");
    undo();
    EXPECT_EQ(border->isChecked(), oldBorder);
    EXPECT_EQ(movie()->EntryStyle().BoolSetting("entrydrawborder")->GetBool(), oldBorder);
    undo();
    EXPECT_EQ(transparency->value(), oldAlpha);
    EXPECT_EQ(movie()->EntryStyle().IntSetting("entrybkalpha")->GetInt(), oldAlpha);
    // After three undos only the width step remains, and the Undo text names its value.
    EXPECT_EQ(plain(undoAction()), "Undo Width 468");
    undo();
    EXPECT_EQ(width->value(), oldWidth);
    EXPECT_EQ(setting("mainwidth"), oldWidth);
    EXPECT_EQ(movie()->width(), oldWidth);
    // With every step undone the Undo action is disabled.
    EXPECT_FALSE(undoAction()->isEnabled());

    // Putting values back into the controls is no new step.
    EXPECT_EQ(stack().count(), 4);
    // Two redos bring back width and transparency only; the border stays at its old state and is
    // the next redo.
    redo();
    redo();
    EXPECT_EQ(width->value(), 468);
    EXPECT_EQ(movie()->width(), 468);
    EXPECT_EQ(transparency->value(), 40);
    EXPECT_EQ(border->isChecked(), oldBorder);
    EXPECT_EQ(plain(redoAction()), QString("Redo Show Border ") + (oldBorder ? "Off" : "On"));

    // A change after an undo drops the steps that were undone.
    control<QSpinBox>("heightSpinEdit")->setValue(80);
    // Of the four steps two were undone; the height change drops them and adds one, leaving 2 + 1
    // = 3 and nothing to redo.
    EXPECT_EQ(stack().count(), 3);
    EXPECT_FALSE(redoAction()->isEnabled());
}

TEST_F(EditHistoryTest, SliderDragAndRimDragAreOneStepEach)
{
    showTab(1);
    auto* speed = control<QSlider>("scrollSpeedTrackBar");
    // The slider's grandparent is shown so the slider is visible and laid out before its handle is
    // located.
    speed->parentWidget()->parentWidget()->show();
    const int oldSpeed = speed->value();
    const QPoint start = sliderHandle(speed).center();
    QTest::mousePress(speed, Qt::LeftButton, {}, start);
    // Five moves of 8 pixels and the release make one step, not one per move.
    for (int dx = 8; dx <= 40; dx += 8)
        QTest::mouseMove(speed, start + QPoint(dx, 0));
    QTest::mouseRelease(speed, Qt::LeftButton, {}, start + QPoint(40, 0));
    ASSERT_GT(speed->value(), oldSpeed + 2);
    EXPECT_EQ(stack().count(), 1);
    EXPECT_EQ(plain(undoAction()), QString("Undo Scroll Speed %1").arg(speed->value()));

    Fmovie* ticker = movie();
    const QSize oldSize = ticker->size();
    // The press lands on the ticker's last column at mid-height; five 10-pixel moves widen it by
    // exactly 50 and add a single "Size" step.
    const QPoint rim(ticker->width() - 1, ticker->height() / 2);
    QTest::mousePress(ticker, Qt::LeftButton, {}, rim);
    for (int dx = 10; dx <= 50; dx += 10)
        QTest::mouseMove(ticker, rim + QPoint(dx, 0));
    QTest::mouseRelease(ticker, Qt::LeftButton, {}, rim + QPoint(50, 0));
    ASSERT_EQ(ticker->width(), oldSize.width() + 50);
    ASSERT_EQ(stack().count(), 2);
    EXPECT_EQ(plain(undoAction()), QString("Undo Size %1 x %2").arg(ticker->width()).arg(ticker->height()));

    // Undoing the size puts the ticker's size, its width setting and the width spin box back
    // together.
    undo();
    EXPECT_EQ(ticker->size(), oldSize);
    EXPECT_EQ(setting("mainwidth"), oldSize.width());
    EXPECT_EQ(control<QSpinBox>("widthSpinEdit")->value(), oldSize.width());
    undo();
    EXPECT_EQ(speed->value(), oldSpeed);
    EXPECT_EQ(setting("scrollspeed"), oldSpeed);
}

TEST_F(EditHistoryTest, FeedTicksAndMyNewsEntriesAreSteps)
{
    auto* feeds = control<TnewsSourcePanel>("newsSourcePanel");
    FeedListModel& rows = feeds->Rows();
    int cnn = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.row(i).title == "CNN")
            cnn = i;
    ASSERT_GE(cnn, 0);
    // Setting the check state through the model, as a click would, adds the step "Tick CNN" and
    // marks the ticker modified.
    rows.setData(rows.index(cnn), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(plain(undoAction()), "Undo Tick CNN");
    EXPECT_TRUE(movie()->Document().Modified());
    undo();
    EXPECT_TRUE(movie()->Document().FeedUrls.isEmpty());
    EXPECT_EQ(rows.data(rows.index(cnn), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Back at the new ticker, the state nothing needs saving from.
    EXPECT_FALSE(movie()->Document().Modified());
    redo();
    EXPECT_EQ(movie()->Document().FeedUrls, QStringList{"http://cnn.example/rss"});
    EXPECT_EQ(rows.data(rows.index(cnn), Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // The My News button must be enabled and visible; clicking it shows the editor holding the
    // headline field and entry buttons.
    ASSERT_TRUE(testsupport::ClickToolButton(*m_main, "myNewsButton"));
    auto* headline = control<QLineEdit>("headlineEdit");
    headline->setText("Opening day & more");
    QTest::mouseClick(control<QPushButton>("saveEntryButton"), Qt::LeftButton);
    const FblogDocument& news = movie()->Document().NewsDocument();
    ASSERT_EQ(news.Entries().size(), 1);
    const FblogData saved = news.Entries().first()->Data();
    EXPECT_EQ(plain(undoAction()), "Undo Save Entry");

    auto* list = control<QTreeView>("newsHistoryListView");
    list->setCurrentIndex(list->model()->index(0, 0));
    // Yes is queued before the click because deleting an entry asks first.
    Dialogs::queueButton(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>("deleteEntryButton"), Qt::LeftButton);
    ASSERT_TRUE(news.Entries().isEmpty());
    EXPECT_EQ(plain(undoAction()), "Undo Delete Entry");

    undo();
    ASSERT_EQ(news.Entries().size(), 1);
    EXPECT_EQ(news.Entries().first()->Data(), saved); // texts exactly as saved, entities not resolved twice
    EXPECT_EQ(list->model()->rowCount(), 1);
    undo();
    EXPECT_TRUE(news.Entries().isEmpty());
    EXPECT_EQ(list->model()->rowCount(), 0);
    // The third undo takes back the feed tick, so one history spans the feed list and the news
    // entries.
    undo();
    EXPECT_TRUE(movie()->Document().FeedUrls.isEmpty());
    // Two redos bring back the tick and then the saved entry; the delete stays undone.
    redo();
    redo();
    EXPECT_EQ(news.Entries().size(), 1);
    EXPECT_EQ(movie()->Document().FeedUrls.size(), 1);
}

TEST_F(EditHistoryTest, StyleAndFontStepsComeBackWithTheirPanels)
{
    showTab(1);
    auto* style = control<QComboBox>("styleComboBox");
    auto* size = control<QComboBox>("fontSizeComboBox");
    Fblog& entry = movie()->EntryStyle();
    const int oldStyle = style->currentIndex();
    const int oldPoints = entry.Font(1).Font.pointSize();
    ASSERT_EQ(movie()->SelectedFont(), 1); // the headline sample is selected
    // Picks the style other than the current one so the change is a real step.
    style->setCurrentIndex(oldStyle == 1 ? 0 : 1);
    // Selecting "36" in the size list sets the selected headline font's point size and adds the
    // step "Font Size 36".
    size->setCurrentIndex(size->findText("36"));
    ASSERT_EQ(entry.Font(1).Font.pointSize(), 36);
    EXPECT_EQ(plain(undoAction()), "Undo Font Size 36");

    undo();
    EXPECT_EQ(entry.Font(1).Font.pointSize(), oldPoints);
    EXPECT_EQ(size->currentText(), QString::number(oldPoints));
    undo();
    EXPECT_EQ(style->currentIndex(), oldStyle);
    // Undoing the style also shows that style's sub-panel again, and entrybkgdt is true only for
    // style 1.
    EXPECT_EQ(control<TDesignerPanel>("designerPanel")->visibleStyleSubPanel(), oldStyle);
    EXPECT_EQ(entry.BoolSetting("entrybkgdt")->GetBool(), oldStyle == 1);
    redo();
    EXPECT_EQ(style->currentIndex(), oldStyle == 1 ? 0 : 1);
    EXPECT_EQ(control<TDesignerPanel>("designerPanel")->visibleStyleSubPanel(), style->currentIndex());
}

TEST_F(EditHistoryTest, NewStartsAnEmptyHistory)
{
    control<QSpinBox>("widthSpinEdit")->setValue(300);
    ASSERT_EQ(stack().count(), 1);
    // No answers the save question for the modified ticker, so New goes ahead without saving.
    Dialogs::queueButton(QMessageBox::No);
    ASSERT_TRUE(testsupport::NewTicker(*m_main));
    EXPECT_EQ(stack().count(), 0);
    EXPECT_FALSE(undoAction()->isEnabled());
    // With an empty stack the Undo text is the bare word.
    EXPECT_EQ(plain(undoAction()), "Undo");
    EXPECT_FALSE(movie()->Document().Modified());
    // The new ticker's first change is the first step, taken from the new ticker.
    control<QSpinBox>("widthSpinEdit")->setValue(320);
    // Undoing the 320 goes back to the new ticker's value, not to the 300 set before New.
    undo();
    EXPECT_EQ(control<QSpinBox>("widthSpinEdit")->value(), 200); // a new ticker's width
}

TEST_F(EditHistoryTest, EditMenuHasUndoAndRedoWithTheirKeys)
{
    // Undo carries the platform's standard keys; Redo carries both Ctrl+Shift+Z and Ctrl+Y.
    EXPECT_EQ(undoAction()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    const QList<QKeySequence> redoKeys = redoAction()->shortcuts();
    EXPECT_TRUE(redoKeys.contains(QKeySequence("Ctrl+Shift+Z")));
    EXPECT_TRUE(redoKeys.contains(QKeySequence("Ctrl+Y")));
    auto* edit = m_main->findChild<QMenu*>("editMenu");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions().contains(undoAction()));
    EXPECT_TRUE(edit->actions().contains(redoAction()));

    // The keys reach the actions while the ticker has the focus.
    showTab(1);
    control<QSpinBox>("widthSpinEdit")->setValue(300);
    // The keys are sent to the main window while the ticker holds the focus; Ctrl+Z must take back
    // the 300 and Ctrl+Y bring it again.
    movie()->setFocus();
    QTest::keyClick(m_main.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(control<QSpinBox>("widthSpinEdit")->value(), 300);
    QTest::keyClick(m_main.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(control<QSpinBox>("widthSpinEdit")->value(), 300);
}

} // namespace
