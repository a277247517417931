#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

class FblogItem;
class TickerDocument;

// The rows of the News History over a ticker document's My News entries, newest first:
// title, date and time, author, and the start of the text. A row's texts are made when the
// view shows it, so the list takes a ticker of any number of entries at once.
class NewsHistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The entry of a row, as a quintptr to the FblogItem.
    static constexpr int EntryRole = Qt::UserRole + 1;

    explicit NewsHistoryModel(QObject* parent = nullptr);

    void setHeaderLabels(const QStringList& labels) { m_headers = labels; }
    void setIcon(const QIcon& icon) { m_icon = icon; }
    // The entries of this document (none for null); the caller keeps it alive while shown.
    void setDocument(const TickerDocument* document);
    // The document's entries changed: every row is read again.
    void refresh();
    // The entry a row shows; null for a row that is not there.
    FblogItem* entryAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TickerDocument* m_document = nullptr;
    int m_rows = 0; // the entries when last read; the document's list may be longer meanwhile
    QStringList m_headers;
    QIcon m_icon;
};
