/*
 * Routes every event through QApplication::notify and turns an exception thrown by a handler into
 * an error message over the active window, instead of letting it escape the event loop.
 */
#include "app/TApplication.h"

#include "common/AppState.h"
#include "platform/Errors.h"
#include "platform/gui/Dialogs.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const TickerineError& error) {
        Dialogs::error(activeWindow(), product::Title, tr("The command failed.\n\n") + error.message());
    } catch (const std::exception& error) {
        Dialogs::error(activeWindow(), product::Title,
                       tr("The command failed.\n\n") + QString::fromLocal8Bit(error.what()));
    }
    // After an exception the event counts as not handled.
    return false;
}
