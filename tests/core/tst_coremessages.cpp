#include "base/CoreText.h"
#include "base/Places.h"
#include "base/TextFile.h"
#include "base/TextTable.h"
#include "norms/NormTable.h"
#include "norms/StandardNorms.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// The core's messages in `language` for as long as it lives; Swedish again afterwards, so that
// one case does not change the next.
struct CoreLanguageFor {
    explicit CoreLanguageFor(Language language) { SetCoreLanguage(language); }
    ~CoreLanguageFor() { SetCoreLanguage(Language::Swedish); }
};

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A real failure of a reader or writer of the core, in a fresh folder; returns its message.
using Failure = std::function<QString(const QString &folder)>;

QString unreadableFile(const QString &folder)
{
    // A folder where a file is expected cannot be read (a file without read access would do too,
    // but the tests may run with rights that read anything).
    const QString path = folder + QStringLiteral("/day.txt");
    QDir().mkpath(path);
    return TextFile::readLines(path).message;
}

QString writeIntoMissingFolder(const QString &folder)
{
    return TextFile::writeLines(folder + QStringLiteral("/gone/day.txt"), {QStringLiteral("x")}).message;
}

QString writeBeyondTheDisk(const QString &folder)
{
    // The write stops part-way, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const Status written = TextFile::writeLines(folder + QStringLiteral("/day.txt"), QStringList(500, QStringLiteral("row")));
    setrlimit(RLIMIT_FSIZE, &saved);
    return written.message;
}

QString damagedNormFile(const QString &folder)
{
    const QString path = folder + QStringLiteral("/day.norm");
    writeBytes(path, "reserv\r\nreserv\r\n");
    ActiveNorm norm;
    QString fault;
    ReadNormFile(path, norm, {}, &fault);
    return fault;
}

QString damagedDatabase(const QString &folder)
{
    const Places places = Places::portable(folder);
    writeBytes(places.delivered(NormTable::fileName()), QByteArray(4096, 'x'));
    return NormTable::loadForUser(places).message;
}

// Words that give a Swedish sentence away; none of them is an English word.
const QRegularExpression &swedishWords()
{
    static const QRegularExpression words(
        QStringLiteral(R"(\b(kan|ej|inte|är|filen|mappen|normen|läsa|skriva|spara|och|finns|rad|disken|för)\b|[åäöÅÄÖ])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return words;
}

} // namespace

class TestCoreMessages : public QObject {
    Q_OBJECT
private slots:
    // A reader or writer deep below the windows says what went wrong in the language the
    // program set, built so where the message is made.
    void aCoreFailureIsToldInTheChosenLanguage_data()
    {
        QTest::addColumn<void *>("failure");
        QTest::addColumn<QString>("swedish");
        QTest::addColumn<QString>("english");
        const auto row = [](const char *name, QString (*failure)(const QString &), const char *sv, const char *en) {
            QTest::newRow(name) << reinterpret_cast<void *>(failure) << QString::fromUtf8(sv) << QString::fromUtf8(en);
        };
        row("unreadable file", unreadableFile, "Kan ej läsa filen", "Cannot read the file");
        row("missing folder", writeIntoMissingFolder, "finns inte", "does not exist");
        row("disk full", writeBeyondTheDisk, "för stor för disken", "too large for the disk");
        row("damaged norm", damagedNormFile, "ingen hel norm", "not a whole norm");
        row("damaged database", damagedDatabase, "skadad", "damaged");
    }
    void aCoreFailureIsToldInTheChosenLanguage()
    {
        QFETCH(void *, failure);
        QFETCH(QString, swedish);
        QFETCH(QString, english);
        const auto make = reinterpret_cast<QString (*)(const QString &)>(failure);
        for (const Language language : {Language::Swedish, Language::English}) {
            QTemporaryDir dir;
            QString message;
            {
                const CoreLanguageFor chosen(language);
                message = make(dir.path());
            }
            QVERIFY2(!message.isEmpty(), "the failure was not told");
            if (language == Language::Swedish) {
                QVERIFY2(message.contains(swedish), qPrintable(message));
            } else {
                QVERIFY2(message.contains(english), qPrintable(message));
                const auto found = swedishWords().match(QString(message).remove(dir.path()));
                QVERIFY2(!found.hasMatch(), qPrintable(found.captured() + QStringLiteral(" in: ") + message));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCoreMessages)
#include "tst_coremessages.moc"
