/*
 * Implements search WORD [--dabas]. It opens the food register database and loads the start-up
 * name lists, adding the dabas list when the flag is given. It ticks the country boxes as the
 * search window does at start and fills a SearchListModel with the matches. Each line is printed
 * with its twin after a tab, followed by the hit count. The status is 2 for bad arguments, 1 for a
 * load failure, and 0 otherwise.
 */
#include "app/StartupConfig.h"
#include "base/TextTable.h"
#include "cli/Commands.h"
#include "food/FoodNameLists.h"
#include "food/RegisterDatabase.h"
#include "food/SearchList.h"
#include "food/SearchListModel.h"

#include <QDir>

int SearchCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QStringList words = args;
    // The flag is removed wherever it appears, so exactly one other word must remain as the search
    // text.
    const bool dabas = words.removeAll(QStringLiteral("--dabas")) > 0;
    if (words.size() != 1) {
        err << CommandUsage(QStringLiteral("search"));
        return 2;
    }
    const Places places = ToolPlaces();
    RegisterDatabase registers;
    if (const Status opened = registers.open(places); !opened) {
        err << opened.message << "\n";
        return 1;
    }
    QSqlDatabase db = registers.connection();
    NameListsLoad load = LoadStartupNameLists(db);
    if (!load.status) {
        err << load.status.message << "\n";
        return 1;
    }
    SearchOptions options;
    if (dabas) {
        NameListLoad dabasLoad = LoadFoodNameList(db, QStringLiteral("dabas"), true);
        if (!dabasLoad.status) {
            err << dabasLoad.status.message << "\n";
            return 1;
        }
        load.lists.dabas = std::move(dabasLoad.list);
        options.dabas = true;
    }
    // The food-country boxes as the window starts: Swedish, and the box of the country letter.
    AppState app;
    ReadStartCountry(places, app);
    TickCountryBox(app.CountryCode, options);

    // The list's lines as the window shows them in the tool's language.
    SearchListModel list;
    // The count printed last is FillSearchList's return value, written after the list lines.
    const int hits = FillSearchList(load.lists, words.first(), options, list, SearchTextsOf(*ToolTexts()));
    for (int i = 0; i < list.count(); ++i)
        out << list.visibleAt(i) << '\t' << list.twinAt(i) << '\n';
    out << hits << '\n';
    return 0;
}
