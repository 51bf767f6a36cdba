/*
 * Tests for filling the food search list from name lists: prefix hits before other hits, folded
 * Nordic letters and accents, nearest-name suggestions, country and discontinued rules, section
 * headers in several languages, group and manufacturer filters, and loading the lists from an
 * SQLite database. The helpers at the top build sorted FoodNameList fixtures and cut a model's
 * visible lines into sections by header. Each test fills a SearchListModel, which holds one
 * visible line and one twin per entry, and compares its lines; a model that is filled again is
 * expected to hold only the new result.
 */
#include "base/TextTable.h"
#include "food/FoldedText.h"
#include "food/FoodNameLists.h"
#include "food/SearchList.h"
#include "food/SearchListModel.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Gives each name a code of the prefix and its 1-based position ("n1", "n2", …), a portion of 100
// g and the group at the same index; a name past the end of the group list gets an empty group.
FoodNameList listOf(const QStringList &names, const QString &codePrefix, const QStringList &groups = {})
{
    FoodNameList list;
    for (int i = 0; i < names.size(); ++i)
        list.entries.push_back(MakeFoodListEntry(codePrefix + QString::number(i + 1), names[i],
                                                 QStringLiteral("100"), QStringLiteral("g"),
                                                 groups.value(i)));
    // The list is sorted by name the way the loaded lists are, so results come out in name order.
    SortByName(list);
    return list;
}

// The visible lines of the national section: everything before the manufacturers' header.
QStringList nationalSection(const SearchListModel &model)
{
    QStringList lines;
    for (const QString &line : model.visible()) {
        // The national foods come first and end at the manufacturers' header.
        if (line == SearchTexts().manufacturers.visible)
            break;
        lines << line;
    }
    return lines;
}

// The visible lines between two header lines (or to the end when `to` is null).
QStringList section(const SearchListModel &model, const SearchHeader &from, const QString &to = {})
{
    const QStringList &lines = model.visible();
    // A header that is not shown gives an empty section.
    qsizetype i = lines.indexOf(from.visible);
    if (i < 0)
        return {};
    QStringList out;
    for (++i; i < lines.size(); ++i) {
        // An empty `to` never matches, so the section runs to the last line.
        if (!to.isEmpty() && lines[i] == to)
            break;
        out << lines[i];
    }
    return out;
}

SearchOptions swedishOnly()
{
    // Default options, which the tests below take as listing the Swedish national foods only.
    return SearchOptions{};
}

SearchOptions everyCountry()
{
    // Turns on the Norwegian and Danish foods on top of the defaults.
    SearchOptions options;
    options.norwegian = true;
    options.danish = true;
    return options;
}

// National foods of the three countries spelled as their tables spell them.
FoodNameLists nordicFixture()
{
    // The names mix Swedish, Norwegian and Danish spellings and accents, and the /NO and /DK
    // endings mark the other countries' foods. Kyckling-like names give the suggestion tests near
    // names in the first and later words, and "Egen kycklinggryta" adds a near name in the own
    // section.
    FoodNameLists lists;
    lists.national = listOf({QStringLiteral("Mjölk fett 3%"), QStringLiteral("Mjölk mellan 1,5%"),
                             QStringLiteral("Filmjölk"), QStringLiteral("Mjølk helmelk/NO"), QStringLiteral("Smör"),
                             QStringLiteral("Smør/NO"), QStringLiteral("Rugbröd"), QStringLiteral("Rugbrød/DK"),
                             QStringLiteral("Crème fraîche"), QStringLiteral("Creme fraiche 38%/DK"),
                             QStringLiteral("Café au lait"), QStringLiteral("Kyckling bröstfilé"),
                             QStringLiteral("Kycklinglever"), QStringLiteral("Kyl sallad"),
                             QStringLiteral("Havregrøn/DK"), QStringLiteral("Ärtsoppa"),
                             QStringLiteral("Bakad potatis m. kycklingröra")},
                            QStringLiteral("n"));
    lists.own = listOf({QStringLiteral("Egen kycklinggryta")}, QStringLiteral("e"));
    return lists;
}

} // namespace

class TestSearchList : public QObject {
    Q_OBJECT
private slots:
    void prefixHitsComeFirstAndNoNameTwice()
    {
        FoodNameLists lists;
        lists.national =
            listOf({QStringLiteral("Filmjölk"), QStringLiteral("Mjölkchoklad"),
                    QStringLiteral("Choklad mjölk"), QStringLiteral("Mjölk fett 3%"), QStringLiteral("Smör")},
                   QStringLiteral("n"));
        SearchListModel model;
        // Four names contain "mjölk"; "Smör" does not and is not counted.
        const int hits = FillSearchList(lists, QStringLiteral("mjölk"), swedishOnly(), model);
        QCOMPARE(hits, 4);
        // The two names that begin with the text come first, in name order, then the two that only
        // contain it, also in name order; no name appears twice though it matches in both passes.
        QCOMPARE(nationalSection(model),
                 QStringList({QStringLiteral("Mjölk fett 3%"), QStringLiteral("Mjölkchoklad"),
                              QStringLiteral("Choklad mjölk"), QStringLiteral("Filmjölk")}));
        // The twin carries the code between the braces, then portion and unit.
        const int at = int(model.visible().indexOf(QStringLiteral("Filmjölk")));
        // A twin reads name{code}portion@unit, and CodeFromTwinLine takes back the text between
        // the braces.
        QCOMPARE(model.twinAt(at), QStringLiteral("Filmjölk{n1}100@g"));
        QCOMPARE(CodeFromTwinLine(model.twinAt(at)), QStringLiteral("n1"));
    }

    void twoWordsMatchInAnyOrderButPrefixNeedsTheWholeText()
    {
        FoodNameLists lists;
        lists.national = listOf({QStringLiteral("Mjölkfett"), QStringLiteral("Fett mjölk"),
                                 QStringLiteral("Mjölk fett 3%"), QStringLiteral("Mjölk mager"),
                                 QStringLiteral("Filmjölk fett 3%")},
                                QStringLiteral("n"));
        SearchListModel model;
        // "Mjölk mager" lacks "fett" and is left out: every word of the text must be found.
        QCOMPARE(FillSearchList(lists, QStringLiteral("mjölk fett"), swedishOnly(), model), 4);
        // "Mjölkfett" holds both words but does not begin with "MJÖLK FETT": a pass-2 hit.
        QCOMPARE(nationalSection(model),
                 QStringList({QStringLiteral("Mjölk fett 3%"), QStringLiteral("Fett mjölk"),
                              QStringLiteral("Filmjölk fett 3%"), QStringLiteral("Mjölkfett")}));
    }

    // The headers and notices speak the user's language; the twins, which the program reads, stay
    // the same in every language, and the Swedish table gives the core's own lines.
    void headersAndNoticesFollowTheLanguage()
    {
        FoodNameLists lists;
        lists.national = listOf({QStringLiteral("Ost")}, QStringLiteral("n"));
        TextTable texts;
        SearchListModel swedish;
        FillSearchList(lists, QStringLiteral("kyckling"), swedishOnly(), swedish);
        SearchListModel fromTable;
        FillSearchList(lists, QStringLiteral("kyckling"), swedishOnly(), fromTable, SearchTextsOf(texts));
        // A TextTable left in its default state gives the same lines as the built-in Swedish
        // texts, twins included.
        QCOMPARE(fromTable.visible(), swedish.visible());
        QCOMPARE(fromTable.twins(), swedish.twins());

        // After switching the table to English only the headers and the no-hit line change; the
        // twins, which the program reads, stay Swedish.
        texts.apply(Language::English);
        SearchListModel english;
        FillSearchList(lists, QStringLiteral("kyckling"), swedishOnly(), english, SearchTextsOf(texts));
        QCOMPARE(english.twins(), swedish.twins());
        QCOMPARE(english.visible(),
                 QStringList({QStringLiteral("           --- MANUFACTURERS (+ = web info) ---"),
                              QStringLiteral("                         --- OWN VALUES ---"),
                              QStringLiteral("                         --- DABAS NOT ACTIVATED ---"),
                              QStringLiteral("                         --- OWN RECIPES ---"),
                              QStringLiteral("                         --- GENERAL RECIPES ---"),
                              QStringLiteral("No match for  KYCKLING")}));
    }

    // A list filled in one language and relabelled after a change of language reads as one filled
    // in the new language, nearest names included; the foods and twins stay.
    void aRelabelledListReadsAsOneFilledInTheNewLanguage()
    {
        FoodNameLists lists;
        lists.national = listOf({QStringLiteral("Kyckling"), QStringLiteral("Ost")}, QStringLiteral("n"));
        TextTable texts;
        QList<SearchTexts> every;
        // The texts of all four languages are handed to RelabelSearchList so it can recognise
        // which lines are headers or notices, whichever language filled them.
        for (Language l : {Language::Swedish, Language::English, Language::Danish, Language::Norwegian})
            every << SearchTextsIn(texts, l);
        // One misspelled text that gives nearest names, one that gets a hit, and one that finds
        // nothing: each is filled in Swedish, relabelled into Norwegian and compared with a list
        // filled in Norwegian from the start.
        for (const QString &text : {QStringLiteral("kyklng"), QStringLiteral("ost"), QStringLiteral("zzz")}) {
            texts.apply(Language::Swedish);
            SearchListModel model;
            FillSearchList(lists, text, swedishOnly(), model, SearchTextsOf(texts));
            texts.apply(Language::Norwegian);
            RelabelSearchList(model, every, SearchTextsOf(texts));
            SearchListModel norwegian;
            FillSearchList(lists, text, swedishOnly(), norwegian, SearchTextsOf(texts));
            QCOMPARE(model.visible(), norwegian.visible());
            QCOMPARE(model.twins(), norwegian.twins());
        }
    }

    void emptyTextGivesHeadersAndTheNoHitLine()
    {
        FoodNameLists lists;
        lists.national = listOf({QStringLiteral("Ost")}, QStringLiteral("n"));
        lists.own = listOf({QStringLiteral("Egen ost")}, QStringLiteral("e"));
        SearchListModel model;
        // An empty text lists no food, not even "Ost", and counts 0 hits: only the five headers
        // and the no-hit line remain.
        QCOMPARE(FillSearchList(lists, QString(), swedishOnly(), model), 0);
        QCOMPARE(model.visible(),
                 QStringList({QStringLiteral("           --- FABRIKANTER (+ = wwwinfo) ---"),
                              QStringLiteral("                         --- EGNA VÄRDEN ---"),
                              QStringLiteral("                         --- DABAS EJ AKTIVERAD ---"),
                              QStringLiteral("                         --- RECEPT EGNA ---"),
                              QStringLiteral("                         --- RECEPT ALLMÄNNA ---"),
                              QStringLiteral("Ingen träff på  ")}));
        // The twins of the headers differ from their visible lines, with no padding and, for the
        // recipes, no space before the closing dashes.
        QCOMPARE(model.twins().mid(0, 5),
                 QStringList({QStringLiteral(" --- FABRIKANTER ---"), QStringLiteral(" --- EGNA VÄRDEN ---"),
                              QStringLiteral("         --- DABAS EJ AKTIVERAD ---"),
                              QStringLiteral(" --- RECEPT EGNA---"), QStringLiteral(" --- RECEPT ALLMÄNNA---")}));
        // The no-hit line carries no code, so taking it as a choice yields an empty code.
        QCOMPARE(CodeFromTwinLine(model.twinAt(5)), QString());

        // The same model is filled again, and its last line now reads the new text in upper case.
        QCOMPARE(FillSearchList(lists, QStringLiteral("glögg"), swedishOnly(), model), 0);
        QCOMPARE(model.visibleAt(model.count() - 1), QStringLiteral("Ingen träff på  GLÖGG"));
    }

    // Names and text are compared with case, Nordic letters and accents folded and the text's
    // outer blanks dropped; the order stays prefix hits, then other hits, each in name order.
    void foldedSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        // Ø sorts as Ö in the registers' name order.
        const QStringList milk{QStringLiteral("Mjölk fett 3%"), QStringLiteral("Mjølk helmelk/NO"),
                               QStringLiteral("Mjölk mellan 1,5%"), QStringLiteral("Filmjölk")};
        // Each row's text must find the same national lines as the plain spelling, in the same
        // order.
        QTest::newRow("without dots") << QStringLiteral("mjolk") << milk;
        QTest::newRow("upper case") << QStringLiteral("MJOLK") << milk;
        QTest::newRow("Norwegian letter") << QStringLiteral("mjølk") << milk;
        QTest::newRow("outer blanks") << QStringLiteral(" mjölk ") << milk;
        QTest::newRow("two words folded") << QStringLiteral("fett mjolk") << QStringList{QStringLiteral("Mjölk fett 3%")};
        QTest::newRow("Swedish and Norwegian butter")
            << QStringLiteral("smor") << QStringList{QStringLiteral("Smör"), QStringLiteral("Smør/NO")};
        QTest::newRow("Norwegian spelling finds the Swedish")
            << QStringLiteral("smør") << QStringList{QStringLiteral("Smör"), QStringLiteral("Smør/NO")};
        QTest::newRow("rye bread")
            << QStringLiteral("rugbrod") << QStringList{QStringLiteral("Rugbröd"), QStringLiteral("Rugbrød/DK")};
        const QStringList cream{QStringLiteral("Crème fraîche"), QStringLiteral("Creme fraiche 38%/DK")};
        QTest::newRow("accents") << QStringLiteral("creme fraiche") << cream;
        QTest::newRow("accent typed, none in the name") << QStringLiteral("crème") << cream;
        QTest::newRow("é") << QStringLiteral("cafe") << QStringList{QStringLiteral("Café au lait")};
        QTest::newRow("æ and ø") << QStringLiteral("havregron") << QStringList{QStringLiteral("Havregrøn/DK")};
        QTest::newRow("ä") << QStringLiteral("artsoppa") << QStringList{QStringLiteral("Ärtsoppa")};
    }

    void foldedSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        SearchListModel model;
        // The count of hits must equal the number of listed names, so no hit hides in another
        // section.
        QCOMPARE(FillSearchList(nordicFixture(), text, everyCountry(), model), listed.size());
        QCOMPARE(nationalSection(model), listed);
    }

    void nothingFoundOffersTheNearestNames()
    {
        SearchListModel model;
        const FoodNameLists lists = nordicFixture();
        // "kyklng" matches no name directly, so the fill counts 0 hits and only suggestions
        // follow.
        QCOMPARE(FillSearchList(lists, QStringLiteral("kyklng"), everyCountry(), model), 0);
        const QStringList lines = model.visible();
        const qsizetype noHit = lines.indexOf(QStringLiteral("Ingen träff på  KYKLNG"));
        // The no-hit line must stand after at least one header line.
        QVERIFY(noHit > 0);
        // "Kyl sallad" is three edits away and not offered. Equally near, a name whose first
        // word is near comes before one where a later word is, whatever the sections.
        QCOMPARE(lines.mid(noHit + 1),
                 QStringList({QStringLiteral("Menade du:"), QStringLiteral("Kyckling bröstfilé"),
                              QStringLiteral("Kycklinglever"), QStringLiteral("Egen kycklinggryta"),
                              QStringLiteral("Bakad potatis m. kycklingröra")}));
        // FirstSuggestionLine skips the no-hit line and the "Menade du:" header, landing two lines
        // below the no-hit line.
        const int first = FirstSuggestionLine(model);
        QCOMPARE(first, int(noHit) + 2);
        // A line the list can take as it takes a hit: the twin carries the food's code.
        const auto chicken = std::find_if(lists.national.entries.begin(), lists.national.entries.end(),
                                          [](const FoodListEntry &e) { return e.name == u"Kyckling bröstfilé"; });
        // The suggestion's twin is the food's own twin from the list, so choosing it works as
        // choosing a hit.
        QCOMPARE(model.twinAt(first), chicken->twin);

        // Nearest first: one swapped pair of letters comes before two missing ones.
        QCOMPARE(FillSearchList(lists, QStringLiteral("kycklnig"), everyCountry(), model), 0);
        QCOMPARE(model.visibleAt(FirstSuggestionLine(model)), QStringLiteral("Kyckling bröstfilé"));
        // Every word of the text near a word of the name, in any order.
        QCOMPARE(FillSearchList(lists, QStringLiteral("brostfile kycklnig"), everyCountry(), model), 0);
        QCOMPARE(model.visible().mid(FirstSuggestionLine(model)), QStringList{QStringLiteral("Kyckling bröstfilé")});

        // The texts of the user's language; nothing near enough gives no header.
        SearchTexts english;
        english.noHit = QStringLiteral("No match for  ");
        english.didYouMean = QStringLiteral("Did you mean:");
        // A SearchTexts with only the no-hit and suggestion texts set is enough to change those
        // two lines; "smoor" is one extra letter from "SMOR", the folded form of both butter
        // names.
        QCOMPARE(FillSearchList(lists, QStringLiteral("smoor"), everyCountry(), model, english), 0);
        QCOMPARE(model.visible().mid(model.visible().indexOf(QStringLiteral("No match for  SMOOR"))),
                 QStringList({QStringLiteral("No match for  SMOOR"), QStringLiteral("Did you mean:"),
                              QStringLiteral("Smör"), QStringLiteral("Smør/NO")}));
        QCOMPARE(FillSearchList(lists, QStringLiteral("glögg"), everyCountry(), model), 0);
        QCOMPARE(model.visibleAt(model.count() - 1), QStringLiteral("Ingen träff på  GLÖGG"));
        // With no name near "glögg", no header follows the no-hit line and FirstSuggestionLine
        // returns -1.
        QCOMPARE(FirstSuggestionLine(model), -1);
    }

    void distanceToTheBeginningOfAName_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("distance");
        // The third argument of DistanceToBeginning is 2 in every row, and the distance is
        // measured against the beginning of the name: "KYCKLING" against "KYCKLINGFILE" costs
        // nothing for the trailing "FILE".
        QTest::newRow("same") << QStringLiteral("OST") << QStringLiteral("OST") << 0;
        QTest::newRow("beginning") << QStringLiteral("KYCKLING") << QStringLiteral("KYCKLINGFILE") << 0;
        QTest::newRow("two left out") << QStringLiteral("KYKLNG") << QStringLiteral("KYCKLING") << 2;
        // A swapped pair of neighbours costs 1, not the 2 of two replaced letters.
        QTest::newRow("swapped pair") << QStringLiteral("KYCKLNIG") << QStringLiteral("KYCKLING") << 1;
        QTest::newRow("one wrong") << QStringLiteral("MJALK") << QStringLiteral("MJOLK") << 1;
        // "KYKLNG" against "KYL" is expected to give 3, one more than the 2 passed in, which is
        // why "Kyl sallad" is not offered above.
        QTest::newRow("too far") << QStringLiteral("KYKLNG") << QStringLiteral("KYL") << 3;
        QTest::newRow("first letter wrong") << QStringLiteral("TYCKLING") << QStringLiteral("KYCKLING") << 1;
        QTest::newRow("one extra") << QStringLiteral("KYCKKLING") << QStringLiteral("KYCKLING") << 1;
    }

    void distanceToTheBeginningOfAName()
    {
        QFETCH(QString, word);
        QFETCH(QString, name);
        QFETCH(int, distance);
        // Words are passed already upper-cased, as the test data shows.
        QCOMPARE(DistanceToBeginning(word, name, 2), distance);
    }

    void groupListFollowsTheCountryBoxes_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("swedish");
        QTest::addColumn<bool>("norwegian");
        QTest::addColumn<bool>("danish");
        QTest::addColumn<bool>("shown");
        // A group is Norwegian by the "/No" ending and Danish by "/Dk"; one with neither counts as
        // Swedish.
        const QString se = QStringLiteral("Mejeri");
        const QString no = QStringLiteral("Meieriprodukter /No");
        const QString dk = QStringLiteral("Fast løbeost /Dk");
        QTest::newRow("Swedish group, Swedish box") << se << true << false << false << true;
        QTest::newRow("Swedish group, other boxes") << se << false << true << true << false;
        QTest::newRow("Norwegian group, Norwegian box") << no << false << true << false << true;
        QTest::newRow("Norwegian group, Swedish box") << no << true << false << false << false;
        // The Danish group is shown with only the Danish box ticked, and neither the Swedish nor
        // the Norwegian box brings it in.
        QTest::newRow("Danish group, Danish box alone") << dk << false << false << true << true;
        QTest::newRow("Danish group, Swedish box") << dk << true << false << false << false;
        QTest::newRow("Danish group, Norwegian box") << dk << false << true << false << false;
        // The marker is compared as written, as in the group names themselves.
        QTest::newRow("upper-case /NO is no Norwegian group") << "Frukt/NO" << true << false << false << true;
    }

    void groupListFollowsTheCountryBoxes()
    {
        QFETCH(QString, group);
        QFETCH(bool, swedish);
        QFETCH(bool, norwegian);
        QFETCH(bool, danish);
        QFETCH(bool, shown);
        SearchOptions options;
        options.swedish = swedish;
        options.norwegian = norwegian;
        options.danish = danish;
        QCOMPARE(GroupShown(group, options), shown);
    }

    void countryRule_data()
    {
        QTest::addColumn<bool>("swedish");
        QTest::addColumn<bool>("norwegian");
        QTest::addColumn<bool>("danish");
        QTest::addColumn<QStringList>("listed");
        const QString se = QStringLiteral("Ost");
        const QString no = QStringLiteral("Ost/No hvit");
        const QString dk = QStringLiteral("Ost/DK");
        // "Ost/No hvit" is Norwegian though its marker stands mid-name, and "Ost/DK" is Danish.
        QTest::newRow("Swedish") << true << false << false << QStringList{se};
        QTest::newRow("Norwegian") << false << true << false << QStringList{no};
        QTest::newRow("Danish") << false << false << true << QStringList{dk};
        // With all three boxes ticked the foods come in name order, so "Ost/DK" sorts before
        // "Ost/No hvit".
        QTest::newRow("all") << true << true << true << QStringList{se, dk, no};
        // With no box ticked the national section is empty, while the own food below is still
        // listed.
        QTest::newRow("none") << false << false << false << QStringList{};
    }
    void countryRule()
    {
        QFETCH(bool, swedish);
        QFETCH(bool, norwegian);
        QFETCH(bool, danish);
        QFETCH(QStringList, listed);
        FoodNameLists lists;
        lists.national =
            listOf({QStringLiteral("Ost"), QStringLiteral("Ost/No hvit"), QStringLiteral("Ost/DK")},
                   QStringLiteral("n"));
        // The rule is the national table's: an own food marked /NO is always listed.
        lists.own = listOf({QStringLiteral("Ost/NO egen")}, QStringLiteral("e"));
        SearchOptions options;
        options.swedish = swedish;
        options.norwegian = norwegian;
        options.danish = danish;
        SearchListModel model;
        FillSearchList(lists, QStringLiteral("ost"), options, model);
        QCOMPARE(nationalSection(model), listed);
        QCOMPARE(section(model, SearchTexts().own, SearchTexts().dabasInactive.visible),
                 QStringList{QStringLiteral("Ost/NO egen")});
    }

    void discontinuedOnlyWhenShown()
    {
        FoodNameLists lists;
        lists.national = listOf({QStringLiteral("Ost UTGÅTT")}, QStringLiteral("n"));
        lists.manufacturers = listOf({QStringLiteral("Ost utgått")}, QStringLiteral("Find"));
        lists.own = listOf({QStringLiteral("Ost UTGÅTT")}, QStringLiteral("e"));
        SearchOptions options;
        SearchListModel model;
        // By default the discontinued national and manufacturer foods are hidden, in upper and
        // lower case alike, and only the own food is counted.
        QCOMPARE(FillSearchList(lists, QStringLiteral("ost"), options, model), 1);
        QCOMPARE(section(model, SearchTexts().own, SearchTexts().dabasInactive.visible),
                 QStringList{QStringLiteral("Ost UTGÅTT")});
        options.showDiscontinued = true;
        // Showing discontinued foods lists all three.
        QCOMPARE(FillSearchList(lists, QStringLiteral("ost"), options, model), 3);
        QCOMPARE(nationalSection(model), QStringList{QStringLiteral("Ost UTGÅTT")});
    }

    void reservIsNeverListedInAnyCase()
    {
        // Every spelling of "reserv" is to be hidden, while "Reservdelsost", which only begins
        // with it, is to be listed.
        const QStringList names{QStringLiteral("RESERV"), QStringLiteral("Reserv"), QStringLiteral("reServ"),
                                QStringLiteral("Reservdelsost")};
        FoodNameLists lists;
        lists.national = listOf(names, QStringLiteral("n"));
        lists.manufacturers = listOf(names, QStringLiteral("m"));
        lists.own = listOf(names, QStringLiteral("e"));
        lists.dabas = listOf(names, QStringLiteral("dab"));
        SearchOptions options;
        // The dabas section is turned on so that all four lists are searched.
        options.dabas = true;
        SearchListModel model;
        // "res" finds them by prefix, "erv" by the second pass.
        for (const QString &text : {QStringLiteral("res"), QStringLiteral("erv")}) {
            // Four hits, one "Reservdelsost" in each section, for both the prefix and the
            // contained text.
            QCOMPARE(FillSearchList(lists, text, options, model), 4);
            QCOMPARE(model.visible().count(QStringLiteral("Reservdelsost")), 4);
            // No visible line may be "RESERV" once upper-cased, whatever its case in the list.
            for (const QString &line : model.visible())
                QVERIFY2(line.toUpper() != u"RESERV", qPrintable(line));
        }
    }

    void sectionsAndTheDabasHeaderStandInOrder()
    {
        FoodNameLists lists;
        lists.national = listOf({QStringLiteral("Äpple")}, QStringLiteral("n"));
        lists.manufacturers = listOf({QStringLiteral("Äppelmos")}, QStringLiteral("Semp"));
        lists.own = listOf({QStringLiteral("Äppelkaka")}, QStringLiteral("e"));
        lists.dabas = listOf({QStringLiteral("Äppeljuice/Bravo")}, QStringLiteral("dab"));
        SearchOptions options;
        SearchListModel model;
        // With dabas off the dabas food is not counted and only the inactive header stands in its
        // place, between the own section and the recipe headers.
        QCOMPARE(FillSearchList(lists, QStringLiteral("äpp"), options, model), 3);
        QCOMPARE(model.visible(),
                 QStringList({QStringLiteral("Äpple"), SearchTexts().manufacturers.visible,
                              QStringLiteral("Äppelmos"), SearchTexts().own.visible,
                              QStringLiteral("Äppelkaka"), SearchTexts().dabasInactive.visible,
                              SearchTexts().ownRecipes.visible,
                              SearchTexts().generalRecipes.visible}));
        // Turning dabas on replaces the inactive header with the dabas header, followed by the
        // dabas food, and adds it to the count.
        options.dabas = true;
        QCOMPARE(FillSearchList(lists, QStringLiteral("äpp"), options, model), 4);
        QCOMPARE(model.visible().mid(5),
                 QStringList({SearchTexts().dabas.visible, QStringLiteral("Äppeljuice/Bravo"),
                              SearchTexts().ownRecipes.visible,
                              SearchTexts().generalRecipes.visible}));
        QCOMPARE(model.twinAt(5), QStringLiteral(" --- DABAS ---"));
    }

    void groupFilter_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("listed");
        // A group text of two characters must equal the group name, case aside: "fi" picks the two
        // "Fi" foods but not "Fisk".
        QTest::newRow("two characters: equal")
            << QStringLiteral("fi") << QStringList{QStringLiteral("Bröd UTGÅTT"), QStringLiteral("Fi-mat")};
        // A longer text need only be contained in the group, case aside, so "fisk" finds "Fisk",
        // "Fisk/No" and "Rökt fisk", listed in name order.
        QTest::newRow("longer: contains")
            << QStringLiteral("fisk")
            << QStringList{QStringLiteral("Lax"), QStringLiteral("Sej"), QStringLiteral("Torsk")};
        // The list's title line, leading blank included, matches no group and gives an empty list.
        QTest::newRow("title matches nothing") << QStringLiteral(" Livsmedelsgrupper") << QStringList{};
    }
    void groupFilter()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, listed);
        FoodNameLists lists;
        // Exclusions do not apply here: the UTGÅTT food of the group is listed.
        lists.national = listOf({QStringLiteral("Lax"), QStringLiteral("Torsk"), QStringLiteral("Fi-mat"),
                                 QStringLiteral("Sej"), QStringLiteral("Bröd UTGÅTT")},
                                QStringLiteral("n"),
                                {QStringLiteral("Fisk"), QStringLiteral("Fisk/No"), QStringLiteral("Fi"),
                                 QStringLiteral("Rökt fisk"), QStringLiteral("Fi")});
        SearchListModel model;
        // The filter lists only the foods, with no headers, and returns their number.
        const int hits = FilterByFoodGroup(lists, group, model);
        QCOMPARE(hits, listed.size());
        QCOMPARE(model.visible(), listed);
    }

    void emptyGroupOrTagLeavesTheList()
    {
        FoodNameLists lists;
        for (const auto &[code, name] :
             {std::pair{"FIND12", "Fiskpinnar"}, {"semp3", "Gröt"}, {"find7", "Glass"}})
            lists.manufacturers.entries.push_back(MakeFoodListEntry(
                QString::fromUtf8(code), QString::fromUtf8(name), QStringLiteral("1"), QStringLiteral("st")));
        SortByName(lists.manufacturers);
        SearchListModel model;
        model.setLines({QStringLiteral("kvar")}, {QStringLiteral("kvar{1}1@g")});
        // An empty group or tag returns -1 and leaves the model's lines as they were.
        QCOMPARE(FilterByFoodGroup(lists, QString(), model), -1);
        QCOMPARE(FilterByManufacturer(lists, QString(), model), -1);
        QCOMPARE(model.visible(), QStringList{QStringLiteral("kvar")});
        // The manufacturer filter looks for the tag in the codes, case aside.
        QCOMPARE(FilterByManufacturer(lists, QStringLiteral("Find"), model), 2);
        QCOMPARE(model.visible(), QStringList({QStringLiteral("Fiskpinnar"), QStringLiteral("Glass")}));
        // ManufacturerNames and ManufacturerTags are read side by side, so they must be the same
        // length.
        const QStringList names = ManufacturerNames();
        const QStringList tags = ManufacturerTags();
        QCOMPARE(names.size(), tags.size());
        // The first name is the list's title, not a manufacturer.
        QCOMPARE(names.first(), QStringLiteral("Fabrikanter"));
        QCOMPARE(tags.at(names.indexOf(QStringLiteral("Skånemejerier"))), QStringLiteral("Skån"));
        // The last tag is empty.
        QVERIFY(tags.last().isEmpty());
    }

    void loadsEveryRowInSwedishOrder()
    {
        // The database lives in a temporary folder, removed when the test ends.
        QTemporaryDir dir;
        const QString connection = QStringLiteral("tst_searchlist");
        {
            // A named connection, so the database does not take the default connection; it is
            // removed at the end of the test.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(dir.filePath(QStringLiteral("r.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Only the national and manufacturer tables are created, so the own foods' table is
            // missing when the lists are loaded.
            for (const char *table : {"brasol100", "fabrikant"}) {
                QVERIFY(q.exec(
                    QStringLiteral(
                        "CREATE TABLE %1 (Kod VARCHAR(12) PRIMARY KEY, Livsmedel VARCHAR(80), "
                        "Portionsstorlek REAL, Enhet VARCHAR(16), Grupp1 VARCHAR(30), Grupp2 VARCHAR(30))")
                        .arg(QString::fromLatin1(table))));
            }
            QVERIFY(db.transaction());
            QVERIFY(q.prepare(
                QStringLiteral("INSERT INTO brasol100 (Kod, Livsmedel, Portionsstorlek, Enhet, Grupp1) "
                               "VALUES (?, ?, ?, ?, ?)")));
            // More rows than the old fixed lists held: every one must be searchable.
            const int rows = 7000;
            for (int i = 0; i < rows; ++i) {
                q.addBindValue(QString::number(i));
                // Names count down as codes count up ("Mat 07000" for code 0, "Mat 00001" for code
                // 6999), so name order and insertion order are opposite; every other row is meat,
                // the rest bread.
                q.addBindValue(QStringLiteral("Mat %1").arg(rows - i, 5, 10, QLatin1Char('0')));
                q.addBindValue(12.5);
                q.addBindValue(QStringLiteral("g"));
                q.addBindValue(i % 2 ? QStringLiteral("Kött") : QStringLiteral("Bröd"));
                QVERIFY(q.exec());
            }
            // Upper- and lower-case first letters, plus Å, Ä and Ö, test the Swedish order: case
            // is ignored, and Å, Ä and Ö follow Z.
            const QStringList names{QStringLiteral("Öl"), QStringLiteral("ägg"), QStringLiteral("Zucchini"),
                                    QStringLiteral("Ål"), QStringLiteral("apelsin")};
            for (int i = 0; i < names.size(); ++i) {
                q.addBindValue(QStringLiteral("s%1").arg(i));
                q.addBindValue(names[i]);
                q.addBindValue(100.0);
                q.addBindValue(QStringLiteral("st"));
                // Only "Öl" gets a group; the others are bound an empty string.
                q.addBindValue(i == 0 ? QStringLiteral("Dryck") : QString());
                QVERIFY(q.exec());
            }
            QVERIFY(q.exec(
                QStringLiteral("INSERT INTO fabrikant (Kod, Livsmedel, Portionsstorlek, Enhet, Grupp1) "
                               "VALUES ('Find1', 'Pytt', NULL, 'port', 'Färdigrätt')")));
            // The national foods carry their food group.
            QVERIFY(q.exec(QStringLiteral("UPDATE brasol100 SET Grupp2 = '9' WHERE Kod = 's0'")));
            QVERIFY(db.commit());

            // The load is read from the same connection before it is removed.
            NameListsLoad load = LoadStartupNameLists(db);
            // The own foods' table is missing: named in the message, the others still read.
            QVERIFY(!load.status);
            QVERIFY(load.status.message.contains(QStringLiteral("egna")));
            // All 7000 generated rows and the five named ones are loaded.
            QCOMPARE(load.lists.national.count(), rows + 5);
            QCOMPARE(load.lists.manufacturers.count(), 1);
            const auto &n = load.lists.national.entries;
            // Lower-case "apelsin" sorts first, ahead of the "Mat" names, and "Öl", last in the
            // Swedish alphabet, sorts last.
            QCOMPARE(n.front().name, QStringLiteral("apelsin"));
            QCOMPARE(n[n.size() - 4].name, QStringLiteral("Zucchini"));
            QCOMPARE(n[n.size() - 3].name, QStringLiteral("Ål"));
            QCOMPARE(n[n.size() - 2].name, QStringLiteral("ägg"));
            QCOMPARE(n.back().name, QStringLiteral("Öl"));
            QCOMPARE(n.back().twin, QStringLiteral("Öl{s0}100@st"));
            // The food group comes from Grupp2, 9 for "Öl"; a row whose Grupp2 was never set gets
            // 0.
            QCOMPARE(n.back().foodGroup, 9);
            QCOMPARE(n.front().foodGroup, 0);
            // "Mat 00001", code 6999, sorts right after "apelsin"; the portion 12.5 is written
            // with a point.
            QCOMPARE(n[1].twin, QStringLiteral("Mat 00001{6999}12.5@g"));
            // The groups are the distinct non-empty Grupp1 values of the national table, sorted:
            // the empty group is left out, and the manufacturer's "Färdigrätt" is not taken in.
            QCOMPARE(load.lists.groups,
                     QStringList({QStringLiteral("Bröd"), QStringLiteral("Dryck"), QStringLiteral("Kött")}));
            // Groups are kept for the national table only; an empty portion stays empty.
            QCOMPARE(load.lists.manufacturers.entries[0].group, QString());
            // A NULL portion leaves nothing between the closing brace and the @.
            QCOMPARE(load.lists.manufacturers.entries[0].twin, QStringLiteral("Pytt{Find1}@port"));

            SearchListModel model;
            // "MAT 0000" begins only "Mat 00001" to "Mat 00009", so 9 hits.
            QCOMPARE(FillSearchList(load.lists, QStringLiteral("mat 0000"), swedishOnly(), model), 9);
            // Every generated row begins with "Mat", so all 7000 are found, which needs the whole
            // table loaded.
            QCOMPARE(FillSearchList(load.lists, QStringLiteral("mat"), swedishOnly(), model), rows);
        }
        // The database and query objects are destroyed when the inner block closes, so the
        // connection is no longer in use when it is removed.
        QSqlDatabase::removeDatabase(connection);
    }
};

// Runs the search tests without a GUI application.
QTEST_GUILESS_MAIN(TestSearchList)
#include "tst_searchlist.moc"
