// Refilling the "News History" list of the entry editor from a ticker with 10,000 entries,
// and repainting the list while its selection moves, with one description of a few
// characters against one of 5 MB (the second should cost about the same as the first).
#include "mynews/TnewsEditor.h"
#include "mynews/doc/FblogDocument.h"
#include "ticker/TickerHost.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QTreeView>

namespace {

void BM_RefreshNewsHistory(benchmark::State& state)
{
    TnewsEditor editor;
    editor.resize(900, 600);
    editor.show();
    editor.bringNewsHistoryToFront();
    WindowlessTickerHost host;
    TickerDocument ticker(host);
    editor.SetDocument(&ticker);
    FblogDocument& doc = ticker.NewsDocument();
    const QDate first(2000, 1, 1);
    for (int i = 0; i < 10000; ++i) {
        doc.AddEntry("Headline " + QString::number(i), QString(), "3:05 pm",
                     "A line of text\r\nand a second line of the entry's description.",
                     blogtext::DateText(first.addDays(i / 3)), "Author");
    }
    for (auto _ : state) {
        editor.RefreshNewsHistory();
        QApplication::processEvents(); // the list lays out its new rows
    }
}
BENCHMARK(BM_RefreshNewsHistory)->Unit(benchmark::kMillisecond);

// Arg: the size of one description in bytes.
void BM_RepaintNewsHistory(benchmark::State& state)
{
    TnewsEditor editor;
    editor.resize(900, 600);
    editor.show();
    editor.bringNewsHistoryToFront();
    WindowlessTickerHost host;
    TickerDocument ticker(host);
    editor.SetDocument(&ticker);
    FblogDocument& doc = ticker.NewsDocument();
    const QString line = "A line of <b>text</b> in a long description.\r\n";
    const QString description = line.repeated(std::max<qsizetype>(1, state.range(0) / line.size()));
    doc.AddEntry("Long", QString(), "3:05 pm", description, "09 Dec 2026", "Author");
    for (int i = 0; i < 20; ++i) {
        doc.AddEntry("Short " + QString::number(i), QString(), "3:05 pm", line, "01 Dec 2026", "Author");
    }
    editor.RefreshNewsHistory();
    QApplication::processEvents();
    auto* list = editor.findChild<QTreeView*>("newsHistoryListView");
    int row = 0;
    for (auto _ : state) {
        list->setCurrentIndex(list->model()->index(row, 0));
        row = (row + 1) % 3;
        list->viewport()->repaint();
    }
}
BENCHMARK(BM_RepaintNewsHistory)->Arg(64)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
