#pragma once

#include <functional>

class QWidget;
class TickerDocument;

// What the main window calls for publishing a ticker.

// Creates new FTP, proxy and Sites windows for this ticker (in that order) and shows the
// Sites window modally. The FTP window stays (hidden until the user connects) and goes
// with its parent, or at the next publish.
void StartPublishWindows(TickerDocument& ticker, QWidget* parent);

// True while an upload window of owner is sending a set.
bool PublishUploadRunning(const QWidget* owner);
// Stops that upload: nothing of the run is put in place (the server keeps its old set).
void StopPublishUpload(QWidget* owner);

// Shows the files to upload and the embed code modally; "Upload Now" then runs publish.
void ShowFilesWindow(TickerDocument& ticker, QWidget* parent, const std::function<void()>& publish);
