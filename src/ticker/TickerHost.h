#pragma once

#include "ticker/doc/DocumentHost.h"

#include <QString>
#include <QStringList>

class QWidget;

// What the ticker panel needs of the windows around it, one interface per role. The main
// window implements them all and hands itself to every new ticker, so the build's
// dependencies still point one way (app -> ticker). Every operation is pure: a window that
// forgets one does not build. A ticker without windows gets a WindowlessTickerHost.

// The Designer: its controls, its lists and its panels.
class DesignerHost {
public:
    virtual ~DesignerHost() = default;
    // The Designer control bound to the setting with this attribute name ("mainwidth",
    // "entrybkalpha", ...), or none. Several names may share one control ("Transparency:").
    // Kinds: QSpinBox or QDoubleSpinBox, QSlider, QLineEdit, QCheckBox, ColorPicker; and for
    // "player" ("Player:") a QComboBox with the items "HTML5", "Flash" in that order. Change
    // handlers pass the control to Fmovie::ControlChanged or Fblog::ControlChanged.
    virtual QWidget* designerControl(const QString& attributeName) = 0;
    // "Scroll Direction:" list: "Left and Right" when horizontal, else "Up and Down".
    virtual void setScrollDirection(bool horizontal) = 0;
    // "Style:" list of the entry box: 0 "Solid", 1 "Gradient", 2 "Image"; runs its change handler.
    virtual void setEntryStyleChoice(int index) = 0;
    virtual void showSettingsPage() = 0;
    virtual void setFontPanelVisible(bool visible) = 0;
    virtual void fillFontPanel(int fontIndex) = 0;
    // Suspends and resumes the main window's drawing.
    virtual void freezeDrawing(bool frozen) = 0;
};

// The feed list.
class FeedTicksHost {
public:
    virtual ~FeedTicksHost() = default;
    // Shows the "News Feeds" view (which sets `external` true through the ticker).
    virtual void showNewsFeedsView() = 0;
    // The "My News" view (which sets `external` false through the ticker).
    virtual void showMyNewsView() = 0;
    // Ticks the rows of these addresses.
    virtual void showTickedFeeds(const QStringList& feedUrls) = 0;
};

// Output and publishing.
class PublishingHost {
public:
    virtual ~PublishingHost() = default;
    virtual void showFilesWindow() = 0;
    // The main window's Save: asks for a file name and saves the whole set under it; false
    // when cancelled or failed.
    virtual bool saveTickerAs() = 0;
    // Creates new FTP, proxy and sites windows and shows the sites window modally.
    virtual void startPublishWindows() = 0;
};

// Everything a ticker panel asks of the windows around it; reportProblem and
// takeFeedSnapshots come from the document's own host (the main window shows the copies'
// progress and lets the user cancel).
class TickerHost : public DocumentHost, public DesignerHost, public FeedTicksHost, public PublishingHost {};

// A ticker panel without windows around it (tests, a panel made before its window): window
// operations do nothing, problems are kept, feed copies are taken at once.
class WindowlessTickerHost : public TickerHost {
public:
    QWidget* designerControl(const QString&) override { return nullptr; }
    void setScrollDirection(bool) override {}
    void setEntryStyleChoice(int) override {}
    void showSettingsPage() override {}
    void setFontPanelVisible(bool) override {}
    void fillFontPanel(int) override {}
    void freezeDrawing(bool) override {}
    void showNewsFeedsView() override {}
    void showMyNewsView() override {}
    void showTickedFeeds(const QStringList&) override {}
    void showFilesWindow() override {}
    bool saveTickerAs() override { return false; }
    void startPublishWindows() override {}
    void reportProblem(const QString& message) override { Problems.append(message); }
    QStringList takeFeedSnapshots(const QList<FeedSnapshotJob>& jobs) override
    {
        return feedsnapshots::Take(jobs);
    }

    QStringList Problems;
};
