/*
 * Drives FeedListModel through its public calls on rows built in the test. The cases cover where
 * custom feeds land inside the custom group, placed one at a time or many at once, and how ticks
 * made by the program differ from ticks made by the user. They also cover how the model writes the
 * custom catalogue and protects a file it could not read. Rows form one flat list in which a group
 * row heads the feeds below it, so each expected title list is in display order. Signal spies
 * check what the model tells views and the panel.
 */
#include "platform/Errors.h"
#include "sources/core/Catalogue.h"
#include "sources/core/FeedListModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A group row carries only a name; its address stays empty.
FRSSsiteData Group(const QString& name)
{
    FRSSsiteData row;
    row.title = name;
    row.isGroup = true;
    return row;
}

FRSSsiteData Feed(const QString& title, const QString& url = {}, bool custom = false)
{
    FRSSsiteData row;
    row.title = title;
    row.xmlUrl = url.isEmpty() ? "http://" + title.toLower() + ".example/rss" : url;
    row.custom = custom;
    return row;
}

// Reads every title in order, group rows included, which is the form every placement check
// compares against.
QStringList Titles(const FeedListModel& model)
{
    QStringList titles;
    for (int i = 0; i < model.size(); ++i)
        titles << model.row(i).title;
    return titles;
}

// A list with the custom group (Alpha, Delta) above two shipped groups.
void FillList(FeedListModel& model)
{
    // Group rows come before their feeds; new custom feeds must land between the custom group and
    // "World".
    model.appendRows({Group("Custom News Sources"), Feed("Alpha", {}, true), Feed("Delta", {}, true),
                      Group("World"), Feed("BBC"), Group("Sports"), Feed("ESPN")});
}

} // namespace

TEST(CustomFeedPlacement, LandsInTheCustomGroupByTitle)
{
    struct Case {
        const char* title;
        QStringList expected;
    };
    // Placement follows the ASCII-folded title order, so "charlie" goes between Alpha and Delta,
    // and "zulu" goes after Delta but stays above World.
    const Case cases[] = {
        {"charlie", {"Custom News Sources", "Alpha", "charlie", "Delta", "World", "BBC", "Sports", "ESPN"}},
        {"zulu", {"Custom News Sources", "Alpha", "Delta", "zulu", "World", "BBC", "Sports", "ESPN"}},
        {"aardvark", {"Custom News Sources", "aardvark", "Alpha", "Delta", "World", "BBC", "Sports", "ESPN"}},
        // An equal title goes before the existing one.
        {"DELTA", {"Custom News Sources", "Alpha", "DELTA", "Delta", "World", "BBC", "Sports", "ESPN"}},
    };
    for (const Case& c : cases) {
        FeedListModel model;
        FillList(model);
        model.ensureCustomGroup();
        // Returns the new index; the row comes back marked custom and unticked even though the
        // Feed passed in is not marked custom.
        const int place = model.placeCustomFeed(Feed(c.title));
        EXPECT_EQ(Titles(model), c.expected) << c.title;
        EXPECT_EQ(model.row(place).title, c.title);
        EXPECT_TRUE(model.row(place).custom);
        EXPECT_FALSE(model.isTicked(place));
    }
}

TEST(CustomFeedPlacement, CreatesTheGroupAtTheTopWhenMissing)
{
    FeedListModel model;
    model.appendRows({Group("World"), Feed("BBC")});
    // With no custom group present, ensureCustomGroup inserts it at index 0, above the shipped
    // groups.
    model.ensureCustomGroup();
    model.placeCustomFeed(Feed("Mine"));
    EXPECT_EQ(Titles(model), (QStringList{"Custom News Sources", "Mine", "World", "BBC"}));
    EXPECT_TRUE(model.row(0).isGroup);

    // Once there, it is not made again; with the group alone, a new feed goes to the end.
    model.ensureCustomGroup();
    EXPECT_EQ(model.size(), 4);

    FeedListModel empty;
    empty.ensureCustomGroup();
    empty.placeCustomFeed(Feed("zz"));
    empty.placeCustomFeed(Feed("zzz"));
    EXPECT_EQ(Titles(empty), (QStringList{"Custom News Sources", "zz", "zzz"}));
}

// Many feeds placed at once land where placing them one by one would, also in a custom group
// that is not in title order (as an edited title leaves it), with equal titles, letter case
// and non-ASCII titles; the groups below are not touched.
TEST(CustomFeedPlacement, ManyAtOnceLandWhereOneByOneWould)
{
    const QStringList existing = {"Mike", "alpha", "Zulu", "kilo", "Zulu", "\u00c9cho"};
    // The new titles include an empty title and titles that differ from existing ones, or from
    // each other, only in letter case, so the rule that an equal title goes first is tested many
    // times over.
    const QStringList titles = {"zulu",   "Alpha",     "bravo", "Mike", "ALPHA", "a",    "",     "\u00e9cho",
                                "yankee", "\u00c9cho", "kilo",  "Kilo", "zz",    "Zulu", "mike", "Lima"};
    // Builds the same starting list for both models; with withExisting false, only the custom
    // group stands above World.
    const auto fill = [&](FeedListModel& model, bool withExisting) {
        std::vector<FRSSsiteData> rows = {Group("Custom News Sources")};
        if (withExisting) {
            for (const QString& t : existing)
                rows.push_back(Feed(t, {}, true));
        }
        rows.push_back(Group("World"));
        rows.push_back(Feed("BBC"));
        model.appendRows(rows);
    };
    for (const bool withExisting : {true, false}) {
        // The counts 1, 3 and all titles check a single placement, a small batch and the whole
        // set.
        for (int count : {1, 3, int(titles.size())}) {
            FeedListModel one;
            FeedListModel all;
            fill(one, withExisting);
            fill(all, withExisting);
            std::vector<FRSSsiteData> rows;
            for (int i = 0; i < count; ++i) {
                // Addresses are numbered by position, so rows with equal titles can still be told
                // apart when the two lists are compared.
                one.placeCustomFeed(Feed(titles[i], "http://" + QString::number(i)));
                rows.push_back(Feed(titles[i], "http://" + QString::number(i)));
            }
            // The spies attach to the batch model only after it is filled, so its earlier
            // appendRows is not counted.
            QSignalSpy inserted(&all, &FeedListModel::rowsInserted);
            QSignalSpy reset(&all, &FeedListModel::modelReset);
            all.placeCustomFeeds(rows);
            // ASSERT stops before indexing rows that one of the lists lacks.
            ASSERT_EQ(all.size(), one.size());
            for (int i = 0; i < one.size(); ++i) {
                EXPECT_EQ(all.row(i).title, one.row(i).title)
                    << withExisting << " " << count << " line " << i;
                EXPECT_EQ(all.row(i).xmlUrl, one.row(i).xmlUrl)
                    << withExisting << " " << count << " line " << i;
                EXPECT_EQ(all.row(i).custom, one.row(i).custom) << i;
            }
            // The view hears of the new lines: one block, or a reset when they are scattered.
            EXPECT_EQ(inserted.size() + reset.size(), 1);
        }
    }
}

TEST(FeedTicks, ProgramTicksFollowTheFirstMatchAndAreNotReported)
{
    FeedListModel model;
    // One and Two have the same address apart from letter case, which tests how a program tick
    // treats duplicates.
    model.appendRows({Group("G"), Feed("One", "http://Same.example/rss"),
                      Feed("Two", "http://same.example/RSS"), Feed("Three", "http://three.example/")});
    QSignalSpy reported(&model, &FeedListModel::userTickChanged);

    // A tick made through setData counts as the user's and is reported.
    model.setData(model.index(3), Qt::Checked, Qt::CheckStateRole);
    ASSERT_EQ(reported.count(), 1);
    // setTicks replaces every tick with those whose address matches the list ignoring case;
    // addresses that no row has are ignored, and nothing is reported.
    model.setTicks({"HTTP://SAME.EXAMPLE/rss", "http://not-listed.example/"});

    // The earlier tick is gone; of the two rows with the same address only the first is ticked.
    EXPECT_EQ(model.tickedRows(), std::vector<int>{1});
    // The count is still one, from the user tick before.
    EXPECT_EQ(reported.count(), 1);
}

TEST(FeedTicks, UserTicksAreReportedAndGroupsCannotBeTicked)
{
    FeedListModel model;
    model.appendRows({Group("G"), Feed("One")});
    QSignalSpy reported(&model, &FeedListModel::userTickChanged);

    // A group row offers no check box: it is not checkable, has no check state, and setData
    // refuses it.
    EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(model.data(model.index(0), Qt::CheckStateRole).isValid());
    EXPECT_FALSE(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));

    EXPECT_TRUE(model.flags(model.index(1)).testFlag(Qt::ItemIsUserCheckable));
    model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.index(1), Qt::Unchecked, Qt::CheckStateRole);
    ASSERT_EQ(reported.count(), 2);
    // Each report carries the row index and the new state.
    EXPECT_EQ(reported[0], (QList<QVariant>{1, true}));
    EXPECT_EQ(reported[1], (QList<QVariant>{1, false}));
}

TEST(FeedRows, CustomCatalogueHoldsTheCustomRowsInListOrder)
{
    QTemporaryDir dir;
    FeedListModel model;
    FillList(model);
    model.ensureCustomGroup();
    // Bravo lands between Alpha and Delta, which moves Delta to index 3.
    model.placeCustomFeed(Feed("Bravo"));
    // updateFeed changes the title and the address of row 1, Alpha, in place.
    model.updateFeed(1, "Alpha 2", "http://alpha2.example/");
    model.removeLine(3); // Delta
    const QString path = dir.filePath("custom.xml");
    // Only the custom group and its feeds are saved, in list order; World and Sports are not
    // written.
    model.saveCustomCatalogue(path);

    const std::vector<FRSSsiteData> rows = ReadCatalogueFile(path);
    QStringList saved;
    for (const FRSSsiteData& row : rows)
        saved << row.title + " " + row.xmlUrl;
    // The group row reads back with an empty address, hence the trailing space.
    EXPECT_EQ(saved, (QStringList{"Custom News Sources ", "Alpha 2 http://alpha2.example/",
                                  "Bravo http://bravo.example/rss"}));
}

// At start the custom catalogue could not be read, so the list holds none of its feeds: the
// next Add must not destroy them with the file.
TEST(FeedRows, SavingOverAnUnreadableCatalogueKeepsItOnceAndSaysWhere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("my custom news sources.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stops inside an outline tag, so it cannot be parsed and its hand-made feed never
    // reaches the list.
    file.write("<newssources><channel name=\"Custom News Sources\"><outline title=\"Hand-made\" &");
    file.close();
    FeedListModel model;
    // The read must throw, which leaves the model empty, as it would be after a start whose custom
    // catalogue failed to read.
    try {
        model.appendRows(ReadCatalogueFile(path));
        ADD_FAILURE() << "the broken file must not read";
    } catch (const XmlError&) {
    }
    // The spy attaches before the first save so the single report of the kept copy is caught.
    QSignalSpy kept(&model, &FeedListModel::unreadableCatalogueKept);
    model.ensureCustomGroup();
    model.placeCustomFeed(Feed("Added", {}, true));
    model.saveCustomCatalogue(path);
    // The second save finds a readable catalogue at the path, so no second copy must be made or
    // reported.
    model.saveCustomCatalogue(path);

    const QString copy = dir.filePath("my custom news sources.unreadable-1.xml");
    ASSERT_EQ(kept.count(), 1);
    EXPECT_EQ(kept[0][0].toString(), copy);
    QFile saved(copy);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Hand-made"));
    // Two rows: the custom group and Added.
    EXPECT_EQ(ReadCatalogueFile(path).size(), 2u);
    // Only the new catalogue and the one kept copy remain, with no second copy and no leftover
    // temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}
