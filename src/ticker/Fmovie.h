#pragma once

#include "common/Helpers.h"
#include "ticker/SettingBinding.h"
#include "ticker/SizingBand.h"
#include "ticker/doc/TickerDocument.h"

#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class Fblog;
class GradientLayer;
class TickerHost;

// The ticker panel of the Designer canvas: a view of one ticker document at real size. It
// draws the ticker, lets the user size and move it with the mouse, keeps which part is
// selected, binds the document's settings to the Designer's controls and shows a document
// that changed whole (new, opened) in the windows around it. Windows change the document
// itself (Document()); the document announces its changes.
//
// Designer binding: every setting is bound at creation to host->designerControl(name),
// where name is its attribute ("mainwidth", "entrybkalpha", ...). The "Player:" list is
// designerControl("player"): a QComboBox with the items "HTML5", "Flash" in that order;
// its change handler calls ControlChanged(list) like the other controls.
class Fmovie : public QWidget {
    Q_OBJECT
public:
    // host may be null: the ticker then lives without windows (command line, tests). A
    // document read elsewhere (ReadTickerFile) is shown as it is; else the panel makes a new one.
    explicit Fmovie(QWidget* parent = nullptr, TickerHost* host = nullptr,
                    std::unique_ptr<TickerDocument> document = nullptr);
    ~Fmovie() override;

    TickerHost& Host() const { return *m_host; }
    TickerDocument& Document() const { return *m_document; }

    Fblog& EntryStyle() const { return *m_entryStyle; }

    void ControlChanged(QWidget* control);
    // Binds the settings to the Designer's controls anew and shows the ticker in them: for a
    // window that makes its controls after the ticker.
    void BindDesigner();
    void SyncControls();
    // Every bound setting of the ticker into its control.
    void WriteSettingsToControls();
    // The bound setting of this attribute name into its control, if it has one.
    void WriteSettingToControl(const QString& name);
    // object: this ticker, the entry style (font 0) or one of its sample labels (1..5).
    void SelectObject(QObject* object, int fontIndex);
    int SelectedFont() const { return m_selectedFont; }

    // --- the settings file ---------------------------------------------------------------
    // Reads a settings file into the document (see TickerDocument::ReadSettingsFile) and
    // shows it: panel size, controls, feed ticks. False when there is no such file.
    bool ReadSettingsFile(const QString& path);
    // Back to the state of a new ticker (settings, fonts, images, feeds, entries, names).
    void ResetToNew();

    // --- the output set ------------------------------------------------------------------
    // Writes the document's set (see TickerDocument::SaveAllFiles) and, for a save of the set
    // under its own names, shows the files window when asked. Raises IoError when the
    // settings, page or feed file cannot be written.
    void SaveAllFiles(const QString& folder, const QString& name, bool showFilesWindow);
    // Saves the set again (asking for a name first when it has none) and starts publishing.
    void StartPublish();

    GradientLayer* TickerGradientLayer() const { return m_gradient; }
    // Resize handler: mainwidth and mainheight follow the panel unless updating.
    void TickerResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void BindSettings();
    // Panel size, entry box and controls after the document changed whole.
    void ShowDocument();
    void LayoutChildren();
    void HandleMoveGesture(QMouseEvent* event);
    void ResizeByMouse(const QPoint& globalPos);
    QString SizeStepText() const;
    QString SizeStepKey() const;

    std::unique_ptr<TickerHost> m_nullHost;
    TickerHost* m_host;
    std::unique_ptr<TickerDocument> m_document;
    std::vector<SettingBinding> m_bindings;
    Fblog* m_entryStyle = nullptr;
    GradientLayer* m_gradient = nullptr;
    int m_selectedFont = 0;
    QPointer<QWidget> m_lastControl; // a control that goes away is never matched again
    const SettingBinding* m_lastBinding = nullptr;

    // Mouse gestures.
    SizingZone m_sizingZone = SizingZone::None;
    int m_sizingDrags = 0;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    bool m_moving = false;
    QPoint m_moveGlobal;
    QSize m_seenSize;
};
