/*
 * Fills the network half's table: RunPublish for publish, and feedsnapshots::TakeAll behind a
 * lambda for copying feeds.
 */
#include "cli/net/LinkedNetwork.h"

#include "cli/net/PublishCommand.h"

const CliNetwork& LinkedCliNetwork()
{
    static const CliNetwork network = {
        &RunPublish,
        [](const QList<FeedSnapshotJob>& jobs, feedsnapshots::PrivateFeeds privateFeeds) {
            return feedsnapshots::TakeAll(jobs, privateFeeds);
        },
    };
    return network;
}
