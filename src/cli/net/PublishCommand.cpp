#include "cli/net/PublishCommand.h"

#include "platform/FtpWorker.h"
#include "platform/UserStore.h"
#include "publish/core/ProxySettings.h"
#include "publish/core/PublishSession.h"
#include "publish/core/PublishTarget.h"
#include "publish/core/ServerProfileStore.h"
#include "ticker/doc/TickerDocument.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QFileInfo>

namespace {

// A server whose key changed since it was trusted: refused with its own status, so that a
// script can tell it from a failed upload.
constexpr int ChangedKeyExit = 3;

struct PublishOptions {
    QString site;
    QString host;
    QString port;
    QString user;
    QString protocol = "ftp";
    bool passive = true;
    bool remoteFolderGiven = false;
    QString remoteFolder;
    QStringList trust;
    QString settings;       // --open
    QStringList positional; // the output
};

QString trustedFingerprint(const QString& text)
{
    QString fingerprint = NormalizedFingerprint(text);
    if (fingerprint.isEmpty())
        throw UsageError(QStringLiteral("--trust takes the key fingerprint the server refusal printed "
                                        "(SHA256:...) or the certificate's SHA-256 fingerprint as openssl "
                                        "prints it (AB:CD:...); \"%1\" is neither.")
                             .arg(text));
    return fingerprint;
}

PublishOptions parseOptions(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const auto valued = [&](const char* name, const char* value) {
        const QCommandLineOption option{QLatin1String(name), QString(), QLatin1String(value)};
        parser.addOption(option);
        return option;
    };
    const QCommandLineOption open = valued("open", "SETTINGS"), site = valued("site", "NAME"),
                             host = valued("host", "HOST"), port = valued("port", "N"),
                             user = valued("user", "USER"), protocol = valued("protocol", "PROTOCOL"),
                             folder = valued("remote-folder", "DIR"), trust = valued("trust", "FINGERPRINT"),
                             password = valued("password", "PASSWORD");
    const QCommandLineOption passive(QStringLiteral("passive")), active(QStringLiteral("active"));
    parser.addOption(passive);
    parser.addOption(active);
    if (!parser.parse(QStringList{QStringLiteral("tickerine-cli")} + args))
        throw UsageError(parser.errorText());
    if (parser.isSet(password))
        throw UsageError(
            QStringLiteral("The password is read from TICKERINE_PASSWORD, never the command line."));
    const auto single = [&](const QCommandLineOption& option) {
        const QStringList values = parser.values(option);
        if (values.size() > 1)
            throw UsageError(QStringLiteral("--%1 is given more than once.").arg(option.names().first()));
        return values.value(0);
    };
    PublishOptions o;
    o.site = single(site);
    o.host = single(host);
    o.port = single(port);
    o.user = single(user);
    if (parser.isSet(protocol))
        o.protocol = single(protocol);
    if (parser.isSet(passive) && parser.isSet(active))
        throw UsageError(QStringLiteral("Give --passive or --active, not both."));
    o.passive = !parser.isSet(active);
    o.remoteFolderGiven = parser.isSet(folder);
    o.remoteFolder = single(folder);
    for (const QString& value : parser.values(trust))
        o.trust << trustedFingerprint(value);
    o.settings = single(open);
    o.positional = parser.positionalArguments();
    if (o.positional.size() != 1)
        throw UsageError(QStringLiteral("Wrong number of arguments."));
    if (o.site.isEmpty() == o.host.isEmpty())
        throw UsageError(QStringLiteral("Give either --site NAME or --host HOST."));
    return o;
}

int protocolCode(const QString& name)
{
    static const QStringList names = {"ftp", "sftp", "", "ftps", "ftps-implicit"};
    const int code = int(names.indexOf(name));
    if (name.isEmpty() || code < 0)
        throw UsageError(QStringLiteral("Unknown protocol \"%1\".").arg(name));
    return code;
}

// TICKERINE_PASSWORD overrides the stored password. Without either, the component would log
// in anonymously, which is not what a profile with a user name asks for.
QString sitePassword(const ServerProfileData& profile)
{
    const QString given = qEnvironmentVariable("TICKERINE_PASSWORD");
    if (!given.isEmpty() || profile.Anonymous)
        return given.isEmpty() ? profile.Password : given;
    if (profile.Password.isEmpty())
        throw TickerineError(
            QStringLiteral("The site profile \"%1\" has no stored password; set TICKERINE_PASSWORD.")
                .arg(profile.ItemName));
    return profile.Password;
}

ServerProfileData profileFor(const PublishOptions& o)
{
    ServerProfileData p;
    if (!o.site.isEmpty()) {
        ServerProfileStore store(UserStore::instance());
        store.loadProfiles();
        const ServerProfileData* found = store.find(o.site);
        if (!found)
            throw UsageError(QStringLiteral("There is no site profile named \"%1\".").arg(o.site));
        p = *found;
        p.Password = sitePassword(p);
    } else {
        p.ItemName = o.host;
        p.HostName = o.host;
        p.Username = o.user;
        p.Password = qEnvironmentVariable("TICKERINE_PASSWORD");
        // Without --user the login is anonymous; a user's password comes from the variable only.
        p.Anonymous = o.user.isEmpty();
        if (!p.Anonymous && p.Password.isEmpty())
            throw TickerineError(QStringLiteral("No password for the user \"%1\": set TICKERINE_PASSWORD to "
                                                "the password of %1 on %2.")
                                     .arg(o.user, o.host));
        p.Protocol = protocolCode(o.protocol);
        p.PassiveMode = o.passive;
        bool ok = true;
        p.Port = o.port.isEmpty() ? (p.Protocol == 1 ? 22 : p.Protocol == 4 ? 990 : 21) : o.port.toInt(&ok);
        if (!ok)
            throw UsageError(QStringLiteral("--port needs a number."));
    }
    if (o.remoteFolderGiven)
        p.HostDirName = o.remoteFolder;
    return p;
}

// The ticker of the command line, as the publish session sees it; the session asks for the set
// only once the job has it (PublishJob::run).
class DocumentTarget : public PublishTarget {
public:
    void setTicker(TickerDocument& ticker) { m_ticker = &ticker; }
    QStringList UploadFileList() const override { return m_ticker->UploadFileList(); }
    void RecordPublished(const QString& siteName, const QString& remoteFolder) override
    {
        m_ticker->RecordPublished(siteName, remoteFolder);
    }
    void PrepareRecord(const QString& siteName, const QString& remoteFolder) override
    {
        m_ticker->PrepareRecord(siteName, remoteFolder);
    }
    void DropPreparedRecord() override { m_ticker->DropPreparedRecord(); }

private:
    TickerDocument* m_ticker = nullptr;
};

// Runs one publish session to its end, printing the conversation as the Remote Server
// window logs it and the outcome's message on standard error when it fails. The login runs
// while the caller saves the set (between connect() and run()); the upload starts once both
// are done.
class PublishJob {
public:
    PublishJob(CliContext& context, const ServerProfileData& profile, const QStringList& trust)
        : m_out(context.out), m_err(context.err), m_session(m_target), m_profile(profile), m_trust(trust)
    {
        // Nothing shows the remote folder: it is opened for the upload alone.
        m_session.setUploadOnly(true);
        QObject::connect(&m_session, &PublishSession::logLine,
                         [this](const QString& text, PublishSession::LogKind) { line(text); });
        QObject::connect(&m_session, &PublishSession::connectFinished,
                         [this](PublishSession::Outcome outcome, const QString& message) {
                             if (m_ticker) {
                                 connectFinished(outcome, message);
                                 return;
                             }
                             m_pending = true;
                             m_pendingOutcome = outcome;
                             m_pendingMessage = message;
                         });
        QObject::connect(&m_session, &PublishSession::uploadFinished,
                         [this](PublishSession::Outcome outcome, const QString& message) {
                             if (outcome == PublishSession::Outcome::Published) {
                                 line(message);
                                 m_session.cancel();
                                 finish(0);
                             } else {
                                 fail(message, 1);
                             }
                         });
    }

    void connect()
    {
        line("Connecting to " + m_profile.HostName);
        m_session.connectTo(m_profile, m_trust);
    }

    // The set is saved: uploads it once logged in, and returns the exit status.
    int run(TickerDocument& ticker)
    {
        m_target.setTicker(ticker);
        m_ticker = &ticker;
        if (m_pending)
            connectFinished(m_pendingOutcome, m_pendingMessage);
        // An outcome that came before the loop runs would not end it.
        return m_finished ? m_exitCode : m_loop.exec();
    }

private:
    void line(const QString& text)
    {
        m_out << text << '\n';
        m_out.flush();
    }
    void fail(const QString& reason, int exitCode)
    {
        m_err << reason << '\n';
        m_err.flush();
        m_session.cancel();
        finish(exitCode);
    }
    void finish(int exitCode)
    {
        m_finished = true;
        m_exitCode = exitCode;
        m_loop.exit(exitCode);
    }
    void connectFinished(PublishSession::Outcome outcome, const QString& message)
    {
        using Outcome = PublishSession::Outcome;
        const QString fingerprint = m_session.peerFingerprint();
        switch (outcome) {
        case Outcome::Connected:
            m_session.upload();
            return;
        case Outcome::ProxyPasswordNeeded:
            fail(message + QStringLiteral(" Set TICKERINE_PROXY_PASSWORD."), 1);
            return;
        case Outcome::PasswordNeeded:
            fail(QStringLiteral("The site \"%1\" has no stored password; set TICKERINE_PASSWORD.")
                     .arg(m_profile.ItemName),
                 1);
            return;
        case Outcome::Untrusted:
            fail("The server's certificate or host key is not trusted: " + fingerprint +
                     "\nIf that is your server's fingerprint, run again with --trust " + fingerprint,
                 1);
            return;
        case Outcome::KeyChanged:
            fail(QString(message).replace("\n\n", "\n") +
                     "\nRefused: someone may be posing as the server. If your provider changed the key, "
                     "check the new fingerprint with them and run again with --trust " +
                     fingerprint,
                 ChangedKeyExit);
            return;
        case Outcome::EncryptionRequired:
            fail(QString(message)
                     .replace("\n\n", " ")
                     .replace("The server said:", "Use --protocol ftps, or an FTP with SSL site. "
                                                  "The server said:"),
                 1);
            return;
        default:
            fail(QString(message).replace("\n\r", " ").replace("\n\n", " "), 1);
            return;
        }
    }

    QTextStream& m_out;
    QTextStream& m_err;
    DocumentTarget m_target;
    PublishSession m_session;
    ServerProfileData m_profile;
    QStringList m_trust;
    QEventLoop m_loop;
    TickerDocument* m_ticker = nullptr; // the saved set, once there is one
    bool m_pending = false;             // logged in (or failed) before the set was saved
    PublishSession::Outcome m_pendingOutcome = PublishSession::Outcome::NotConnected;
    QString m_pendingMessage;
    bool m_finished = false;
    int m_exitCode = 0;
};

} // namespace

int RunPublish(CliContext& context, const QStringList& args)
{
    if (args.contains(QStringLiteral("--help"))) {
        context.out << "Usage: tickerine-cli publish " << PublishUsage << "\n" << PublishHelp;
        context.out.flush();
        return 0;
    }
    const PublishOptions options = parseOptions(args);
    const CommandArgs parsed{options.settings, options.positional};
    const ServerProfileData profile = profileFor(options);
    // Uploads go through the proxy the program's Proxy Setup stored.
    if (!loadProxySettings(UserStore::instance()))
        throw TickerineError(QString::fromLatin1(OpenProxyError));
    // A proxy password is kept only in a keyring (or under a master password, which the
    // command line cannot ask for).
    if (const QString given = qEnvironmentVariable("TICKERINE_PROXY_PASSWORD"); !given.isEmpty())
        proxySettings().password = given;
    // The login and the save take turns waiting (on the server, on the disk): they run side by side.
    std::unique_ptr<TickerDocument> ticker; // outlives the job, whose target it is
    PublishJob job(context, profile, options.trust);
    job.connect();
    ticker = OpenTicker(context, parsed.settings);
    MakeOutputFolder(parsed.positional.first());
    ticker->SetOutputNames(QFileInfo(parsed.positional.first()).absoluteFilePath());
    ticker->SaveAllFiles(QString(), QString());
    return job.run(*ticker);
}
