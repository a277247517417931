/*
 * Tests how the user-interface language is switched and what depends on it. LanguageTest::use sets
 * the default locale, installs translators through UiLanguage::install and returns the language
 * code it reports, and TearDown puts English back. The tests cover program and Qt texts, layout
 * direction, fallback to English, a main window built in German and Arabic, and output files that
 * must not change with the language. Further tests check feed-failure sentences and every .ts file
 * for completeness, placeholders and accelerators.
 */
#include "app/AppTestWorld.h"
#include "app/TwMain.h"
#include "app/UiLanguage.h"
#include "platform/Clock.h"
#include "platform/gui/Dialogs.h"
#include "sources/LocalHttpServer.h"
#include "ticker/FeedSnapshotProgress.h"
#include "ticker/Fmovie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <memory>
#include <set>

// gtest finds this overload for QString, so a failed EXPECT_EQ prints the text in quotes.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Each test runs in a language of its own and leaves the application in English.
class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        use(QLocale(QLocale::English, QLocale::UnitedStates));
        // use() leaves the default locale at en_US; resetting it to C afterwards gives the next
        // test a neutral default.
        QLocale::setDefault(QLocale::c());
    }
    static QString use(const QLocale& locale)
    {
        QLocale::setDefault(locale);
        // The tests below expect the code of the installed translation, such as "de" for de_DE or
        // "pt_BR" for pt_BR, and an empty string when none is installed.
        return UiLanguage::install(*qApp, locale);
    }
    static QStringList menuTitles(const TwMain& main)
    {
        QStringList titles;
        // The menu bar's actions are its top-level menus, and their texts keep the "&" marks, so
        // comparisons include them.
        for (const QAction* menu : main.menuBar()->actions())
            titles << menu->text();
        return titles;
    }
};

TEST_F(LanguageTest, EachShippedLanguageTranslatesTheWindowsAndQtsOwnTexts)
{
    struct Case {
        const char* locale;
        const char* language;
        const char* fileMenu;
        const char* qtCancel; // Qt's own button text, from qtbase_XX.qm
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        {"de_DE", "de", "&Datei", "Abbrechen", Qt::LeftToRight},
        {"fr_FR", "fr", "&Fichier", "Annuler", Qt::LeftToRight},
        {"es_ES", "es", "&Archivo", "Cancelar", Qt::LeftToRight},
        {"pt_BR", "pt_BR", "&Arquivo", "Cancelar", Qt::LeftToRight},
        {"ar_EG", "ar", "&ملف", "ألغِ", Qt::RightToLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Brazilian Portuguese keeps its region in the code, while the other locales reduce to the
        // language alone.
        EXPECT_EQ(use(QLocale(QString::fromLatin1(c.locale))), QString::fromLatin1(c.language));
        EXPECT_EQ(QCoreApplication::translate("TwMain", "&File"), QString::fromUtf8(c.fileMenu));
        // QPlatformTheme is a context of Qt's own texts, so this checks that Qt's translator is
        // installed beside the program's.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel));
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction);
    }
}

TEST_F(LanguageTest, AnUntranslatedLanguageFallsBackToEnglishLeftToRight)
{
    // Starting in Arabic makes each fallback prove that the direction returns from right to left
    // to left to right.
    use(QLocale(QLocale::Arabic, QLocale::Egypt));
    for (const char* name : {"en_US", "ja_JP", "C"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(use(QLocale(QString::fromLatin1(name))), QString());
        EXPECT_EQ(QCoreApplication::translate("TwMain", "&File"), "&File");
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    // Installing again replaces the translators instead of stacking them.
    use(QLocale(QLocale::German, QLocale::Germany));
    use(QLocale(QLocale::German, QLocale::Germany));
    // Two translators are expected, one for the program's texts and one for Qt's, as in the test
    // above; stacking would leave four.
    EXPECT_EQ(qApp->findChildren<QTranslator*>().size(), 2);
}

TEST_F(LanguageTest, TheMainWindowIsBuiltInTheInstalledLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testsupport::UseOwnProgramFolder(dir.path());
    use(QLocale(QLocale::German, QLocale::Germany));
    auto main = std::make_unique<TwMain>();
    EXPECT_EQ(menuTitles(*main), QStringList({"&Datei", "&Bearbeiten", "&Hilfe"}));
    // In the left-to-right German window this control is set right to left, the reverse of the
    // window; the Arabic window below flips it the other way.
    EXPECT_EQ(testsupport::DesignerControl<QWidget>(*main, "showBorderCheckBox")->layoutDirection(),
              Qt::RightToLeft);
    // The window is closed before switching, so the next one is built afresh in Arabic.
    testsupport::CloseMainWindow(main);

    use(QLocale(QLocale::Arabic, QLocale::Egypt));
    main = std::make_unique<TwMain>();
    EXPECT_EQ(main->layoutDirection(), Qt::RightToLeft);
    main->findChild<QToolButton*>("myNewsButton")->click();
    // The stored forms of date and time read left to right; the Designer's check boxes, whose
    // box stands after the caption, mirror with the window.
    EXPECT_EQ(main->findChild<QWidget*>("timeEdit")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(main->findChild<QWidget*>("dateEdit")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(testsupport::DesignerControl<QWidget>(*main, "showBorderCheckBox")->layoutDirection(),
              Qt::LeftToRight);
    EXPECT_EQ(main->findChild<QWidget*>("headlineEdit")->layoutDirection(), Qt::RightToLeft);
    testsupport::CloseMainWindow(main);
}

// What a save writes: every file of the output set, by name, and the files window's list.
struct SavedSet {
    // Keyed by path relative to the out folder, for example "news.xml"; the map's order makes
    // comparisons independent of the order the directory walk finds the files.
    std::map<QString, QByteArray> files;
    QStringList uploadList;
};

SavedSet saveTickerWithAnEntry(const QString& root)
{
    SavedSet saved;
    // Each language reuses the same root, emptied first, so every run starts from nothing and
    // writes the same paths.
    QDir(root).removeRecursively();
    testsupport::UseOwnProgramFolder(root);
    auto main = std::make_unique<TwMain>();
    main->findChild<QToolButton*>("myNewsButton")->click();
    // A new entry stamped with the fixed clock, its date and time as the editor writes them.
    EXPECT_TRUE(testsupport::TriggerAction(*main, "newEntryKeyAction"));
    main->findChild<QLineEdit*>("headlineEdit")->setText("Harbour opens");
    main->findChild<QPushButton*>("saveEntryButton")->click();

    EXPECT_TRUE(QDir().mkpath(root + "/out"));
    // The queued name answers the save dialog, so no user is needed.
    Dialogs::queueFileName(root + "/out/news.xml");
    // The timer fires 20 ms after the save starts, while the save's modal files window is open. It
    // copies that window's list and closes it so the save can finish. With no modal widget at that
    // moment, nothing is recorded, and the non-empty check on the English list fails.
    QTimer::singleShot(20, [&saved] {
        QWidget* files = QApplication::activeModalWidget();
        if (!files)
            return;
        if (auto* list = files->findChild<QListWidget*>("filesListWidget"))
            for (int i = 0; i < list->count(); ++i)
                saved.uploadList << list->item(i)->text();
        files->close();
    });
    EXPECT_TRUE(testsupport::TriggerAction(*main, "saveAction"));
    testsupport::CloseMainWindow(main);

    // Subfolders are walked too, so every written file takes part in the comparison.
    QDirIterator it(root + "/out", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        saved.files[QDir(root + "/out").relativeFilePath(path)] = file.readAll();
    }
    return saved;
}

TEST_F(LanguageTest, TheOutputSetIsByteIdenticalInEveryLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The fixed clock stamps every language's entry 9 May 2026 21:07; a running clock would make
    // the outputs differ between runs.
    Clock::setInstance(std::make_unique<FixedClock>(QDateTime(QDate(2026, 5, 9), QTime(21, 7))));
    std::map<QString, SavedSet> byLanguage;
    for (const char* name : {"en_US", "de_DE", "ar_EG"}) {
        use(QLocale(QString::fromLatin1(name)));
        byLanguage[QString::fromLatin1(name)] = saveTickerWithAnEntry(dir.path() + "/world");
    }
    // The clock is reset so later tests get the default clock again.
    Clock::setInstance(nullptr);

    const SavedSet& english = byLanguage.at("en_US");
    ASSERT_TRUE(english.files.count("news.xml"));
    ASSERT_TRUE(english.files.count("news.txt"));
    // The entry's date and time in the My News file, as the English program writes them.
    EXPECT_TRUE(english.files.at("news.txt").contains("09 May 2026"))
        << english.files.at("news.txt").constData();
    // 21:07 is written as "9:07 pm" and the date as "09 May 2026", and the German and Arabic runs
    // must match these bytes exactly.
    EXPECT_TRUE(english.files.at("news.txt").contains("9:07 pm"));
    EXPECT_FALSE(english.uploadList.isEmpty());
    for (const char* name : {"de_DE", "ar_EG"}) {
        SCOPED_TRACE(name);
        const SavedSet& other = byLanguage.at(QString::fromLatin1(name));
        EXPECT_EQ(other.uploadList, english.uploadList);
        // Comparing sizes first also catches a file that only another language wrote.
        ASSERT_EQ(other.files.size(), english.files.size());
        for (const auto& [file, bytes] : english.files) {
            ASSERT_TRUE(other.files.count(file)) << file.toStdString();
            EXPECT_EQ(other.files.at(file), bytes) << file.toStdString();
        }
    }
}

// Why a feed was not copied is data until it is shown: the sentence reads in the installed
// language, and a feed refused for its address and then allowed is copied in any language.
TEST_F(LanguageTest, FeedCopyProblemsReadInTheInstalledLanguage)
{
    // The expected sentences below show the first field as the feed number and the second as its
    // address.
    const FeedSnapshotJob job{2, QStringLiteral("http://example.invalid/feed.xml"), QString()};
    const feedsnapshots::SnapshotFailure failure{job, {feedsnapshots::Problem::Kind::HttpStatus, "503"}};
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "Feed 2 (http://example.invalid/feed.xml) was not copied: HTTP status 503."},
        {"de_DE", "Feed 2 (http://example.invalid/feed.xml) wurde nicht kopiert: HTTP-Status 503."},
        {"fr_FR", "Le flux 2 (http://example.invalid/feed.xml) n'a pas été copié : statut HTTP 503."},
        {"ar_EG", "لم تُنسخ الخلاصة 2 (http://example.invalid/feed.xml): حالة HTTP 503."},
    };
    for (const auto& [locale, sentence] : cases) {
        use(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(feedsnapshots::Describe(failure), QString::fromUtf8(sentence)) << locale;
    }

    use(QLocale(QLocale::French, QLocale::France));
    // The variable's value is saved and the variable unset, so the loopback server's address is
    // refused at first. The queued Yes then answers the French question, and the feed is copied.
    const QByteArray loopback = qgetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
    qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
    QTemporaryDir dir;
    LocalHttpServer local;
    local.setReply({200, "<rss><channel><item><title>Harbour</title></item></channel></rss>"});
    const QList<FeedSnapshotJob> jobs = {{1, local.url("/feed.xml").toString(), dir.path() + "/t-feed1.xml"}};
    Dialogs::clearQueue();
    Dialogs::expectQueued(true);
    Dialogs::queueButton(QMessageBox::Yes);
    const QStringList failures = feedsnapshots::TakeWithProgress(jobs, nullptr);
    Dialogs::expectQueued(false);
    // qgetenv returns a null array when the variable was unset, so it is restored only if it had
    // been set.
    if (!loopback.isNull())
        qputenv("TK_LOADER_TEST_ALLOW_LOOPBACK", loopback);
    // Exactly one question is expected: the refusal is asked about once for the whole job list.
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_TRUE(Dialogs::shown().first().text.startsWith("Ces flux"))
        << Dialogs::shown().first().text.toStdString();
    EXPECT_EQ(failures, QStringList());
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/t-feed1.xml"));
}

// The placeholders (%1, %2, ...) a text carries, and whether it has an underlined letter.
std::set<QString> placeholdersOf(const QString& text)
{
    std::set<QString> found;
    // Each '%' followed by a digit adds two characters, so "%1 of %2" gives {"%1", "%2"}. "%10"
    // counts as "%1", a trailing '%' is skipped, and repeats collapse in the set.
    for (qsizetype at = text.indexOf('%'); at >= 0 && at + 1 < text.size(); at = text.indexOf('%', at + 1))
        if (text.at(at + 1).isDigit())
            found.insert(text.mid(at, 2));
    return found;
}

bool hasAccelerator(const QString& text)
{
    // "&&" stands for a literal ampersand, so it is removed first: "Save && Close" has no
    // accelerator, while "&Save" has one.
    return QString(text).remove(QLatin1String("&&")).contains('&');
}

// Every shipped translation file is complete: no entry unfinished, vanished or obsolete, none
// empty, and each translation keeps its source's placeholders and underlined letter. A text
// added to the code without a translation fails here once update_translations has run.
TEST_F(LanguageTest, EveryTranslationFileIsCompleteAndKeepsPlaceholders)
{
    const QStringList files = QDir(QStringLiteral(TK_TRANSLATIONS_FOLDER))
                                  .entryList({QStringLiteral("tickerine_*.ts")}, QDir::Files, QDir::Name);
    // Five files, one for each language in the first test.
    EXPECT_EQ(files.size(), 5);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(QStringLiteral(TK_TRANSLATIONS_FOLDER) + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                // A context's name precedes its messages, so each translation is reported with the
                // last context read.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                // IncludeChildElements keeps the text inside nested elements instead of stopping
                // at them.
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                const std::string where = (context + " / " + source).toStdString();
                // Any type attribute fails the check, so only finished translations pass.
                EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << where;
                EXPECT_FALSE(text.isEmpty()) << where;
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(source)) << where;
                EXPECT_EQ(hasAccelerator(text), hasAccelerator(source)) << where;
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // More than 100 messages per file guards against a file that parses but holds almost
        // nothing.
        EXPECT_GT(messages, 100);
    }
}

} // namespace
