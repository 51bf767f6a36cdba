// Where "Hjälp", F1 and "wwwInfo" find the delivered manual, and that every window's page exists.
#include "app/Manual.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folders and then an empty file at the path, which is enough for the lookups
// tested below.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// The four languages in which each window's page must exist.
const Language kLanguages[] = {Language::Swedish, Language::English, Language::Danish, Language::Norwegian};

} // namespace

class TestManual : public QObject {
    Q_OBJECT
private slots:
    void theManualIsFoundInTheProgramFolderOrAmongTheInstalledData()
    {
        QTemporaryDir root;
        const QString portable = root.filePath(QStringLiteral("portable"));
        touch(portable + QStringLiteral("/manual/sv/index.html"));
        // A "manual" folder inside the given program folder is taken as it stands.
        QCOMPARE(ManualFolder(portable), QDir(portable).filePath(QStringLiteral("manual")));

        // An installed program: bin/ beside share/velmora/.
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        QDir().mkpath(bin);
        touch(root.filePath(QStringLiteral("usr/share/velmora/manual/sv/index.html")));
        // From an installed bin folder the lookup goes up to share/velmora/manual.
        QCOMPARE(ManualFolder(bin), root.filePath(QStringLiteral("usr/share/velmora/manual")));

        // Without a manual nothing is opened.
        const QString bare = root.filePath(QStringLiteral("bare"));
        QDir().mkpath(bare);
        QVERIFY(ManualFolder(bare).isEmpty());
        // An empty folder string gives an empty page, so no file is opened.
        QVERIFY(ManualPage(ManualFolder(bare), Language::English, QStringLiteral("index")).isEmpty());
    }

    void aPageMissingInALanguageIsShownInSwedish()
    {
        QTemporaryDir manual;
        touch(manual.filePath(QStringLiteral("sv/index.html")));
        touch(manual.filePath(QStringLiteral("sv/norms.html")));
        touch(manual.filePath(QStringLiteral("en/index.html")));
        // Pages live at <folder>/<language folder>/<page>.html, with "en" for English.
        QCOMPARE(ManualPage(manual.path(), Language::English, QStringLiteral("index")),
                 manual.filePath(QStringLiteral("en/index.html")));
        // A page missing in English falls back to the "sv" copy, and Danish, which has no folder
        // at all, does the same. A page absent in Swedish too gives an empty path.
        QCOMPARE(ManualPage(manual.path(), Language::English, QStringLiteral("norms")),
                 manual.filePath(QStringLiteral("sv/norms.html")));
        QCOMPARE(ManualPage(manual.path(), Language::Danish, QStringLiteral("index")),
                 manual.filePath(QStringLiteral("sv/index.html")));
        QVERIFY(ManualPage(manual.path(), Language::Swedish, QStringLiteral("nothing")).isEmpty());
    }

    // Every window of the text table opens, with F1, a page the manual has in all four languages.
    void everyWindowsPageIsWrittenInEveryLanguage()
    {
        QStringList windows;
        const QDir texts(QStringLiteral(VELMORA_SOURCE_DIR "/data/texts"));
        for (const QString &name : texts.entryList({QStringLiteral("*.csv")})) {
            QFile f(texts.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Multiline mode lets "^" match each line's start. Every "<Name>.caption;" line in the
            // text-table CSVs therefore yields one window name.
            static const QRegularExpression caption(QStringLiteral("^(\\w+)\\.caption;"),
                                                    QRegularExpression::MultilineOption);
            auto it = caption.globalMatch(QString::fromUtf8(f.readAll()));
            while (it.hasNext())
                windows << it.next().captured(1);
        }
        // More than 40 windows guards against a pattern or folder that silently matches nothing.
        // TForm1 is added by name after this check.
        QVERIFY(windows.size() > 40);
        windows << QStringLiteral("TForm1");
        QStringList missing;
        int withPage = 0;
        for (const QString &window : windows) {
            // The page named "index" is the contents. The checked files are the .md sources under
            // docs/manual, one per language folder.
            const QString page = ManualPageForWindow(window);
            if (page != u"index")
                ++withPage;
            for (Language language : kLanguages) {
                const QString file = QStringLiteral(VELMORA_SOURCE_DIR "/docs/manual/%1/%2.md")
                                         .arg(ManualLanguageFolder(language), page);
                if (!QFileInfo::exists(file))
                    missing << QStringLiteral("%1: %2").arg(window, file);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        // Only the loading window, the password question and the advice-text editor lead to the contents.
        QCOMPARE(withPage, windows.size() - 3);
    }
};

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
