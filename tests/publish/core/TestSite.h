#pragma once

#include "publish/core/PublishSession.h"
#include "publish/core/ServerProfileStore.h"
#include "support/FtpServers.h"

#include <QSignalSpy>

#include <utility>

namespace testsupport {

// The site of a test server: "My Site" on 127.0.0.1 at port, logged in to as the test servers'
// user, with the protocol (0 for FTP) and, when given, a folder to open.
inline ServerProfileData testSite(int port, int protocol = 0, const QString& folder = {})
{
    ServerProfileData p;
    p.ItemName = "My Site";
    p.HostName = "127.0.0.1";
    p.Username = "user";
    p.Password = "secret";
    p.Port = port;
    p.Protocol = protocol;
    p.HostDirName = folder;
    return p;
}

inline ServerProfileData testSite(const TestFtpServer& server, const QString& folder = {})
{
    return testSite(server.port(), server.protocol(), folder);
}

using SessionResult = std::pair<PublishSession::Outcome, QString>;

// Connects the session to p and waits for the outcome and its message.
inline SessionResult connectAndWait(PublishSession& session, const ServerProfileData& p)
{
    QSignalSpy spy(&session, &PublishSession::connectFinished);
    session.connectTo(p);
    if (spy.isEmpty() && !spy.wait(30000))
        return {PublishSession::Outcome::Busy, "no connect outcome"};
    return {spy.first().at(0).value<PublishSession::Outcome>(), spy.first().at(1).toString()};
}

// Uploads the session's set and waits for the outcome and its message.
inline SessionResult uploadAndWait(PublishSession& session)
{
    QSignalSpy spy(&session, &PublishSession::uploadFinished);
    session.upload();
    if (spy.isEmpty() && !spy.wait(60000))
        return {PublishSession::Outcome::Busy, "no upload outcome"};
    return {spy.first().at(0).value<PublishSession::Outcome>(), spy.first().at(1).toString()};
}

} // namespace testsupport
