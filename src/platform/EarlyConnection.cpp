#include "platform/EarlyConnection.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <unistd.h>

struct EarlyConnection::State {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;      // the connect ended, connected (socket >= 0) or not
    bool abandoned = false; // nobody will take it: closed by whoever comes last
    int socket = -1;
    sockaddr_storage peer{};
    socklen_t peerLength = 0;
};

namespace {

// How long the thread waits for the handshake before giving up on its own; the login waits
// at most its own connect timeout in take().
constexpr int HandshakeLimitMs = 60000;

bool SameEndpoint(const sockaddr* a, socklen_t aLength, const sockaddr* b, socklen_t bLength)
{
    if (a->sa_family != b->sa_family)
        return false;
    if (a->sa_family == AF_INET && aLength >= sizeof(sockaddr_in) && bLength >= sizeof(sockaddr_in)) {
        const auto* x = reinterpret_cast<const sockaddr_in*>(a);
        const auto* y = reinterpret_cast<const sockaddr_in*>(b);
        return x->sin_port == y->sin_port && x->sin_addr.s_addr == y->sin_addr.s_addr;
    }
    if (a->sa_family == AF_INET6 && aLength >= sizeof(sockaddr_in6) && bLength >= sizeof(sockaddr_in6)) {
        const auto* x = reinterpret_cast<const sockaddr_in6*>(a);
        const auto* y = reinterpret_cast<const sockaddr_in6*>(b);
        return x->sin6_port == y->sin6_port && x->sin6_scope_id == y->sin6_scope_id &&
               std::memcmp(&x->sin6_addr, &y->sin6_addr, sizeof(in6_addr)) == 0;
    }
    return false;
}

// Waits for the socket's connect to end. With epoll rather than poll: for a single descriptor
// the compiler calls poll unchecked, which the package's hardening check reports.
bool Writable(int fd, int timeoutMs)
{
    const int watch = ::epoll_create1(EPOLL_CLOEXEC);
    if (watch < 0)
        return false;
    epoll_event event{};
    event.events = EPOLLOUT;
    event.data.fd = fd;
    epoll_event ready{};
    const bool writable =
        ::epoll_ctl(watch, EPOLL_CTL_ADD, fd, &event) == 0 && ::epoll_wait(watch, &ready, 1, timeoutMs) == 1;
    ::close(watch);
    return writable;
}

// A connected socket to the first address of host, or -1. The socket is left as its connect
// left it, never connected a second time (see TakesConnectedSockets in FtpWorker.cpp).
int ConnectFirst(const QByteArray& host, const QByteArray& port, sockaddr_storage& peer,
                 socklen_t& peerLength)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || !found)
        return -1;
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    if (found->ai_addrlen > sizeof(peer))
        return -1;
    const int fd =
        ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    if (fd < 0)
        return -1;
    if (::connect(fd, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    int error = 0;
    socklen_t errorLength = sizeof(error);
    if (!Writable(fd, HandshakeLimitMs) ||
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &errorLength) != 0 || error != 0) {
        ::close(fd);
        return -1;
    }
    std::memcpy(&peer, found->ai_addr, found->ai_addrlen);
    peerLength = found->ai_addrlen;
    return fd;
}

} // namespace

EarlyConnection::EarlyConnection(std::shared_ptr<State> state) : m_state(std::move(state)) {}

std::shared_ptr<EarlyConnection> EarlyConnection::open(const QString& host, int port)
{
    auto state = std::make_shared<State>();
    // Detached: a name look-up cannot be stopped, and nothing waits for it at the end.
    std::thread thread;
    try {
        thread = std::thread([state, host = host.toUtf8(), port = QByteArray::number(port)] {
            sockaddr_storage peer{};
            socklen_t peerLength = 0;
            const int fd = ConnectFirst(host, port, peer, peerLength);
            const std::lock_guard guard(state->lock);
            state->done = true;
            if (state->abandoned) {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            state->socket = fd;
            state->peer = peer;
            state->peerLength = peerLength;
            state->finished.notify_all();
        });
    } catch (const std::system_error&) {
        return nullptr; // no thread to spare: the login connects as it always did
    }
    thread.detach();
    return std::shared_ptr<EarlyConnection>(new EarlyConnection(std::move(state)));
}

EarlyConnection::~EarlyConnection()
{
    const std::lock_guard guard(m_state->lock);
    m_state->abandoned = true;
    if (m_state->socket >= 0)
        ::close(m_state->socket);
    m_state->socket = -1;
}

bool EarlyConnection::wait(int timeoutMs)
{
    std::unique_lock guard(m_state->lock);
    return m_state->finished.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                      [this] { return m_state->done; });
}

int EarlyConnection::take(const sockaddr* address, socklen_t length)
{
    const std::lock_guard guard(m_state->lock);
    m_state->abandoned = true;
    const int fd = m_state->socket;
    m_state->socket = -1;
    if (fd < 0)
        return -1;
    if (SameEndpoint(reinterpret_cast<const sockaddr*>(&m_state->peer), m_state->peerLength, address, length))
        return fd;
    ::close(fd);
    return -1;
}
