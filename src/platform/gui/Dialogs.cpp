/*
 * Every asking function first records what it would show in one process-wide seam. It then returns
 * the next answer from the queue for that kind of answer, if one is waiting. With no answer
 * queued, it either stops the process (when expectQueued is on) or runs the real Qt dialog.
 * Message boxes go through showMessage, file and folder dialogs through queuedFileName, while
 * colour and password repeat the same steps inline. The test functions below only fill, read or
 * empty that seam.
 */
#include "platform/gui/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QQueue>

namespace Dialogs {
namespace {

// There is one queue per kind of answer. buttons serves all four message boxes and fileNames
// serves the open, save and folder dialogs alike, so a test must queue answers in the order those
// dialogs come up.
struct TestSeam {
    QQueue<QMessageBox::StandardButton> buttons;
    QQueue<QString> fileNames;
    QQueue<QColor> colors;
    QQueue<QString> passwords;
    QList<Shown> shown;
    bool expectQueued = false;
};

// A function-local static, so the single seam is built on first use and shared by every call in
// the process.
TestSeam& seam()
{
    static TestSeam instance;
    return instance;
}

// Matches the main window's caption, which message boxes without a title of their own show.
QString& titleStorage()
{
    static QString title = QStringLiteral("Velmora RSS Tickerine 4.5");
    return title;
}

// qFatal ends the process, so a call with expectQueued on and an empty queue never returns to its
// caller.
[[noreturn]] void unanswered(const Shown& dialog)
{
    qFatal("Dialogs: a %s dialog \"%s\" (%s) was shown without a queued answer", qPrintable(dialog.kind),
           qPrintable(dialog.title), qPrintable(dialog.text));
}

// The caption is settled before recording, so shown() lists the default title when the caller
// passed none. Recording comes first, so a queued answer still leaves a trace. A queued button is
// returned whether or not it was among the buttons offered.
QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& kind,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    const QString caption = title.isEmpty() ? defaultTitle() : title;
    const Shown dialog{kind, caption, text, {}, {}};
    seam().shown.append(dialog);
    if (!seam().buttons.isEmpty())
        return seam().buttons.dequeue();
    if (seam().expectQueued)
        unanswered(dialog);
    QMessageBox box(icon, caption, text, buttons, parent);
    // NoButton leaves the choice of default to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

// A queued answer, or std::nullopt when the real dialog must be shown.
std::optional<QString> queuedFileName(const Shown& dialog)
{
    seam().shown.append(dialog);
    if (!seam().fileNames.isEmpty())
        return seam().fileNames.dequeue();
    if (seam().expectQueued)
        unanswered(dialog);
    return std::nullopt;
}

// Open mode accepts only an existing file, save mode any name. A rejected dialog or an empty
// selection gives the null string, which callers read as Cancel.
QString runFileDialog(QWidget* parent, const FileDialogOptions& options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, options.title, options.folder, options.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Overwrite confirmation is on unless the caller turns it off in the options.
    if (!options.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString fileDialog(QWidget* parent, const FileDialogOptions& options, const QString& kind,
                   QFileDialog::AcceptMode mode)
{
    // The proposed file name goes into text, and folder and filter into their own fields, so a
    // test can check what the dialog would have offered.
    const Shown dialog{kind, options.title, options.fileName, options.folder, options.filter};
    if (const auto answer = queuedFileName(dialog))
        return *answer;
    return runFileDialog(parent, options, mode);
}

} // namespace

QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text)
{
    return showMessage(parent, QMessageBox::Information, "information", title, text, QMessageBox::Ok,
                       QMessageBox::Ok);
}

QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text)
{
    return showMessage(parent, QMessageBox::Warning, "warning", title, text, QMessageBox::Ok,
                       QMessageBox::Ok);
}

QMessageBox::StandardButton error(QWidget* parent, const QString& title, const QString& text)
{
    return showMessage(parent, QMessageBox::Critical, "error", title, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return showMessage(parent, QMessageBox::Question, "question", title, text, buttons, defaultButton);
}

QString openFileName(QWidget* parent, const FileDialogOptions& options)
{
    return fileDialog(parent, options, "open", QFileDialog::AcceptOpen);
}

QString saveFileName(QWidget* parent, const FileDialogOptions& options)
{
    return fileDialog(parent, options, "save", QFileDialog::AcceptSave);
}

QString existingFolder(QWidget* parent, const QString& title, const QString& folder)
{
    // The starting folder is recorded as both text and folder. The answer comes from the same
    // fileNames queue as open and save.
    const Shown dialog{"folder", title, folder, folder, {}};
    if (const auto answer = queuedFileName(dialog))
        return *answer;
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

QColor color(QWidget* parent, const QColor& initial)
{
    // Recorded without a title, with the initial colour's #rrggbb name as its text.
    const Shown dialog{"color", QString(), initial.name(), {}, {}};
    seam().shown.append(dialog);
    if (!seam().colors.isEmpty())
        return seam().colors.dequeue();
    if (seam().expectQueued)
        unanswered(dialog);
    return QColorDialog::getColor(initial, parent);
}

QString password(QWidget* parent, const QString& title, const QString& label)
{
    const Shown dialog{"password", title, label, {}, {}};
    seam().shown.append(dialog);
    if (!seam().passwords.isEmpty())
        return seam().passwords.dequeue();
    if (seam().expectQueued)
        unanswered(dialog);
    // ok tells OK from Cancel; on Cancel the typed text is dropped and a null string returned.
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Password, QString(), &ok);
    return ok ? text : QString();
}

void queuePassword(const QString& answer)
{
    seam().passwords.enqueue(answer);
}

void queueButton(QMessageBox::StandardButton answer)
{
    seam().buttons.enqueue(answer);
}

void queueFileName(const QString& answer)
{
    seam().fileNames.enqueue(answer);
}

void queueColor(const QColor& answer)
{
    seam().colors.enqueue(answer);
}

const QList<Shown>& shown()
{
    return seam().shown;
}

// Leaves expectQueued and the default title as they are; only answers and records are dropped.
void clearQueue()
{
    seam().buttons.clear();
    seam().fileNames.clear();
    seam().colors.clear();
    seam().passwords.clear();
    seam().shown.clear();
}

void expectQueued(bool on)
{
    seam().expectQueued = on;
}

// A nonzero count after a test means some queued answer was never asked for.
int queuedAnswers()
{
    return int(seam().buttons.size() + seam().fileNames.size() + seam().colors.size() +
               seam().passwords.size());
}

QString defaultTitle()
{
    return titleStorage();
}

// showMessage reads the title at each call, so a change applies to every box shown afterwards.
void setDefaultTitle(const QString& title)
{
    titleStorage() = title;
}

} // namespace Dialogs
