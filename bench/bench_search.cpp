// Costs of the food search: loading the name lists, and one search with the list's refresh over
// the whole national table (Swedish, Norwegian and Danish foods) and a Dabas list of 11,000
// products (the delivered Dabas register, or made-up products while it is delivered empty).
// The goal is under 5 ms a search, for the folded searches and for a search that finds nothing
// and offers the nearest names.
#include "BenchTimer.h"
#include "food/FoodNameLists.h"
#include "food/RegisterDatabase.h"
#include "food/SearchList.h"
#include "food/SearchListModel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int DabasProducts = 11000;

// Product names built from the words of the national names, each ending in "/" + a company,
// as Dabas names do.
FoodNameList generatedDabas(const FoodNameList &national)
{
    QStringList words;
    for (const FoodListEntry &e : national.entries)
        words << e.name.split(u' ', Qt::SkipEmptyParts);
    const QStringList companies{QStringLiteral("Arla"),       QStringLiteral("Bravo"),
                                QStringLiteral("Felix"),      QStringLiteral("Findus"),
                                QStringLiteral("Garant"),     QStringLiteral("ICA"),
                                QStringLiteral("Lantmännen"), QStringLiteral("Skånemejerier")};
    QRandomGenerator random(20261211);
    FoodNameList dabas;
    dabas.entries.reserve(DabasProducts);
    for (int i = 0; i < DabasProducts; ++i) {
        QString name;
        const int n = 2 + random.bounded(3);
        for (int w = 0; w < n; ++w)
            name += (w ? QStringLiteral(" ") : QString()) + words[random.bounded(int(words.size()))];
        const QString company = companies[random.bounded(int(companies.size()))];
        dabas.entries.push_back(
            MakeFoodListEntry(QStringLiteral("dab%1").arg(7310000000000LL + i, 14, 10, QLatin1Char('0')),
                              name + u'/' + company, QStringLiteral("100"), QStringLiteral("g"), company));
    }
    SortByName(dabas);
    return dabas;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString programDir = QStringLiteral(VELMORA_PROGRAM_DIR);
    if (!QFile::exists(QDir(programDir).filePath(RegisterDatabase::registerFileName()))) {
        QTextStream(stderr) << "register.sqlite saknas i " << programDir << "\n";
        return 1;
    }
    // A copy, so that the own-foods file the registers create lands outside the program folder.
    QTemporaryDir work;
    QFile::copy(QDir(programDir).filePath(RegisterDatabase::registerFileName()),
                work.filePath(RegisterDatabase::registerFileName()));

    FoodNameLists lists;
    benchMedian(QStringLiteral("Start-up name lists (open the registers, read brasol100, fabrikant, egna)"),
                21, [&] {
                    RegisterDatabase registers;
                    if (!registers.open(Places::portable(work.path())))
                        return;
                    QSqlDatabase db = registers.connection();
                    lists = LoadStartupNameLists(db).lists;
                });
    QTextStream(stdout) << "national list: " << lists.national.count() << " foods\n";

    {
        RegisterDatabase registers;
        if (registers.open(Places::portable(work.path()))) {
            QSqlDatabase db = registers.connection();
            lists.dabas = LoadFoodNameList(db, QStringLiteral("dabas"), true).list;
        }
    }
    const bool madeUp = lists.dabas.count() == 0;
    if (madeUp)
        lists.dabas = generatedDabas(lists.national);
    QTextStream(stdout) << "Dabas list: " << lists.dabas.count() << (madeUp ? " made-up" : " delivered")
                        << " products\n";

    {
        RegisterDatabase registers;
        if (registers.open(Places::portable(work.path()))) {
            QSqlDatabase db = registers.connection();
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(
                QStringLiteral("INSERT INTO dabas (Kod, Livsmedel, Portionsstorlek, Enhet, Grupp1) "
                               "VALUES (?, ?, 100, 'g', ?)"));
            // The made-up products go into the register too, so that their loading is measured.
            for (const FoodListEntry &e : lists.dabas.entries) {
                if (!madeUp)
                    break;
                insert.addBindValue(e.code);
                insert.addBindValue(e.name);
                insert.addBindValue(e.group);
                insert.exec();
            }
            db.commit();
            benchMedian(QStringLiteral("Dabas name list (%1 products)").arg(lists.dabas.count()), 11,
                        [&] { LoadFoodNameList(db, QStringLiteral("dabas"), true); });
        }
    }

    SearchListModel model;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(300, 600);
    view.show();
    QApplication::processEvents();
    // Every country box ticked: the whole national table, Swedish, Norwegian and Danish.
    SearchOptions options;
    options.norwegian = true;
    options.danish = true;
    options.dabas = true;
    // Plain, folded ("mjolk", "smor", " mjölk "), two words, and two that find nothing: one with
    // nearest names to offer ("kyklng") and one without ("xqzvw").
    for (const QString &text :
         {QStringLiteral("a"), QStringLiteral("mj"), QStringLiteral("ost"), QStringLiteral("mjölk fett"),
          QStringLiteral("mjolk"), QStringLiteral("smor"), QStringLiteral(" mjölk "),
          QStringLiteral("creme fraiche"), QStringLiteral("kyklng"), QStringLiteral("xqzvw")}) {
        int hits = 0;
        benchMedian(QStringLiteral("FillSearchList \"%1\" and the list's refresh").arg(text), 51, [&] {
            hits = FillSearchList(lists, text, options, model);
            QApplication::processEvents();
        });
        QTextStream(stdout) << "  " << hits << " hits\n";
    }
    return 0;
}
