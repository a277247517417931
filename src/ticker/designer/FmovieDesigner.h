#pragma once

#include "ticker/designer/DesignerDocument.h"

class Fmovie;
class TickerDocument;

// The Designer panel's view of a ticker document. Edits go to the document; the ticker
// panel is asked only for what it holds itself: its size on the canvas, the bound controls,
// the selected sample line and the entry box that repaints.
class FmovieDesigner : public DesignerDocument {
public:
    explicit FmovieDesigner(Fmovie& movie);

    void ControlChanged(QWidget* control) override;
    void EntryControlChanged(QWidget* control) override;
    bool Updating() const override;
    void BeginEdit(const QString& text, const QString& mergeKey) override;
    void EndEdit() override;
    void SetMainWidth(int width) override;
    void SetMainHeight(int height) override;
    void SetNewsHorz(bool horizontal) override;
    void SetEntryBackground(EntryBackground style) override;
    void SetEntryImage(const QString& filePath) override;
    int SelectedFont() const override;
    EntryFontData EntryFont(int index) const override;
    void SetEntryFont(int index, const EntryFontData& font) override;

private:
    Fmovie& m_movie;
    TickerDocument& m_document;
};
