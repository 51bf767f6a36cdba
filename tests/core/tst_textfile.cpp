/*
 * Checks the single-byte text codec and the line reader and writer built on it. TextCodec::encode
 * and decode convert between QString and one byte per character. TextFile writes lines ending in
 * CR LF and splits text on any line end. It reads files in blocks under byte, line-count and
 * line-length limits, stops at the first breach and keeps the lines before it. Failures come back
 * as a Status or a result object whose message names the file and the reason. Several tests write
 * real files in a QTemporaryDir so that block reading and the operating system's errors are
 * exercised, not only the in-memory splitting.
 */
#include "base/TextCodec.h"
#include "base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

// QTest runs each private slot as one test, and a slot with a _data partner runs once for each row
// added there.
class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    // The Swedish letters and the micro sign each encode to exactly one byte. Decoding shows that
    // two bytes above the ASCII range that are not letters come back as the euro sign and an en
    // dash.
    void swedishLettersAreSingleBytes()
    {
        QCOMPARE(TextCodec::encode(QStringLiteral("Järn åÅäÄöÖ µg")),
                 QByteArray("J\xe4rn \xe5\xc5\xe4\xc4\xf6\xd6 \xb5g"));
        QCOMPARE(TextCodec::decode(QByteArray("J\xe4rn \x80 \x96")), QStringLiteral("Järn € –"));
    }

    // Each row pairs a character the code page cannot hold with what encode writes: an ASCII
    // spelling for comparison signs, a Latin letter for beta, the base letter when only the accent
    // is foreign, and one question mark when nothing fits, also for an emoji, which is two UTF-16
    // units but gives a single byte.
    void charactersOutsideTheCodePageGetReadableForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow(">=") << QStringLiteral("≥ 2 år") << QByteArray(">= 2 \xe5r");
        QTest::newRow("<=") << QStringLiteral("≤5") << QByteArray("<=5");
        QTest::newRow("beta") << QStringLiteral("β-karoten") << QByteArray("b-karoten");
        // The literal is split so that the hex escape ends before "dz", since d would otherwise be
        // read as one more hex digit.
        QTest::newRow("accent dropped") << QStringLiteral("Łódź")
                                        << QByteArray("L\xf3"
                                                      "dz");
        QTest::newRow("no form at all") << QStringLiteral("食") << QByteArray("?");
        QTest::newRow("outside the basic plane") << QStringLiteral("a😀b") << QByteArray("a?b");
    }
    void charactersOutsideTheCodePageGetReadableForms()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(TextCodec::encode(text), expected);
    }

    // Decoding and then encoding all 256 byte values in order must give the same bytes back, so no
    // byte is lost or merged with another when a file is read and written again.
    void everyByteSurvivesDecodeAndEncode()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(TextCodec::encode(TextCodec::decode(all)), all);
    }

    void writesCrLfAndReadsEitherLineEnd()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        // Three lines are written, the middle one empty. Each line in the file, the last one too,
        // must be followed by CR LF, so the empty line shows as a bare CR LF.
        QVERIFY(TextFile::writeLines(path, {QStringLiteral("första"), QString(), QStringLiteral("tredje")}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("f\xf6rsta\r\n\r\ntredje\r\n"));
        f.close();

        // LF, CR LF and a lone CR all end a line, even when mixed in one text.
        QCOMPARE(TextFile::splitLines(QStringLiteral("a\nb\r\nc\rd")), QStringList({"a", "b", "c", "d"}));
        // A final line end closes the last line instead of opening an empty one, while an empty
        // line between two ends is kept: "a" and two CR LF pairs give "a" and one empty line.
        QCOMPARE(TextFile::splitLines(QStringLiteral("a\r\n\r\n")), QStringList({"a", ""}));
        auto lines = TextFile::readLines(path);
        QVERIFY(lines.ok());
        QCOMPARE(*lines, QStringList({QStringLiteral("första"), QString(), QStringLiteral("tredje")}));
    }

    // The message for a path that does not exist must carry the full path so the user can tell
    // which file failed.
    void missingFileIsAFailureWithTheName()
    {
        const auto lines = TextFile::readLines(QStringLiteral("/nonexistent/velmora.txt"));
        QVERIFY(!lines.ok());
        QVERIFY(lines.message.contains(QStringLiteral("/nonexistent/velmora.txt")));
    }

    // A reader stops at its limits while it reads: a file of nothing but line ends, or one
    // endless line, is refused before it is held, and the lines before the fault are kept.
    void limitsRefuseWhileReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("maxLineLength");
        QTest::addColumn<int>("linesKept");
        QTest::addColumn<QString>("refusal"); // empty: accepted

        const QByteArray x20(20, 'x');
        // Ten LF bytes are ten empty lines, not eleven, because a line end closes a line. With at
        // most 10 lines that is accepted, and an eleventh end is refused after the first ten are
        // kept.
        QTest::newRow("as many line ends as lines allowed")
            << QByteArray(10, '\n') << qint64(1000) << 10 << 0 << 10 << "";
        QTest::newRow("one line end more") << QByteArray(11, '\n') << qint64(1000) << 10 << 0 << 10
                                           << "Filen f.txt har för många rader (över 10)";
        // Each CR LF pair counts once, so these twenty bytes make ten lines; the eleven lone CRs
        // in the next row make eleven lines.
        QTest::newRow("CR LF is one line end")
            << QByteArray("\r\n").repeated(10) << qint64(1000) << 10 << 0 << 10 << "";
        QTest::newRow("a lone CR is one") << QByteArray(11, '\r') << qint64(1000) << 10 << 0 << 10
                                          << "Filen f.txt har för många rader (över 10)";
        // A limit of 20 lets the 20-character second line through. One more x refuses the file at
        // that line, numbered from 1 in the message, and only the first line is kept, also when
        // the long line has no end of its own.
        QTest::newRow("a line as long as allowed") << "a\r\n" + x20 << qint64(1000) << 10 << 20 << 2 << "";
        QTest::newRow("a line one longer") << "a\r\n" + x20 + "x\r\nb" << qint64(1000) << 10 << 20 << 1
                                           << "Rad 2 i filen f.txt är för lång (över 20 tecken)";
        QTest::newRow("a last line without its end, one longer")
            << "a\n" + x20 + "x" << qint64(1000) << 10 << 20 << 1
            << "Rad 2 i filen f.txt är för lång (över 20 tecken)";
        // A line-length limit of 0 still accepts a 20-character line, so 0 leaves line length
        // unchecked and the byte limit alone decides. The 21 bytes of the next row are refused
        // with no line kept.
        QTest::newRow("as many bytes as allowed") << x20 << qint64(20) << 10 << 0 << 1 << "";
        QTest::newRow("one byte more")
            << x20 + "\n"
            << qint64(20) << 10 << 0 << 0 << "Filen f.txt är för stor (över 20 byte)";
    }
    void limitsRefuseWhileReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, maxBytes);
        QFETCH(int, maxLines);
        QFETCH(int, maxLineLength);
        QFETCH(int, linesKept);
        QFETCH(QString, refusal);
        // Limits is filled in order: maximum bytes, maximum lines, maximum line length.
        const TextFile::Limits limits{maxBytes, maxLines, maxLineLength};
        QStringList lines;
        // splitBytes appends into the list it is given, so after a refusal the list still holds
        // the lines read before the fault.
        const Status split = TextFile::splitBytes(bytes, limits, QStringLiteral("f.txt"), lines);
        QCOMPARE(split.ok, refusal.isEmpty());
        QCOMPARE(split.message, refusal);
        QCOMPARE(lines.size(), linesKept);
        // The kept lines must equal the first lines of an unlimited split of the same bytes, so a
        // limit only cuts the list short and never changes a line.
        QCOMPARE(lines, TextFile::splitLines(TextCodec::decode(bytes)).mid(0, linesKept));

        // From a file the same, but for the file's path in the message.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        QStringList fromFile;
        const Status read = TextFile::readLines(path, limits, fromFile);
        // For accepted rows the refusal is empty, and so is the expected message.
        QCOMPARE(read.message, QString(refusal).replace(QStringLiteral("f.txt"), path));
        // A file larger than allowed is refused before a line of it is read.
        QCOMPARE(fromFile, bytes.size() > maxBytes ? QStringList() : lines);
    }

    // A file is read in blocks: a line, or the CR LF that ends it, may be cut by a block's end.
    void linesCutByTheReadingBlocksAreWhole_data()
    {
        QTest::addColumn<int>("firstLength");
        QTest::addColumn<QByteArray>("lineEnd");
        // Rows place the first line end at the 64 KiB block boundary. A CR LF split across it must
        // count as one end, not as a CR end plus an empty line. A CR that is the last byte of a
        // block must neither be lost nor joined to the next line.
        const int block = 64 * 1024;
        QTest::newRow("CR LF across the blocks") << block - 1 << QByteArray("\r\n");
        QTest::newRow("CR LF just inside the first") << block - 2 << QByteArray("\r\n");
        QTest::newRow("LF first in the second") << block << QByteArray("\n");
        QTest::newRow("CR last in the first") << block - 1 << QByteArray("\r");
        QTest::newRow("a line over two blocks") << 2 * block + 7 << QByteArray("\r\n");
    }
    void linesCutByTheReadingBlocksAreWhole()
    {
        QFETCH(int, firstLength);
        QFETCH(QByteArray, lineEnd);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("block.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each file holds four lines: the long first one, a letter stored as one byte, an empty
        // line, and a last line without an end.
        f.write(QByteArray(firstLength, 'a') + lineEnd + "\xe5" + lineEnd + lineEnd + "sista");
        f.close();
        // The limits allow up to 1 MiB and 10 lines with no line-length check, so the longest
        // first line, 2 × 65536 + 7 = 131079 characters, is allowed.
        const auto lines = TextFile::readLines(path, {1024 * 1024, 10, 0});
        QVERIFY2(lines.ok(), qPrintable(lines.message));
        QCOMPARE(*lines, (QStringList{QString(firstLength, u'a'), QStringLiteral("å"), QString(),
                                      QStringLiteral("sista")}));
    }

    // A write to a path that is an existing folder must fail with a message, and the file written
    // earlier in the same temporary folder must still read back as it was.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.txt"));
        QVERIFY(TextFile::writeLines(path, {QStringLiteral("gammal")}));
        // A folder in the way of the temporary file makes the write fail before the commit.
        const QString blocked = dir.filePath(QStringLiteral("sub"));
        // mkpath makes target.txt itself a folder, so the write's target name is already taken.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/target.txt")));
        const Status s =
            TextFile::writeLines(blocked + QStringLiteral("/target.txt"), {QStringLiteral("ny")});
        QVERIFY(!s.ok);
        QVERIFY(!s.message.isEmpty());
        QCOMPARE(*TextFile::readLines(path), QStringList{QStringLiteral("gammal")});
    }

    // A failed write says why in the user's words, not in the system library's English or its
    // "Unknown error".
    void aFailedWriteSaysWhy()
    {
        QTemporaryDir dir;
        const Status missing =
            TextFile::writeLines(dir.filePath(QStringLiteral("saknas/fil.txt")), {QStringLiteral("x")});
        // A file in a folder that does not exist must be refused with a Swedish reason saying that
        // something does not exist.
        QVERIFY2(missing.message.contains(QStringLiteral("finns inte")), qPrintable(missing.message));

        // A file that grows beyond what may be written (as on a full disk, part-way).
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // 500 lines of "rad" with CR LF take 5 bytes each, 2500 in all, well above the 1024
        // allowed, so the write fails part-way.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const Status large = TextFile::writeLines(dir.filePath(QStringLiteral("stor.txt")), QStringList(500, QStringLiteral("rad")));
        // The old limit is restored before any check, since a failing QVERIFY returns from the
        // test and would leave every later write limited.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!large.ok);
        QVERIFY2(!large.message.contains(QStringLiteral("Unknown error")), qPrintable(large.message));
        QVERIFY2(large.message.contains(QStringLiteral("för stor")), qPrintable(large.message));
    }
};

// QTEST_GUILESS_MAIN builds a main that runs the slots without a GUI application. The .moc include
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
