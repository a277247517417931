/*
 * Runs the headless command line and maps its errors to exit statuses. RunCommandLine handles
 * --version and --help, strips --allow-private-feeds and looks the command up in the Commands()
 * table. The matched command gets the arguments after its name. Commands share ParseCommandArgs,
 * MakeOutputFolder and OpenTicker, while render and publish forward to the drawing and network
 * halves, which load on first use. CliHost prints each problem a ticker reports and remembers it,
 * so an error that is raised after being reported is not printed twice.
 */
#include "cli/Commands.h"
#include "cli/Drawing.h"
#include "cli/Network.h"

#include "common/AppState.h"
#include "common/Helpers.h"
#include "ticker/doc/TickerDocument.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

// A problem that does not stop the command (a picture the settings file names but that is
// not used) goes to standard error. One that does stop it is reported here too and raised
// with the same text; the command line prints it only once.
class CliHost : public DocumentHost {
public:
    explicit CliHost(QTextStream& err) : m_err(err) {}
    void reportProblem(const QString& message) override
    {
        // Whitespace is collapsed both when printing and when storing, so the comparison in
        // RunCommandLine's catch matches the same form.
        m_err << message.simplified() << '\n';
        Reported.append(message.simplified());
    }
    QStringList takeFeedSnapshots(const QList<FeedSnapshotJob>& jobs) override
    {
        // Returning before Network() means a ticker that copies no feeds never loads the network
        // module.
        if (jobs.isEmpty())
            return {};
        const feedsnapshots::TakeReport report = Network().takeFeedSnapshots(jobs, PrivateFeeds);
        QStringList messages = report.messages();
        const QList<feedsnapshots::SnapshotFailure> refused = report.refused();
        // One refused feed is named by its number, e.g. job 3 gives "Feed 3 was refused; to copy
        // feeds ..."; two or more give the general sentence.
        if (!refused.isEmpty())
            messages << QStringLiteral("%1 to copy feeds whose address is on a private network or this "
                                       "computer, give --allow-private-feeds.")
                            .arg(refused.size() == 1
                                     ? QStringLiteral("Feed %1 was refused;").arg(refused.first().job.number)
                                     : QStringLiteral("Feeds were refused;"));
        return messages;
    }

    // Every problem printed so far, in simplified form.
    QStringList Reported;
    // Set by --allow-private-feeds.
    feedsnapshots::PrivateFeeds PrivateFeeds = feedsnapshots::PrivateFeeds::Refuse;

private:
    QTextStream& m_err;
};

} // namespace

const char* const PublishUsage =
    "[--open SETTINGS] OUTPUT (--site NAME | --host HOST [--port N] [--user USER] "
    "[--protocol ftp|ftps|ftps-implicit|sftp] [--passive|--active]) [--remote-folder DIR] [--trust "
    "FINGERPRINT]";
// What --help says about publish beyond its usage line.
const char* const PublishHelp =
    "publish: uploads the output set to a site of \"My Sites\" (--site) or to --host; the password\n"
    "  comes from TICKERINE_PASSWORD. A TLS certificate or SSH host key that is not trusted yet is\n"
    "  refused, and the refusal prints its fingerprint: \"SHA256:\" and the base64 SHA-256 hash of the\n"
    "  server's public key (for SSH the form \"ssh-keygen -l\" shows). --trust takes that, or, for\n"
    "  FTPS, the SHA-256 fingerprint of the certificate as \"openssl x509 -noout -fingerprint -sha256\"\n"
    "  prints it (\"sha256 Fingerprint=AB:CD:...\", with or without the words before \"=\").\n"
    "  The set goes live whole or not at all: every file is uploaded under a temporary name and all\n"
    "  are put in place at the end; when one fails, the site keeps its previous files.\n"
    "  Exit status: 0 published, 1 a file or the server failed, 2 wrong arguments, 3 the server's\n"
    "  certificate or host key changed since it was trusted (refused; --trust the new one after\n"
    "  checking it with your provider).\n";

// Any command that saves a set whose feeds are copied takes it.
const char* const PrivateFeedsHelp =
    "--allow-private-feeds (save, publish): also copies feeds whose address is on a private network\n"
    "  or this computer; without it they are refused and named.\n";

const std::vector<CliCommand>& Commands()
{
    // Built once on first call; the order here is both the order of the usage text and the order
    // names are matched in.
    static const std::vector<CliCommand> commands = {
        {"save", "[--open SETTINGS] OUTPUT", &SaveCommand},
        {"preview", "[--open SETTINGS]", &PreviewCommand},
        {"code", "[--open SETTINGS] OUTPUT", &CodeCommand},
        {"render", "[--open SETTINGS] PNG", &RenderCommand},
        {"publish", PublishUsage, &PublishCommand},
    };
    return commands;
}

QString UsageText()
{
    QString text = QStringLiteral("Usage:\n");
    // One line per command, e.g. "  tickerine-cli save [--open SETTINGS] OUTPUT".
    for (const CliCommand& command : Commands())
        text += QStringLiteral("  tickerine-cli %1 %2\n")
                    .arg(QLatin1String(command.name), QLatin1String(command.usage));
    return text;
}

int RunCommandLine(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // The host lives for the whole call, so Reported covers every problem any ticker the command
    // opens reports.
    CliHost host(err);
    CliContext context{out, err, host};
    try {
        if (args.isEmpty())
            throw UsageError(QStringLiteral("No command given."));
        // --version and --help count only as the first argument; after a command name they are
        // passed to the command.
        if (args.first() == QLatin1String("--version")) {
            out << QStringLiteral("tickerine-cli (%1)\n").arg(QLatin1String(product::Title));
            out.flush();
            return 0;
        }
        if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
            out << UsageText() << '\n' << PublishHelp << PrivateFeedsHelp;
            out.flush();
            return 0;
        }
        QStringList rest = args.mid(1);
        // Every occurrence after the command name is removed before the command parses, so no
        // command's parser rejects it. For example, "save --allow-private-feeds out.html" leaves
        // rest as ["out.html"].
        if (rest.removeAll(QStringLiteral("--allow-private-feeds")) > 0)
            host.PrivateFeeds = feedsnapshots::PrivateFeeds::Allow;
        // The match is exact and case-sensitive.
        for (const CliCommand& command : Commands())
            if (args.first() == QLatin1String(command.name))
                return command.run(context, rest);
        throw UsageError(QStringLiteral("Unknown command \"%1\".").arg(args.first()));
    } catch (const UsageError& error) {
        err << error.message() << '\n' << UsageText();
        err.flush();
        return 2;
    } catch (const TickerineError& error) {
        // A message already printed through reportProblem is not printed again.
        if (!host.Reported.contains(error.message().simplified()))
            err << error.message().simplified() << '\n';
        err.flush();
        return 1;
    }
}

CommandArgs ParseCommandArgs(const QStringList& args, int positionalCount)
{
    QCommandLineParser parser;
    // A single dash is read as a long option, so "-open" means "--open".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption open{QStringLiteral("open"), QString(), QStringLiteral("SETTINGS")};
    parser.addOption(open);
    // The parser takes the first argument for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("tickerine-cli")} + args))
        throw UsageError(parser.errorText());
    CommandArgs result;
    const QStringList opened = parser.values(open);
    // --open given twice is wrong arguments (status 2).
    if (opened.size() > 1)
        throw UsageError(QStringLiteral("--open needs one settings file."));
    // value(0) yields an empty text when --open is absent, which OpenTicker takes as "no settings
    // file".
    result.settings = opened.value(0);
    result.positional = parser.positionalArguments();
    // The count must match exactly: save, code and render need one, and preview needs none.
    if (result.positional.size() != positionalCount)
        throw UsageError(QStringLiteral("Wrong number of arguments."));
    return result;
}

void MakeOutputFolder(const QString& outputPath)
{
    // The output file's folder, resolved against the working directory; e.g. "out/site/t.html"
    // gives "<cwd>/out/site". mkpath also succeeds when the folder already exists.
    const QString folder = QFileInfo(outputPath).absolutePath();
    if (!QDir().mkpath(folder))
        throw IoError(QStringLiteral("Could not create the output folder \"%1\".").arg(folder));
}

std::unique_ptr<TickerDocument> OpenTicker(CliContext& context, const QString& settings)
{
    // The ticker reports its problems to the context's host, which prints them on err.
    auto ticker = std::make_unique<TickerDocument>(context.host);
    if (settings.isEmpty())
        return ticker;
    // isFile is false for a directory as well as for a missing path, so both raise here (status
    // 1).
    if (!QFileInfo(settings).isFile())
        throw IoError(QStringLiteral("Could not open \"%1\": the file does not exist.").arg(settings));
    ticker->ReadSettingsFile(QFileInfo(settings).absoluteFilePath());
    return ticker;
}

int SaveCommand(CliContext& context, const QStringList& args)
{
    const CommandArgs parsed = ParseCommandArgs(args, 1);
    // The settings are read before the output folder is made, so a missing settings file fails
    // without creating folders.
    auto ticker = OpenTicker(context, parsed.settings);
    MakeOutputFolder(parsed.positional.first());
    ticker->SetOutputNames(QFileInfo(parsed.positional.first()).absoluteFilePath());
    ticker->SaveAllFiles(QString(), QString());
    // Prints each file of the output set, one path per line.
    for (const QString& path : ticker->UploadFileList())
        context.out << path << '\n';
    return 0;
}

int PreviewCommand(CliContext& context, const QStringList& args)
{
    const CommandArgs parsed = ParseCommandArgs(args, 0);
    auto ticker = OpenTicker(context, parsed.settings);
    // main sets up folders with LeaveAlone, which does not make the temp folder, so it is made
    // here.
    EnsureFolder(Folders().TempFolder, false);
    ticker->SavePreviewFiles();
    // The printed path is always temp.html in the temp folder.
    context.out << Folders().TempFolder + QStringLiteral("temp.html") << '\n';
    return 0;
}

int CodeCommand(CliContext& context, const QStringList& args)
{
    const CommandArgs parsed = ParseCommandArgs(args, 1);
    auto ticker = OpenTicker(context, parsed.settings);
    // Only the output names are set, since the embed code needs them; unlike save, nothing is
    // written and no folder is made. No newline is added after the code.
    ticker->SetOutputNames(QFileInfo(parsed.positional.first()).absoluteFilePath());
    context.out << ticker->EmbedCode(ticker->PlayerFileName);
    return 0;
}

int RenderCommand(CliContext& context, const QStringList& args)
{
    // Loads the drawing half on first use; a failure raises IoError, which ends with status 1.
    return Drawing().render(context, args);
}

int PublishCommand(CliContext& context, const QStringList& args)
{
    // Loads the network half on first use; a failure raises IoError, which ends with status 1.
    return Network().publish(context, args);
}
