/*
 * Presents a ticker document's My News entries as a four-column table read straight from the
 * document's list, with the newest entry in row 0. The row count is taken only in setDocument and
 * refresh, and each of these is a full model reset. Every other call reads the list as it stands
 * and maps its row to an entry through entryAt.
 */
#include "mynews/NewsHistoryModel.h"

#include "mynews/doc/FblogDocument.h"
#include "ticker/doc/TickerDocument.h"

NewsHistoryModel::NewsHistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void NewsHistoryModel::setDocument(const TickerDocument* document)
{
    m_document = document;
    refresh();
}

void NewsHistoryModel::refresh()
{
    beginResetModel();
    // A null document gives an empty table.
    m_rows = m_document ? int(m_document->NewsDocument().Entries().size()) : 0;
    endResetModel();
}

FblogItem* NewsHistoryModel::entryAt(int row) const
{
    if (!m_document || row < 0 || row >= m_rows)
        return nullptr;
    const QList<FblogItem*>& entries = m_document->NewsDocument().Entries();
    // Rows run backwards over the list: with 5 entries, row 0 is entry 4 and row 4 is entry 0. A
    // row that falls before the start of the current list gives null.
    const qsizetype at = entries.size() - 1 - row;
    return at >= 0 ? entries.at(at) : nullptr;
}

int NewsHistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int NewsHistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant NewsHistoryModel::data(const QModelIndex& index, int role) const
{
    const FblogItem* entry = entryAt(index.row());
    if (!entry)
        return {};
    if (role == EntryRole)
        return QVariant::fromValue(reinterpret_cast<quintptr>(entry));
    if (role == Qt::DecorationRole && index.column() == 0)
        return m_icon;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return entry->Title();
    case 1:
        return entry->Date() + QLatin1Char(' ') + entry->Time();
    case 2:
        return entry->Author();
    default:
        return blogtext::PreviewText(entry->Description());
    }
}

QVariant NewsHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return m_headers.value(section);
}

Qt::ItemFlags NewsHistoryModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
