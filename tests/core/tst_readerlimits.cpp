// Every reader of a text file a user can hand the program has a bound that fits its content: a
// file of nothing but line ends, or one endless line, is refused with a message naming it, not
// read into memory (70 MB of line ends once took more than 2 GB).

#include "app/ProgramState.h"
#include "files/ComputationFile.h"
#include "files/FoodLists.h"
#include "food/NutrientCatalogue.h"
#include "food/NutrientSelection.h"
#include "norms/SettingsFile.h"
#include "norms/StandardNorms.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

namespace {

struct Reader {
    QString file; // the name the reader reads
    // Reads the file in `dir` and returns the reader's message about it (empty when accepted).
    std::function<QString(const QString &dir, const QString &path)> read;
};

const std::map<QString, Reader> &readers()
{
    static const std::map<QString, Reader> all{
        {QStringLiteral("settings"),
         {QStringLiteral("velmora.para"),
          [](const QString &, const QString &path) { return SettingsFile::read(path).message; }}},
        {QStringLiteral("norm"),
         {QStringLiteral("vecka.norm"),
          [](const QString &, const QString &path) {
              ActiveNorm norm;
              norm.NormCaption = QStringLiteral("före");
              QString fault;
              ReadNormFile(path, norm, {}, &fault);
              if (norm.NormCaption != u"före" || norm.values[0] != 100.0f)
                  fault += QStringLiteral(" (and the norm changed)");
              return fault;
          }}},
        {QStringLiteral("name file"),
         {QStringLiteral("nvnamn.txt"),
          [](const QString &dir, const QString &) { return LoadNutrientCatalogue(dir).message; }}},
        {QStringLiteral("selection"),
         {QStringLiteral("egen.nvval"),
          [](const QString &, const QString &path) {
              NutrientSelection selection;
              QString message = LoadSelection(selection, path).message;
              if (selection.numbers() != DefaultSelectionNumbers())
                  message += QStringLiteral(" (and not the default selection)");
              return message;
          }}},
        {QStringLiteral("favourites"),
         {QString::fromLatin1(FoodLists::FavouritesFile),
          [](const QString &dir, const QString &) {
              ProgramState state;
              return FoodLists::LoadLists(state.files, state.recent, dir).join(u'\n');
          }}},
        {QStringLiteral("earlier Computations"),
         {QString::fromLatin1(FoodLists::EarlierComputationsFile),
          [](const QString &dir, const QString &) {
              ProgramState state;
              return FoodLists::LoadLists(state.files, state.recent, dir).join(u'\n');
          }}},
        {QStringLiteral("recent foods"),
         {QString::fromLatin1(FoodLists::RecentFoodsFile),
          [](const QString &dir, const QString &) {
              ProgramState state;
              return FoodLists::LoadLists(state.files, state.recent, dir).join(u'\n');
          }}},
        {QStringLiteral("Computation"),
         {QStringLiteral("vecka.diet"),
          [](const QString &, const QString &path) {
              QStringList lines;
              return ComputationFile::ReadLines(path, lines).message;
          }}},
    };
    return all;
}

} // namespace

class TestReaderLimits : public QObject {
    Q_OBJECT
private slots:
    void everyReaderRefusesAHostileFile_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("bytes");
        // A million line ends (beyond every reader's line limit) and one line of 5 MB (beyond the
        // longest line of a Computation and the size of every other file).
        const QByteArray lineEnds(1000 * 1000, '\n');
        const QByteArray endless = "199\r\n" + QByteArray(5 * 1024 * 1024, '7');
        for (const auto &[name, reader] : readers()) {
            QTest::addRow("%s, line ends", qPrintable(name)) << name << lineEnds;
            QTest::addRow("%s, one endless line", qPrintable(name)) << name << endless;
        }
    }
    void everyReaderRefusesAHostileFile()
    {
        QFETCH(QString, reader);
        QFETCH(QByteArray, bytes);
        const Reader &r = readers().at(reader);
        QTemporaryDir dir;
        const QString path = dir.filePath(r.file);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        const QString message = r.read(dir.path(), path);
        static const QRegularExpression refused(QStringLiteral("för (stor|många rader|lång)"));
        QVERIFY2(message.contains(path) && message.contains(refused), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("(and")), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestReaderLimits)
#include "tst_readerlimits.moc"
