#pragma once

#include "ticker/designer/DesignerDocument.h"

#include <QHash>
#include <QString>
#include <QWidget>

class ColorPicker;
class QCheckBox;
class QComboBox;
class QScrollBar;
class QLabel;
class QLineEdit;
class QScrollArea;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

// The Designer's side panel: a page control with the single page "Settings" that holds the
// settings panel and, below it, the font panel. Every change handler returns at once while
// the updating flag is raised, so the program's own writes into these controls (sync, font
// panel fill, resize) are never taken for user edits.
class TDesignerPanel : public QWidget {
    Q_OBJECT
public:
    // The panel's least width while its page needs no scroll bar; larger fonts widen it.
    static constexpr int PanelWidth = 200;

    explicit TDesignerPanel(QWidget* parent = nullptr);

    // The document the controls act on; none while there is no current ticker.
    void setDocument(DesignerDocument* document);
    DesignerDocument* document() const { return m_document; }

    // The control bound to the setting with this attribute name, or none.
    QWidget* controlFor(const QString& attributeName) const;

    // "Scroll Direction:": "Left and Right" when horizontal.
    void setScrollDirection(bool horizontal);
    // "Style:" list: sets the item and runs its change handler.
    void setEntryStyleChoice(int index);
    void showSettingsPage();
    void setFontPanelVisible(bool visible);
    void FillFontPanel(int fontIndex);

    // Which style sub-panel shows: 0 solid, 1 gradient, 2 image.
    int visibleStyleSubPanel() const;

    // Change handlers, public so that the font panel and tests can reach them by name.
    void widthSpinEditChange();
    void heightSpinEditChange();
    void styleComboBoxChange();
    void entryControlChange(QWidget* control);
    void scrollDirectionComboBoxChange();
    void tickerControlChange(QWidget* control);
    void browseImageButtonClick();
    // A picture dropped on the image choice: copied into the backgrounds folder and used.
    void useDroppedPicture(const QString& path);
    // control: the font control the user changed.
    void fontControlChange(QWidget* control = nullptr);

    // What an undo step of this control's change is called: "Width 468", "Show Border On",
    // "Background Color #FF0000".
    QString stepText(QWidget* control) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSettingsPanel();
    QWidget* buildFontPanel();
    QWidget* buildStyleSubPanels();
    QWidget* buildTrackBar(QSlider* slider, const QString& left, const QString& right);
    void connectHandlers();
    void fillFontFaces();
    void showFace(const QString& face);
    void showSize(int pointSize);
    static void dropExtraItem(QComboBox* list, QString& extra);
    static int fontStyleIndex(const EntryFontData& font);
    // Scrolls the font panel into view while a line's selection asks for it.
    void revealFontPanel();
    bool programWrite() const;

    // The user's change through a control, for its scope: one step named after the control.
    class Step {
    public:
        Step(TDesignerPanel& panel, QWidget* control);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        DesignerDocument& m_document;
    };

    DesignerDocument* m_document = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_fontPanel = nullptr;
    QWidget* m_solidPanel = nullptr;
    QWidget* m_gradientPanel = nullptr;
    QWidget* m_imagePanel = nullptr;
    QScrollBar* m_pageScrollBar = nullptr;
    QScrollArea* m_pageScroll = nullptr;
    QLabel* m_fontTitle = nullptr;
    QLineEdit* m_imageName = nullptr;
    int m_baseWidth = PanelWidth;
    bool m_revealFontPanel = false;

    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QComboBox* m_style = nullptr;
    ColorPicker* m_bkColor = nullptr;
    ColorPicker* m_gradient1 = nullptr;
    ColorPicker* m_gradient2 = nullptr;
    QPushButton* m_browseImage = nullptr;
    QSpinBox* m_transparency = nullptr;
    QCheckBox* m_showBorder = nullptr;
    QCheckBox* m_dashed = nullptr;
    ColorPicker* m_borderColor = nullptr;
    QComboBox* m_scrollDirection = nullptr;
    ColorPicker* m_transitionColor = nullptr;
    QCheckBox* m_onlyHeadlines = nullptr;
    QSlider* m_scrollSpeed = nullptr;
    QSlider* m_headlinePause = nullptr;
    QComboBox* m_player = nullptr;
    QComboBox* m_feeds = nullptr;

    QComboBox* m_fontFace = nullptr;
    ColorPicker* m_fontColor = nullptr;
    QComboBox* m_fontSize = nullptr;
    QComboBox* m_fontStyle = nullptr;
    // The face and the size a fill added to their lists because they were not listed.
    QString m_extraFace;
    QString m_extraSize;

    QHash<QString, QWidget*> m_controls;
    bool m_filling = false; // the panel writes a font or the scroll direction into its controls
    int m_dragCount = 0;    // counts slider presses: the moves of one drag share a merge key
};
