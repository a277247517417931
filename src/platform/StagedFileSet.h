#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

// A set of files in one folder that goes live whole or not at all. Every file is first written
// or copied under a temporary name beside its target ("<name>.tickerine-part-XXXXXX"); commit()
// then renames them into place in the order they were staged, so the files that name the others
// are staged last. A set dropped without commit() removes its temporaries and leaves the
// folder's previous files as they were. A file whose bytes are those already in its place gets
// no temporary: it stays as it is.
//
// Saves into one folder take turns through a lock file (".tickerine-save.lock"). Each set keeps
// a ledger (".tickerine-save") of the temporaries it made, and marks it once they are all
// written, before the first rename (a set of one temporary needs no mark: its one rename is
// the whole change). A set killed before that mark leaves temporaries that the
// next set of the folder removes at once; one killed during the renames is completed by the
// next set, which puts the rest of it in place first. Only names in the ledger, or with the
// temporary mark in the folder itself, are ever removed.
// An exclusive lock on a file, held by the kernel for this process: a killed save gives it up
// at once, however far it got in writing anything.
class FolderLock {
public:
    explicit FolderLock(const QString& path) : m_path(path) {}
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // False (with the reason) when another process still holds it after waitMs.
    bool lock(int waitMs, QString& reason);

private:
    QString m_path;
    int m_fd = -1;
};

class StagedFileSet {
public:
    // Raises IoError when the folder cannot be locked (another save that does not end, or a
    // folder that cannot be written).
    explicit StagedFileSet(const QString& folder);
    ~StagedFileSet();
    StagedFileSet(const StagedFileSet&) = delete;
    StagedFileSet& operator=(const StagedFileSet&) = delete;

    // Starts fileName (relative to the folder) as an empty file; append() gives its bytes.
    // While they match the file already in its place nothing is written: a file that turns out
    // the same is left as it is, neither written again nor synced. size: the length the file
    // will have, when known (one of another length is not read at all).
    void begin(const QString& fileName, qint64 size = -1);
    // The next bytes of the file begun last. Raises IoError naming the target when they cannot
    // all be written.
    void append(const QByteArray& bytes);
    // The whole file at once: begin() and append().
    void write(const QString& fileName, const QByteArray& bytes);
    // Stages a byte-for-byte copy of source. False, with nothing staged, when the source cannot
    // be read or the target's folder does not exist; raises IoError when the copy cannot be
    // written.
    bool copy(const QString& source, const QString& fileName);
    bool contains(const QString& fileName) const;

    // Puts every staged file in place. Raises IoError, with nothing put in place, when a file
    // cannot be finished or a folder stands where a file goes.
    void commit();

    // Completes or clears what a killed set left in folder (what the constructor does first).
    static void Recover(const QString& folder);

private:
    struct Staged {
        QString fileName;
        std::unique_ptr<QFile> temp;    // none while the bytes match the target's
        std::unique_ptr<QFile> current; // the target, read alongside while they match
        qint64 matched = 0;
    };
    QString path(const QString& fileName) const { return m_folder + fileName; }
    void note(const QByteArray& line);
    void startTemporary(Staged& staged);
    void diverge(Staged& staged);
    void settle(Staged& staged);
    void discard();

    QString m_folder;
    FolderLock m_lock;
    QFile m_ledger;
    std::vector<Staged> m_staged;
};
