// Loading a 10,000-feed catalogue into the feed list, showing 1,000 ticked addresses over
// 10,000 lines, and importing an OPML file of 2,000 and 20,000 feeds into the custom group
// (ten times the feeds should cost about ten times the time, 20,000 well under a second).
// Run: build/bench/sources_catalogue_bench (offscreen by default).
#include "sources/TnewsSourcePanel.h"
#include "sources/core/Opml.h"
#include "ticker/Fmovie.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

namespace {

// Groups times FeedsPerGroup gives the 10,000 catalogue feeds; BM_ShowTickedFeeds maps its indexes
// back through the same two numbers.
constexpr int Groups = 100;
constexpr int FeedsPerGroup = 100;

QString FeedUrl(int group, int feed)
{
    // The address keeps "&amp;" as written because it goes into an XML attribute, where it stands
    // for "&"; BM_ShowTickedFeeds therefore replaces it before using the address.
    return QStringLiteral("http://feeds%1.example.com/news/%2/rss.xml?edition=int&amp;format=xml")
        .arg(group)
        .arg(feed);
}

// Writes one channel element per group, each holding FeedsPerGroup outline elements titled like
// "Feed 3-7", to newssources.xml in dir, and returns that path.
QString WriteCatalogue(const QTemporaryDir& dir)
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\r\n<newssources>\r\n";
    for (int g = 0; g < Groups; ++g) {
        bytes += "<channel name=\"Group " + QByteArray::number(g) + "\">\r\n";
        for (int f = 0; f < FeedsPerGroup; ++f) {
            const QByteArray title = "Feed " + QByteArray::number(g) + "-" + QByteArray::number(f);
            bytes +=
                "<outline text=\"" + title + "\" title=\"" + title +
                "\" type=\"rss\" version=\"RSS2\" xmlUrl=\"" + FeedUrl(g, f).toUtf8() +
                "\" htmlUrl=\"http://feeds" + QByteArray::number(g) +
                ".example.com/\" description=\"A one-line description of the feed &amp; its site.\"/>\r\n";
        }
        bytes += "</channel>\r\n";
    }
    bytes += "</newssources>\r\n";
    const QString path = dir.filePath("newssources.xml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

const QString& CataloguePath()
{
    // The catalogue is written once, on the first call, and shared by every benchmark. The folder
    // is declared before the path so it exists when the path is made from it. QTemporaryDir
    // removes the folder when the statics are destroyed at exit.
    static QTemporaryDir dir;
    static const QString path = WriteCatalogue(dir);
    return path;
}

void BM_LoadCatalogue(benchmark::State& state)
{
    TnewsSourcePanel panel;
    panel.resize(400, 600);
    panel.show();
    for (auto _ : state) {
        // Emptying the list and letting it repaint is kept out of the timing, so each timed pass
        // loads into an empty list.
        state.PauseTiming();
        panel.Rows().clear();
        QApplication::processEvents();
        state.ResumeTiming();
        panel.LoadCatalogue(CataloguePath());
        QApplication::processEvents(); // the list lays out and paints its lines
    }
    // Reports the line count after the last pass, showing that the load filled the list.
    state.counters["lines"] = panel.Rows().size();
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

void BM_ShowTickedFeeds(benchmark::State& state)
{
    TnewsSourcePanel panel;
    panel.resize(400, 600);
    panel.show();
    panel.LoadCatalogue(CataloguePath());
    QStringList ticked;
    for (int i = 0; i < 1000; ++i) {
        // Spread over the list, in another letter case, plus addresses that match no line.
        const int n = (i * 7919) % (Groups * FeedsPerGroup);
        // As 7919 and 10,000 share no factor, each i gives a different feed: i = 1 gives n = 7919,
        // feed 19 of group 79. Every tenth entry (i = 0, 10, ...) is instead one of 100 addresses
        // matching no line.
        const QString url = QString(FeedUrl(n / FeedsPerGroup, n % FeedsPerGroup)).replace("&amp;", "&");
        ticked << (i % 10 == 0 ? "http://unknown.example/" + QString::number(i) : url.toUpper());
    }
    for (auto _ : state) {
        panel.ShowTickedFeeds(ticked);
        QApplication::processEvents();
    }
    // Counts the rows the panel holds as ticked after the last pass.
    state.counters["ticked"] = double(panel.Rows().tickedRows().size());
}
BENCHMARK(BM_ShowTickedFeeds)->Unit(benchmark::kMillisecond);

QString WriteOpml(const QTemporaryDir& dir, int feeds)
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\r\n<opml version=\"1.0\"><body>\r\n";
    for (int i = 0; i < feeds; ++i) {
        // Titles in no order, some of them equal.
        const QByteArray title = "Imported feed " + QByteArray::number((i * 7919) % (feeds - feeds / 10));
        // The title number is taken modulo feeds minus a tenth, so titles repeat. With 2,000 feeds
        // it is modulo 1,800 (i = 1 gives 719), leaving at most 1,800 distinct titles, while each
        // feed keeps its own address.
        bytes += "<outline text=\"" + title + "\" title=\"" + title +
                 "\" type=\"rss\" xmlUrl=\"http://import" + QByteArray::number(i) + ".example/rss\"/>\r\n";
    }
    bytes += "</body></opml>\r\n";
    const QString path = dir.filePath(QString("import%1.opml").arg(feeds));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Arg: the number of feeds in the OPML file.
void BM_ImportOpml(benchmark::State& state)
{
    QTemporaryDir dir;
    // The OPML file is written once per argument, outside the timed loop.
    const QString opml = WriteOpml(dir, int(state.range(0)));
    TnewsSourcePanel panel;
    panel.resize(400, 600);
    panel.show();
    for (auto _ : state) {
        // Each pass rebuilds the same starting state untimed: the full catalogue, a custom group
        // and 20 feeds of the user's own.
        state.PauseTiming();
        panel.Rows().clear();
        panel.LoadCatalogue(CataloguePath());
        panel.Rows().ensureCustomGroup();
        for (int i = 0; i < 20; ++i) { // a few feeds of the user's own already
            FRSSsiteData own;
            // As 37 and 20 share no factor, i * 37 % 20 gives each title from "Own 0" to "Own 19"
            // once, in mixed order, all with the same address.
            own.title = "Own " + QString::number(i * 37 % 20);
            own.xmlUrl = "http://own.example/";
            panel.Rows().placeCustomFeed(own);
        }
        QApplication::processEvents();
        state.ResumeTiming();
        // Only reading the OPML file, placing its feeds in the custom group, saving that group and
        // the layout that follows are timed.
        panel.Rows().placeCustomFeeds(ReadOpmlFeeds(opml));
        panel.SaveCustomCatalogue(dir.filePath("custom.xml"));
        QApplication::processEvents();
    }
    state.counters["lines"] = panel.Rows().size();
}
BENCHMARK(BM_ImportOpml)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set only when none is given, so another platform can still be
    // chosen through the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
