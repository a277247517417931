#pragma once

#include "platform/Errors.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <vector>

class DocumentHost;
class TickerDocument;

// The headless command line: a table of commands on the same ticker code as the program.
// A command is added with one line in Commands() (Commands.cpp) and a function of this form.
// host hears the problems of the tickers a command opens: they go to err as they come.
struct CliContext {
    QTextStream& out;
    QTextStream& err;
    DocumentHost& host;
};

struct CliCommand {
    const char* name;
    const char* usage; // the arguments after the name, for the usage text
    int (*run)(CliContext& context, const QStringList& args);
};

// Wrong arguments: the command line prints the usage text and ends with status 2.
class UsageError : public TickerineError {
public:
    using TickerineError::TickerineError;
};

const std::vector<CliCommand>& Commands();
// args without the program name. Exit status: 0 done, 1 a file could not be read or
// written (message on err), 2 wrong arguments (usage on err). "--version" names the program.
int RunCommandLine(const QStringList& args, QTextStream& out, QTextStream& err);
QString UsageText();

// Shared by the commands: the arguments after the command name, split into the value of
// "--open" (empty when not given) and the remaining positional arguments.
struct CommandArgs {
    QString settings;
    QStringList positional;
};
CommandArgs ParseCommandArgs(const QStringList& args, int positionalCount);
// Makes the folder an output file goes into, with its parents; IoError when it cannot.
void MakeOutputFolder(const QString& outputPath);
// A new ticker without windows; with a settings path, that file read into it. A settings
// file that is missing raises IoError.
std::unique_ptr<TickerDocument> OpenTicker(CliContext& context, const QString& settings);

int SaveCommand(CliContext& context, const QStringList& args);
int PreviewCommand(CliContext& context, const QStringList& args);
int CodeCommand(CliContext& context, const QStringList& args);
// render: in the drawing part of the command line (cli/Drawing.h).
int RenderCommand(CliContext& context, const QStringList& args);
// publish: in the network part of the command line (cli/Network.h).
int PublishCommand(CliContext& context, const QStringList& args);
// The usage line and the help text of publish.
extern const char* const PublishUsage;
extern const char* const PublishHelp;
