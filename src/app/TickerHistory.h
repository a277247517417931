#pragma once

#include "mynews/doc/FblogDocument.h"
#include "ticker/Fblog.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class Fmovie;
class QUndoStack;

// What of a ticker the user edits by hand and can take back: the value of every setting
// (keyed "name" for the ticker's, "entry.name" for the entry style's), the five entry fonts,
// the background picture, the ticked feeds and the My News entries. Which view shows
// (`external`) is not part of it: switching the view is not an edit.
struct TickerState {
    QList<QPair<QString, QString>> values;
    std::array<EntryFont, 5> fonts;
    QString imageFolder;
    PictureHandle backgroundPicture;
    QStringList feedUrls;
    QVector<FblogData> entries;

    bool operator==(const TickerState& other) const;
};

TickerState CaptureTickerState(const Fmovie& movie);
// Puts back what differs from the ticker's present state and shows it in the bound controls,
// the feed list and the News History.
void RestoreTickerState(Fmovie& movie, const TickerState& state);

// The undo history of the current ticker. It records what the ticker document announces:
// every `edited` step of the document ends in Record(), which compares the ticker with the
// state after the previous step and, when something changed, pushes one command holding
// both states. A continuous change (a slider or rim drag) carries the same merge key at each
// move, so that it becomes a single command. The stack's clean state is the saved state.
class TickerHistory : public QObject {
    Q_OBJECT
public:
    explicit TickerHistory(QObject* parent = nullptr);
    ~TickerHistory() override;

    QUndoStack& Stack() const { return *m_stack; }
    // An empty history starting from the ticker as it is now (new, opened); null for none.
    void Reset(Fmovie* movie);
    void Record(const QString& text, const QString& mergeKey = QString());
    // The ticker as it is now is the saved one.
    void MarkSaved();
    // The state the next step starts from; steps that undo or redo move it.
    void SetBaseline(const TickerState& state) { m_baseline = state; }

private:
    QUndoStack* m_stack;
    QPointer<Fmovie> m_movie;
    TickerState m_baseline;
};
