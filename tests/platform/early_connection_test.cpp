#include "platform/EarlyConnection.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace {

// A listening socket on 127.0.0.1 that nobody accepts from until the test does.
struct Listener {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};

    explicit Listener(int backlog = 4)
    {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, backlog) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "no listening socket";
    }
    ~Listener() { ::close(fd); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return ntohs(address.sin_port); }
    const sockaddr* at() const { return reinterpret_cast<const sockaddr*>(&address); }

    // The next connection, with the address it came from.
    int accept(sockaddr_in& peer) const
    {
        socklen_t length = sizeof(peer);
        return ::accept(fd, reinterpret_cast<sockaddr*>(&peer), &length);
    }
};

sockaddr_in localAddress(int fd)
{
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    return local;
}

// True when the other end closed the connection: a read that ends at once, with nothing.
bool closedByPeer(int fd)
{
    pollfd wait{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&wait, 1, 5000) == 1 && ::read(fd, &byte, 1) == 0;
}

} // namespace

// The connection goes to whoever asks for its own address, once; the server sees that one
// connection and no other.
TEST(EarlyConnection, IsTakenOverOnceByTheLoginForItsAddress)
{
    Listener server;
    const std::shared_ptr<EarlyConnection> early = EarlyConnection::open("127.0.0.1", server.port());
    ASSERT_TRUE(early->wait(10000));
    const int taken = early->take(server.at(), sizeof(sockaddr_in));
    ASSERT_GE(taken, 0);
    EXPECT_EQ(early->take(server.at(), sizeof(sockaddr_in)), -1);

    sockaddr_in peer{};
    const int accepted = server.accept(peer);
    ASSERT_GE(accepted, 0);
    EXPECT_EQ(peer.sin_port, localAddress(taken).sin_port);
    ASSERT_EQ(::write(taken, "USER x\r\n", 8), 8);
    char received[8] = {};
    EXPECT_EQ(::read(accepted, received, sizeof(received)), 8);
    ::close(taken);
    ::close(accepted);
}

// A connection nobody takes is closed: asked for by another address (a proxy's, another port),
// or never asked for at all.
TEST(EarlyConnection, IsClosedWhenNotTakenOver)
{
    Listener server;
    Listener elsewhere;
    for (const bool askedElsewhere : {true, false}) {
        std::shared_ptr<EarlyConnection> early = EarlyConnection::open("127.0.0.1", server.port());
        ASSERT_TRUE(early->wait(10000));
        if (askedElsewhere) {
            EXPECT_EQ(early->take(elsewhere.at(), sizeof(sockaddr_in)), -1);
        }
        early.reset();
        sockaddr_in peer{};
        const int accepted = server.accept(peer);
        ASSERT_GE(accepted, 0);
        EXPECT_TRUE(closedByPeer(accepted)) << askedElsewhere;
        ::close(accepted);
    }
}

// Where nothing listens, or the name is unknown, the connection ends at once and gives nothing:
// the login connects itself and reports what it finds.
TEST(EarlyConnection, GivesNothingWhenItCouldNotConnect)
{
    sockaddr_in closed{};
    {
        Listener gone;
        closed = gone.address;
    }
    for (const char* host : {"127.0.0.1", "host.invalid"}) {
        const std::shared_ptr<EarlyConnection> early = EarlyConnection::open(host, ntohs(closed.sin_port));
        ASSERT_TRUE(early->wait(10000)) << host;
        EXPECT_EQ(early->take(reinterpret_cast<const sockaddr*>(&closed), sizeof(closed)), -1) << host;
    }
}

// A connect that has not ended when the login asks gives nothing: the login connects itself
// rather than wait on a server that does not answer. (A listener whose queue is full drops
// new handshakes, as a route that goes nowhere would.)
TEST(EarlyConnection, GivesNothingWhileStillConnecting)
{
    Listener full(0);
    int fillers[2];
    for (int& filler : fillers) {
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ::connect(filler, full.at(), sizeof(sockaddr_in));
    }
    ::usleep(50 * 1000); // the fillers' handshakes fill the queue
    const std::shared_ptr<EarlyConnection> early = EarlyConnection::open("127.0.0.1", full.port());
    EXPECT_FALSE(early->wait(300));
    EXPECT_EQ(early->take(full.at(), sizeof(sockaddr_in)), -1);
    for (const int filler : fillers)
        ::close(filler);
}
