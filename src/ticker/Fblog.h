#pragma once

#include "common/Helpers.h"
#include "ticker/SettingBinding.h"
#include "ticker/doc/EntryStyleModel.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class Fmovie;
class GradientLayer;
class TickerHost;

// A sample line of the entry preview: one per entry font, carrying the font's number.
class FblogLabel : public QLabel {
    Q_OBJECT
public:
    FblogLabel(int number, const QString& text, QWidget* parent);
    int Number() const { return m_number; }
    bool Selected() const { return m_selected; }
    void SetSelected(bool selected);
    // The keyboard is on this line (the entry panel's focus): drawn with a focus frame.
    bool KeyboardMarked() const { return m_keyboardMarked; }
    void SetKeyboardMarked(bool marked);

Q_SIGNALS:
    void clicked(FblogLabel* label);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_number;
    bool m_selected = false;
    bool m_keyboardMarked = false;
};

// The entry style's panel: the preview of one news entry inside the ticker, a view of the
// document's entry style (EntryStyleModel). It draws the entry box and its sample lines,
// binds the entry settings to the Designer's controls, and its bounds settings follow it.
class Fblog : public QWidget {
    Q_OBJECT
public:
    Fblog(Fmovie* owner, EntryStyleModel& model, TickerHost* host);
    ~Fblog() override;

    EntryStyleModel& Model() const { return *m_model; }

    // The entry settings in file order (the model's).
    const SettingList& Settings() const { return m_model->Settings(); }
    FpropertyBaseClass* Setting(const QString& name) const { return m_model->Setting(name); }
    FpropertyIntClass* IntSetting(const QString& name) const { return m_model->IntSetting(name); }
    FpropertyBooleanClass* BoolSetting(const QString& name) const { return m_model->BoolSetting(name); }
    FpropertyColorClass* ColorSetting(const QString& name) const { return m_model->ColorSetting(name); }
    FpropertyStringClass* StringSetting(const QString& name) const { return m_model->StringSetting(name); }

    // Fonts by number: 1 title, 2 author, 3 date, 4 text, 5 link.
    EntryFont& Font(int number) { return m_model->Font(number); }
    const EntryFont& Font(int number) const { return m_model->Font(number); }
    FblogLabel* Label(int number) const;

    FblogImage* NextButton() const { return m_model->NextButton(); }
    FblogImage* BackButton() const { return m_model->BackButton(); }
    GradientLayer* EntryGradientLayer() const { return m_gradient; }

    QString WriteEntryAttributes() const { return m_model->WriteEntryAttributes(); }
    void ControlChanged(QWidget* control);
    // Binds the entry style's settings to the Designer's controls anew (Fmovie::BindDesigner).
    void BindDesigner();
    void SyncControls();
    // The defaults of a new entry style; the bounds settings follow the panel's bounds.
    void ApplyDefaults();
    // Resize handler: the four bounds settings follow the panel unless updating.
    void EntryResized();
    // The bounds the program gave the panel itself while updating: a resize event that a
    // hidden panel delivers later for them is not taken for a user's resize.
    void NoteBoundsSeen() { m_seenBounds = geometry(); }
    // Clears every sample label's selection mark, then marks the one given (or none).
    void MarkLabel(FblogLabel* label);
    // The sample line the keyboard is on (1..5) while the panel has the focus.
    int KeyboardLine() const { return m_keyboardLine; }
    // Loads the background image from a file and shows it; an unreadable file gives an
    // empty picture.
    bool LoadBackgroundPicture(const QString& path);
    QString BackgroundImageSource() const { return m_model->BackgroundImageSource(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The keyboard reaches the sample lines through the panel: Tab and the arrows go from line
    // to line, Space or Enter chooses the line's font as a click does.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MoveKeyboardLine(int line);
    void BindSettings();
    void CreateLabels();
    void LayoutLabels();
    void ShowGradient();
    void BoundsChanged();

    Fmovie* m_owner;
    EntryStyleModel* m_model;
    TickerHost* m_host;
    std::vector<SettingBinding> m_bindings;
    std::array<FblogLabel*, 5> m_labels{};
    GradientLayer* m_gradient = nullptr;
    QRect m_seenBounds;
    int m_keyboardLine = 1;
};
