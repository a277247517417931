#pragma once

#include <QString>
#include <QStringList>

// What a publish needs of the ticker, implemented by the ticker's side: the files of its
// output set and the record of where the set went.
class PublishTarget {
public:
    virtual ~PublishTarget() = default;
    // The local files of the set: the settings file first, the page second, then the rest.
    virtual QStringList UploadFileList() const = 0;
    // Records the site and remote folder of a finished publish in the settings file. Throws
    // TickerineError when it cannot be written.
    virtual void RecordPublished(const QString& siteName, const QString& remoteFolder) = 0;
    // When the upload starts: the record for this site and folder may be written ahead, so
    // that RecordPublished has little left to do once the set is in place.
    virtual void PrepareRecord(const QString& siteName, const QString& remoteFolder) = 0;
    // The upload ended without a record.
    virtual void DropPreparedRecord() = 0;
};
