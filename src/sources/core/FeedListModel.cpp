/*
 * Holds the feed list as one vector of lines, each a catalogue row plus its tick, and serves it to
 * a list view. Rows arrive through appendRows in catalogue order. Custom feeds are inserted into
 * the custom group at the top, which ensureCustomGroup creates and which runs from the line after
 * its header to the next group header. Every change is wrapped in insert, remove or reset
 * notifications, or dataChanged, so attached views stay in step. customRows and
 * saveCustomCatalogue read the custom feeds back out in list order.
 */
#include "sources/core/FeedListModel.h"

#include "sources/core/Catalogue.h"

#include <QHash>

#include <algorithm>
#include <iterator>

FeedListModel::FeedListModel(QObject* parent) : QAbstractListModel(parent) {}

int FeedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant FeedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= size())
        return {};
    const Line& line = m_lines[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return line.row.title;
    case Qt::CheckStateRole:
        // Returning no value, rather than Unchecked, keeps the view from drawing a check box on a
        // group header.
        if (line.row.isGroup)
            return {};
        return line.ticked ? Qt::Checked : Qt::Unchecked;
    case IsGroupRole:
        return line.row.isGroup;
    case IsCustomRole:
        return line.row.custom;
    case XmlUrlRole:
        return line.row.xmlUrl;
    default:
        return {};
    }
}

bool FeedListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the check state is editable, and group lines refuse it. An unchanged tick returns true
    // without emitting anything, so userTickChanged fires only on a real change.
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= size())
        return false;
    Line& line = m_lines[size_t(index.row())];
    if (line.row.isGroup)
        return false;
    const bool ticked = value.toInt() == Qt::Checked;
    if (ticked == line.ticked)
        return true;
    line.ticked = ticked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT userTickChanged(index.row(), ticked);
    return true;
}

Qt::ItemFlags FeedListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= size())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return row(index.row()).isGroup ? base : base | Qt::ItemIsUserCheckable;
}

std::vector<int> FeedListModel::tickedRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < size(); ++i) {
        if (m_lines[size_t(i)].ticked)
            rows.push_back(i);
    }
    return rows;
}

void FeedListModel::appendRows(std::vector<FRSSsiteData> rows)
{
    if (rows.empty())
        return;
    // The new rows take the indices from size() to size()+n-1; the empty case returns first
    // because a last index below the first would be invalid.
    beginInsertRows({}, size(), size() + int(rows.size()) - 1);
    m_lines.reserve(m_lines.size() + rows.size());
    for (FRSSsiteData& row : rows)
        m_lines.push_back(Line{std::move(row), false});
    endInsertRows();
}

void FeedListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

void FeedListModel::setTicks(const QStringList& feedUrls)
{
    // The first feed row of each address, so a long list of ticks costs one walk of the rows.
    QHash<QString, int> firstRow;
    firstRow.reserve(size());
    for (int i = 0; i < size(); ++i) {
        Line& line = m_lines[size_t(i)];
        line.ticked = false;
        if (line.row.isGroup)
            continue;
        // Addresses are matched in lower case, and only the first feed row with each address is
        // recorded. A duplicate further down is never ticked, so when the same address appears
        // twice only the upper line gets the tick.
        const QString key = line.row.xmlUrl.toLower();
        if (!firstRow.contains(key))
            firstRow.insert(key, i);
    }
    for (const QString& url : feedUrls) {
        const auto found = firstRow.constFind(url.toLower());
        if (found != firstRow.constEnd())
            m_lines[size_t(*found)].ticked = true;
    }
    // One dataChanged covers the whole range; userTickChanged is not emitted for ticks set here.
    if (size() > 0)
        Q_EMIT dataChanged(index(0), index(size() - 1), {Qt::CheckStateRole});
}

void FeedListModel::ensureCustomGroup()
{
    // The group is recognised only as a group row at index 0 with the fixed custom title; a group
    // of that name further down does not count.
    if (size() > 0 && row(0).isGroup && row(0).title == QLatin1String(catalogue::CustomGroupName))
        return;
    FRSSsiteData group;
    group.title = catalogue::CustomGroupName;
    group.isGroup = true;
    insertLine(0, std::move(group));
}

int FeedListModel::placeCustomFeed(FRSSsiteData row)
{
    const QByteArray key = TitleKey(row.title);
    // Walks from the line after the header while lines are feeds with smaller keys. With Apple and
    // Cherry, "banana" stops at index 2. The min covers an empty list, where 1 would be past the
    // end.
    int place = 1;
    while (place < size() && !m_lines[size_t(place)].row.isGroup &&
           CompareTitleKeys(TitleKey(m_lines[size_t(place)].row.title), key) < 0)
        ++place;
    place = std::min(place, size());
    row.custom = true;
    insertLine(place, std::move(row));
    return place;
}

int FeedListModel::customGroupEnd() const
{
    int end = 1;
    while (end < size() && !m_lines[size_t(end)].row.isGroup)
        ++end;
    return std::min(end, size());
}

void FeedListModel::placeCustomFeeds(std::vector<FRSSsiteData> rows)
{
    if (rows.empty())
        return;
    // One placement walks the group to the first title not smaller than its own. That line is
    // always one whose title is larger than every title before it (a "record"), so only the
    // records matter: each new feed goes into the gap before the first record not smaller
    // than it, or at the group's end. Within a gap the new feeds end up in title order, a
    // later one before an earlier one of the same title.
    const int end = customGroupEnd();
    std::vector<QByteArray> recordKeys;
    std::vector<int> recordLines;
    // With group titles B, A, D, C, the records are B at index 1 and D at index 3; A and C are
    // skipped because a larger title comes before each.
    for (int i = 1; i < end; ++i) {
        QByteArray key = TitleKey(m_lines[size_t(i)].row.title);
        if (recordKeys.empty() || CompareTitleKeys(key, recordKeys.back()) > 0) {
            recordKeys.push_back(std::move(key));
            recordLines.push_back(i);
        }
    }
    struct Placed {
        int gap; // the line the feed goes before
        QByteArray key;
        std::size_t sequence;
    };
    std::vector<Placed> placed;
    placed.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QByteArray key = TitleKey(rows[i].title);
        // Record keys strictly increase, as partition_point requires. With records B and D, a new
        // "C" gets the gap before D, and an "E" gets end.
        const auto record =
            std::partition_point(recordKeys.begin(), recordKeys.end(),
                                 [&](const QByteArray& r) { return CompareTitleKeys(r, key) < 0; });
        const int gap = record == recordKeys.end() ? end : recordLines[size_t(record - recordKeys.begin())];
        placed.push_back({gap, std::move(key), i});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.gap != b.gap)
            return a.gap < b.gap;
        const int order = CompareTitleKeys(a.key, b.key);
        // Equal titles in one gap go in reverse input order, as one-by-one placement would put
        // each later feed before the earlier equal one.
        return order != 0 ? order < 0 : a.sequence > b.sequence;
    });
    const auto lineOf = [&](const Placed& p) {
        FRSSsiteData& row = rows[p.sequence];
        row.custom = true;
        return Line{std::move(row), false};
    };
    // placed is sorted by gap, so equal first and last gaps mean every new feed shares one gap.
    if (placed.front().gap == placed.back().gap) {
        // One block of new lines: the view keeps its selection and scroll position.
        const int first = placed.front().gap;
        beginInsertRows({}, first, first + int(placed.size()) - 1);
        std::vector<Line> block;
        block.reserve(placed.size());
        for (const Placed& p : placed)
            block.push_back(lineOf(p));
        m_lines.insert(m_lines.begin() + first, std::make_move_iterator(block.begin()),
                       std::make_move_iterator(block.end()));
        endInsertRows();
        return;
    }
    beginResetModel();
    std::vector<Line> lines;
    lines.reserve(m_lines.size() + placed.size());
    auto next = placed.begin();
    // The loop runs up to and including size(), so feeds whose gap equals size() are still added
    // after the last old line.
    for (int i = 0; i <= size(); ++i) {
        for (; next != placed.end() && next->gap == i; ++next)
            lines.push_back(lineOf(*next));
        if (i < size())
            lines.push_back(std::move(m_lines[size_t(i)]));
    }
    m_lines = std::move(lines);
    endResetModel();
}

void FeedListModel::updateFeed(int index, const QString& title, const QString& xmlUrl)
{
    // at() throws on a bad index; dataChanged passes no roles because both the title and the
    // address change.
    Line& line = m_lines.at(size_t(index));
    line.row.title = title;
    line.row.xmlUrl = xmlUrl;
    Q_EMIT dataChanged(this->index(index), this->index(index));
}

void FeedListModel::removeLine(int index)
{
    beginRemoveRows({}, index, index);
    m_lines.erase(m_lines.begin() + index);
    endRemoveRows();
}

std::vector<const FRSSsiteData*> FeedListModel::customRows() const
{
    std::vector<const FRSSsiteData*> rows;
    for (const Line& line : m_lines) {
        if (line.row.custom && !line.row.isGroup)
            rows.push_back(&line.row);
    }
    return rows;
}

void FeedListModel::saveCustomCatalogue(const QString& path)
{
    // The copy is reported only once the write has succeeded; if either step throws, no signal is
    // sent.
    const QString kept = WriteCustomCatalogue(path, customRows());
    if (!kept.isEmpty())
        Q_EMIT unreadableCatalogueKept(kept);
}

void FeedListModel::insertLine(int index, FRSSsiteData row)
{
    beginInsertRows({}, index, index);
    m_lines.insert(m_lines.begin() + index, Line{std::move(row), false});
    endInsertRows();
}
