#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class DocumentHost;
class QThread;
class TickerDocument;

// A ticker read from its settings file (and the My News file it names) on a thread of its
// own, for the windows to take in one step once the read is done.
struct TickerFileRead {
    TickerFileRead();
    ~TickerFileRead();
    TickerFileRead(TickerFileRead&&) noexcept;
    TickerFileRead& operator=(TickerFileRead&&) noexcept;

    // Hears the document's problems until the document is given a host of its own (SetHost);
    // it goes after the document.
    std::unique_ptr<DocumentHost> collector;
    // The ticker as read; null when the file could not be read.
    std::unique_ptr<TickerDocument> document;
    // What the read reported on its way (a picture that did not load), in order.
    QStringList problems;
    // Why the file could not be read, naming it; empty when it was read.
    QString error;
};

// Reads path into a new document. When the read is done the document's object belongs to
// home, the thread of the windows that take it. Never raises: a fault is in `error`.
TickerFileRead ReadTickerFile(const QString& path, QThread* home);
