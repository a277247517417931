/*
 * Keeps the undo history of a ticker as pairs of whole snapshots. CaptureTickerState() reads every
 * editable value into a TickerState, and RestoreTickerState() writes back only what differs.
 * TickerHistory::Record() pushes a TickerStep whenever a document edit leaves the snapshot
 * different from the baseline. Undo and redo restore a snapshot and move the baseline to it, so
 * the next recorded edit starts from what is shown, and the stack's clean index drives the
 * document's modified mark.
 */
#include "app/TickerHistory.h"

#include "ticker/Fmovie.h"
#include "ticker/TickerHost.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace {

// Keys with this prefix belong to the entry style; all other keys belong to the ticker document.
const QString kEntryPrefix = QStringLiteral("entry.");

bool sameFont(const EntryFont& a, const EntryFont& b)
{
    return a.Font == b.Font && a.Color == b.Color;
}

FpropertyBaseClass* settingFor(const Fmovie& movie, const QString& key)
{
    // For example, "entry.x" looks up "x" in the entry style. An unknown key gives null, which
    // RestoreTickerState skips.
    if (key.startsWith(kEntryPrefix))
        return movie.EntryStyle().Setting(key.mid(kEntryPrefix.size()));
    return movie.Document().Setting(key);
}

// The program's writes into the bound controls are not edits: the document is silenced.
void showInControls(Fmovie& movie)
{
    const TickerDocument::UpdatingGuard updating(movie.Document());
    movie.WriteSettingsToControls();
    movie.EntryStyle().SyncControls();
    movie.Host().setScrollDirection(movie.Document().BoolSetting(QStringLiteral("newshorz"))->GetBool());
    movie.Host().showTickedFeeds(movie.Document().FeedUrls);
    // Zero or less means no font is selected, and the font panel is left as it is.
    if (movie.SelectedFont() > 0)
        movie.Host().fillFontPanel(movie.SelectedFont());
}

// One step: the ticker's state before and after it.
class TickerStep : public QUndoCommand {
public:
    TickerStep(TickerHistory& history, Fmovie& movie, TickerState before, TickerState after,
               const QString& text, const QString& mergeKey)
        : QUndoCommand(text), m_history(history), m_movie(&movie), m_before(std::move(before)),
          m_after(std::move(after)), m_mergeKey(mergeKey)
    {}

    // Returning -1 keeps an unkeyed step from ever merging. All keyed steps share id 1, and
    // mergeWith then tells their keys apart.
    int id() const override { return m_mergeKey.isEmpty() ? -1 : 1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* step = static_cast<const TickerStep*>(other);
        if (step->m_mergeKey != m_mergeKey)
            return false;
        // The merged step keeps its first before state and takes the newer after state. A drag
        // that ends where it began, such as a slider moved from 10 to 20 and back to 10, makes the
        // step obsolete, and the stack drops it.
        m_after = step->m_after;
        setText(step->text());
        setObsolete(m_after == m_before);
        return true;
    }

    void undo() override { apply(m_before); }

    // Pushing the step runs redo at once, while the ticker already shows the change.
    void redo() override
    {
        if (m_pushed)
            apply(m_after);
        m_pushed = true;
    }

private:
    void apply(const TickerState& state)
    {
        // If the ticker is gone, the step does nothing.
        if (!m_movie)
            return;
        RestoreTickerState(*m_movie, state);
        // Moving the baseline keeps the next Record from taking the restored state as a new edit.
        m_history.SetBaseline(state);
    }

    TickerHistory& m_history;
    QPointer<Fmovie> m_movie;
    TickerState m_before;
    TickerState m_after;
    QString m_mergeKey;
    bool m_pushed = false;
};

} // namespace

bool TickerState::operator==(const TickerState& other) const
{
    // Fonts are compared by face and color only; both arrays hold five.
    for (size_t i = 0; i < fonts.size(); ++i)
        if (!sameFont(fonts.at(i), other.fonts.at(i)))
            return false;
    return values == other.values && imageFolder == other.imageFolder &&
           backgroundPicture == other.backgroundPicture && feedUrls == other.feedUrls &&
           entries == other.entries;
}

TickerState CaptureTickerState(const Fmovie& movie)
{
    TickerState state;
    for (const auto& setting : movie.Document().Settings())
        if (setting->Name() != QLatin1String("external"))
            state.values.append({setting->Name(), setting->GetValueText()});
    // The player setting is captured under the key "player", next to the settings list.
    state.values.append({QStringLiteral("player"), movie.Document().PlayerSetting()->GetValueText()});
    const Fblog& entry = movie.EntryStyle();
    for (const auto& setting : entry.Settings())
        state.values.append({kEntryPrefix + setting->Name(), setting->GetValueText()});
    for (int i = 0; i < 5; ++i)
        state.fonts.at(size_t(i)) = entry.Font(i + 1);
    state.imageFolder = entry.Model().ImageFolder;
    state.backgroundPicture = entry.Model().BackgroundPicture;
    state.feedUrls = movie.Document().FeedUrls;
    state.entries = movie.Document().NewsDocument().EntriesData();
    return state;
}

void RestoreTickerState(Fmovie& movie, const TickerState& state)
{
    // Taken before any change, so the entries below are compared with what was there.
    const TickerState now = CaptureTickerState(movie);
    {
        const TickerDocument::UpdatingGuard updating(movie.Document());
        for (const auto& [key, value] : state.values)
            if (FpropertyBaseClass* setting = settingFor(movie, key);
                setting && setting->GetValueText() != value)
                setting->SetValueText(value);
        // The size settings hold the size now; the panel follows them without storing it again.
        const QSize size(movie.Document().IntSetting(QStringLiteral("mainwidth"))->GetInt(),
                         movie.Document().IntSetting(QStringLiteral("mainheight"))->GetInt());
        if (movie.size() != size)
            movie.resize(size);
        Fblog& entry = movie.EntryStyle();
        for (int i = 0; i < 5; ++i)
            entry.Font(i + 1) = state.fonts.at(size_t(i));
        entry.Model().ImageFolder = state.imageFolder;
        entry.Model().BackgroundPicture = state.backgroundPicture;
        movie.Document().FeedUrls = state.feedUrls;
    }
    // Entries are rebuilt only when they differ, after the guard has ended.
    if (now.entries != state.entries)
        movie.Document().RestoreNewsEntries(state.entries);
    showInControls(movie);
    Fblog& entry = movie.EntryStyle();
    for (int i = 1; i <= 5; ++i)
        if (entry.Label(i))
            entry.Label(i)->update();
    entry.update();
    movie.update();
}

TickerHistory::TickerHistory(QObject* parent) : QObject(parent), m_stack(new QUndoStack(this))
{
    // The clean state is the saved one: stepping back to it clears the modified mark, and
    // stepping away from it sets it again.
    connect(m_stack, &QUndoStack::indexChanged, this, [this] {
        // For example, three edits after a save followed by three undos reach the clean index and
        // clear the mark.
        if (m_movie)
            m_movie->Document().SetModified(!m_stack->isClean());
    });
}

TickerHistory::~TickerHistory() = default;

void TickerHistory::Reset(Fmovie* movie)
{
    if (m_movie)
        disconnect(&m_movie->Document(), nullptr, this, nullptr);
    // Cleared before clear(), so the index change that clearing causes marks no document as
    // modified.
    m_movie = nullptr;
    m_stack->clear();
    m_movie = movie;
    // The baseline starts as the ticker is now, and the first Record compares against it.
    m_baseline = movie ? CaptureTickerState(*movie) : TickerState();
    if (movie)
        connect(&movie->Document(), &TickerDocument::edited, this, &TickerHistory::Record);
}

void TickerHistory::MarkSaved()
{
    m_stack->setClean();
}

void TickerHistory::Record(const QString& text, const QString& mergeKey)
{
    if (!m_movie)
        return;
    TickerState now = CaptureTickerState(*m_movie);
    // An edit that leaves every captured value as it was pushes nothing.
    if (now == m_baseline)
        return;
    // The baseline moves to the new state, and the old baseline becomes the step's before state.
    TickerState before = std::exchange(m_baseline, now);
    m_stack->push(new TickerStep(*this, *m_movie, std::move(before), std::move(now), text, mergeKey));
}
