#pragma once

#include <QString>

#include <memory>

#include <sys/socket.h>

// A TCP connection to a server, opened ahead of the login that is to use it: the name
// look-up, the handshake and the server's greeting take place on a thread of its own while
// the program is still making the connection's thread and loading the network module. The
// login then takes the connection over instead of connecting itself.
class EarlyConnection {
public:
    // Starts connecting to the first address the system's resolver gives for host; null when
    // no thread can be started for it.
    static std::shared_ptr<EarlyConnection> open(const QString& host, int port);
    // Closes the connection unless it was taken; a connect still under way is closed when it ends.
    ~EarlyConnection();
    EarlyConnection(const EarlyConnection&) = delete;
    EarlyConnection& operator=(const EarlyConnection&) = delete;

    // Waits at most timeoutMs for the connect to end, connected or not; true when it has.
    bool wait(int timeoutMs);
    // The connected socket, the caller's from now on, when it leads to this address; -1 when
    // it does not, failed, or is still connecting. Whatever it returns, the connection is the
    // caller's or gone: a second call gets -1.
    int take(const sockaddr* address, socklen_t length);

    struct State;

private:
    explicit EarlyConnection(std::shared_ptr<State> state);
    std::shared_ptr<State> m_state;
};
