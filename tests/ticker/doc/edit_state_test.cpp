// The ticker document's own edit state: what it announces, when it is modified, what is
// silent, and what the preview parameter changes in what it writes.
#include "mynews/doc/FblogDocument.h"
#include "platform/Errors.h"
#include "support/ProgramFolder.h"
#include "support/TestPaths.h"
#include "ticker/doc/TickerDocument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using testsupport::writeFile;

namespace {

// Records problems and takes no feed copies, so saving needs no network.
class QuietHost : public DocumentHost {
public:
    void reportProblem(const QString& message) override { problems.append(message); }
    QStringList takeFeedSnapshots(const QList<FeedSnapshotJob>&) override { return {}; }
    QStringList problems;
};

// Members are initialised in declaration order, so host exists before ticker{host} and ticker
// exists before the spies connect to it; reordering them would hand the document or the spies an
// unbuilt object.
class EditState : public testsupport::ProgramFolderTest {
protected:
    QuietHost host;
    TickerDocument ticker{host};
    QSignalSpy modified{&ticker, &TickerDocument::modifiedChanged};
    QSignalSpy edited{&ticker, &TickerDocument::edited};
    QSignalSpy settings{&ticker, qOverload<const QString&>(&TickerDocument::settingChanged)};
    QSignalSpy feeds{&ticker, &TickerDocument::feedTicksChanged};
    QSignalSpy entries{&ticker, &TickerDocument::entriesChanged};

    // Joins the two arguments of each edited emission as "text|id", for example "Width
    // 468|drag#1".
    QStringList editTexts() const
    {
        QStringList texts;
        for (const QList<QVariant>& step : edited)
            texts << step.at(0).toString() + "|" + step.at(1).toString();
        return texts;
    }
};

// Every kind of change is announced by its own signal, marks the document and is a step.
TEST_F(EditState, EveryChangeIsAnnouncedAndMarksTheDocument)
{
    EXPECT_FALSE(ticker.Modified());
    // The first change turns Modified on and emits one settingChanged carrying the setting's name.
    ticker.IntSetting("mainwidth")->SetInt(310);
    EXPECT_TRUE(ticker.Modified());
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(settings.first().first().toString(), "mainwidth");

    ticker.EntryStyle().IntSetting("entrybkalpha")->SetInt(40);
    EntryFont font = ticker.EntryStyle().Font(2);
    font.Color = colors::Blue;
    ticker.SetEntryFont(2, font);
    ticker.AddFeedUrl("http://a.example/rss");
    // URLs differing only in case count as one feed, so this adds nothing and emits no
    // feedTicksChanged.
    ticker.AddFeedUrl("HTTP://A.EXAMPLE/RSS"); // the same feed: no change
    ticker.RemoveFeedUrl("http://a.example/rss");
    FblogItem* entry = ticker.AddNewsEntry("One", "", "10:00", "text", "01 Jan 2026", "Me");
    ticker.DeleteNewsEntry(entry);
    ticker.IntSetting("mainwidth")->SetInt(310); // the same value: no change

    // Counts: settings 3 (mainwidth, entrybkalpha, font2), feeds 2 (add, remove), entries 2 (add,
    // delete); 3 + 2 + 2 gives the 7 edited steps, while the repeated mainwidth adds none.
    EXPECT_EQ(settings.count(), 3);
    EXPECT_EQ(settings.at(2).first().toString(), "font2");
    EXPECT_EQ(feeds.count(), 2);
    EXPECT_EQ(entries.count(), 2);
    EXPECT_EQ(edited.count(), 7);
    // modifiedChanged fires only when the flag flips, not once per change.
    EXPECT_EQ(modified.count(), 1) << "announced once, when it changed";

    ticker.SetModified(false);
    // Switching between external feeds and the document's own entries sets no step.
    ticker.SetExternal(false); // which view shows is no edit
    EXPECT_FALSE(ticker.Modified());
    EXPECT_EQ(edited.count(), 7);
}

TEST_F(EditState, AnEditMakesItsChangesOneNamedStep)
{
    {
        // An Edit gathers every change made while it lives into one step; the inner Edit joins the
        // outer one, and the step is emitted with the outer text and id only when the outer Edit
        // ends.
        const TickerDocument::Edit edit(ticker, "Width 468", "drag#1");
        ticker.IntSetting("mainwidth")->SetInt(468);
        {
            const TickerDocument::Edit inner(ticker, "Size 468 x 200");
            ticker.EntryStyle().IntSetting("newswidth")->SetInt(466);
        }
        EXPECT_TRUE(edited.isEmpty()) << "the step ends with the outer edit";
    }
    {
        // An Edit whose only change writes the value already held emits no step.
        const TickerDocument::Edit nothing(ticker, "Width 468");
        ticker.IntSetting("mainwidth")->SetInt(468);
    }
    EXPECT_EQ(editTexts(), QStringList{"Width 468|drag#1"});
}

// Loading and the program's own writes are silent; guards nest.
TEST_F(EditState, UpdatingGuardSilencesTheDocumentAndNests)
{
    {
        // Guards nest: ending the inner guard must not clear Updating while the outer one lives,
        // and changes made under a guard neither mark the document nor emit any signal.
        const TickerDocument::UpdatingGuard outer(ticker);
        EXPECT_TRUE(ticker.Updating());
        {
            const TickerDocument::UpdatingGuard inner(ticker);
        }
        EXPECT_TRUE(ticker.Updating());
        ticker.IntSetting("mainwidth")->SetInt(400);
        ticker.AddFeedUrl("http://a.example/rss");
    }
    EXPECT_FALSE(ticker.Updating());
    EXPECT_FALSE(ticker.Modified());
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_TRUE(settings.isEmpty());

    // A real change outside the guard, saved so a second document can read it back; the file is
    // read as "saved.xml" because the set's names are lower-cased.
    ticker.IntSetting("mainheight")->SetInt(60);
    ticker.SetOutputNames(outDir + "Saved.xml");
    ASSERT_TRUE(ticker.SaveAllFiles(QString(), QString()));
    // Cleared so that only emissions from ResetToNew are counted below.
    edited.clear();
    TickerDocument reread(host);
    QSignalSpy rereadSteps(&reread, &TickerDocument::edited);
    reread.ReadSettingsFile(outDir + "saved.xml");
    EXPECT_EQ(reread.IntSetting("mainheight")->GetInt(), 60);
    EXPECT_FALSE(reread.Modified());
    EXPECT_TRUE(rereadSteps.isEmpty());

    // Resetting a changed document leaves it unmodified without emitting a step.
    ticker.ResetToNew();
    EXPECT_FALSE(ticker.Modified());
    EXPECT_TRUE(edited.isEmpty());
}

// A feed, a page or any other XML file is no ticker: refused, naming the file.
TEST_F(EditState, AFileThatIsNoTickerIsRefusedByName)
{
    // Well-formed XML, but its root is not a ticker's.
    ASSERT_TRUE(writeFile(outDir + "feed.xml", "<rss version=\"2.0\"><channel></channel></rss>"));
    // Caught by hand so the message can be checked; ADD_FAILURE marks the case where nothing was
    // thrown.
    try {
        ticker.ReadSettingsFile(outDir + "feed.xml");
        ADD_FAILURE() << "expected IoError";
    } catch (const IoError& error) {
        EXPECT_TRUE(error.message().contains(outDir + "feed.xml")) << qPrintable(error.message());
        EXPECT_TRUE(error.message().contains("not a Tickerine settings file")) << qPrintable(error.message());
    }
    // The refused file is not adopted as the document's settings file.
    EXPECT_TRUE(ticker.SettingsFileName.isEmpty());
}

// Preview or publish is a parameter of the writing, never a state of the document.
TEST_F(EditState, PreviewIsAParameterOfTheOutput)
{
    ticker.SetFeeds(FeedsKind::Snapshot);
    ticker.SetExternal(false);
    ticker.SetPlayer(PlayerKind::Flash);
    const QString published = ticker.WriteSettingsXml();
    // Only the published text records snapshot feeds, and without entries neither output names a
    // news file.
    const QString preview = ticker.WriteSettingsXml(OutputKind::Preview);
    EXPECT_TRUE(published.contains(" feeds=\"snapshot\""));
    EXPECT_FALSE(preview.contains(" feeds=\"snapshot\""));
    EXPECT_FALSE(preview.contains("newsurl1")) << "without entries the preview shows what visitors see";
    EXPECT_FALSE(published.contains("newsurl1"));
    // The preview page uses the browser player t.js, while the published page keeps the chosen
    // Flash player.
    EXPECT_TRUE(QString::fromLatin1(ticker.HtmlPage("t.html", OutputKind::Preview)).contains("t.js"));
    EXPECT_FALSE(QString::fromLatin1(ticker.HtmlPage("t.html")).contains("t.js"));
    // Writing the preview set changes nothing in what the document writes afterwards.
    ticker.SavePreviewFiles();
    EXPECT_EQ(ticker.WriteSettingsXml(), published);
}

} // namespace
