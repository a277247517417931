#pragma once

#include "cli/Commands.h"
#include "ticker/doc/FeedSnapshots.h"

// The network half of the command line: uploading (FTP, FTPS, SFTP, the keyring) and copying
// feeds over HTTP. It lives in a module beside the program ("tickerine-cli-net"), loaded the
// first time a command needs it, so that save, code, preview and render never load the
// network and TLS libraries.
struct CliNetwork {
    int (*publish)(CliContext& context, const QStringList& args);
    feedsnapshots::TakeReport (*takeFeedSnapshots)(const QList<FeedSnapshotJob>& jobs,
                                                   feedsnapshots::PrivateFeeds privateFeeds);
};

// The name of the module's one entry point, which returns its CliNetwork.
inline constexpr const char* CliNetworkEntry = "tickerine_cli_network";

// The network half: the one linked in through UseLinkedNetwork, else the module's. Raises
// IoError naming the module and why when it cannot be loaded.
const CliNetwork& Network();
// A program that links the network half itself (the tests) hands it over here.
void UseLinkedNetwork(const CliNetwork& network);
