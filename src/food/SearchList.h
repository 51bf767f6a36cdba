#pragma once

#include "base/TextTable.h"
#include "food/FoodNameLists.h"

#include <QString>
#include <QStringList>

class SearchListModel;

// What decides which foods a name search lists besides the text itself.
struct SearchOptions {
    bool swedish = true;           // "Svensk mat"
    bool norwegian = false;        // "Norsk mat"
    bool danish = false;           // "Dansk mat"
    bool dabas = false;            // "DABAS": the Dabas section instead of its "not activated" header
    bool showDiscontinued = false; // list names containing "UTGÅ"
    // "Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning.": only the national foods
    // that have a food group 1 to 10; the other registers' sections stay empty under their headers.
    bool onlyFoodGroups = false;
};

// Ticks the food-country box of the country letter as the program starts: "N" Norwegian,
// "D" Danish, "S", "X" or "E" Swedish; any other letter ticks none. The other boxes stay as
// they are.
void TickCountryBox(const QString &countryCode, SearchOptions &options);

// Whether the visible group list offers a food group of the national table with these country
// boxes ticked. A group whose name holds "/No" (as written) is Norwegian and one holding "/Dk"
// Danish; each is offered while its own country's box is ticked, any other group while "Svensk
// mat" is. (Danish groups follow their box as Norwegian ones do, so that "Dansk mat" alone offers
// the Danish groups.)
bool GroupShown(const QString &group, const SearchOptions &options);

// A header line of the list's sections: the visible line, in the user's language, and its twin,
// which is the same in every language and names no food (so choosing a header adds nothing).
struct SearchHeader {
    QString visible;
    QString twin;
};
// The header of a section, its name ("FABRIKANTER") set in by `indent` blanks so that it stands
// apart from the names above and below it.
SearchHeader SectionHeader(int indent, const QString &name, const QString &twin);

// At most this many nearest names are offered.
inline constexpr int MaxSuggestions = 12;

// The list's own texts in the user's language: the section headers, the line shown when a search
// finds nothing (followed by the search text in upper case) and the header over the nearest
// names. By default the core's Swedish ones.
struct SearchTexts {
    SearchHeader manufacturers = SectionHeader(11, QStringLiteral("FABRIKANTER (+ = wwwinfo)"),
                                               QStringLiteral(" --- FABRIKANTER ---"));
    SearchHeader own = SectionHeader(25, QStringLiteral("EGNA VÄRDEN"), QStringLiteral(" --- EGNA VÄRDEN ---"));
    SearchHeader dabas = SectionHeader(25, QStringLiteral("DABAS"), QStringLiteral(" --- DABAS ---"));
    SearchHeader dabasInactive = SectionHeader(25, QStringLiteral("DABAS EJ AKTIVERAD"),
                                               QStringLiteral("         --- DABAS EJ AKTIVERAD ---"));
    SearchHeader ownRecipes = SectionHeader(25, QStringLiteral("RECEPT EGNA"), QStringLiteral(" --- RECEPT EGNA---"));
    SearchHeader generalRecipes =
        SectionHeader(25, QStringLiteral("RECEPT ALLMÄNNA"), QStringLiteral(" --- RECEPT ALLMÄNNA---"));
    QString noHit = QStringLiteral("Ingen träff på  ");
    QString didYouMean = QStringLiteral("Menade du:");
};
SearchTexts SearchTextsOf(const TextTable &texts);
// The texts `texts` would give in `language`.
SearchTexts SearchTextsIn(const TextTable &texts, Language language);
// Puts the list's headers and notices into the texts `now`, after a change of language; the
// notices are known by their texts in any of the `earlier` languages. The foods stay as they are.
void RelabelSearchList(SearchListModel &model, const QList<SearchTexts> &earlier, const SearchTexts &now);

// The name search: fills `model` (one reset) with every matching entry, section by section
// (national, manufacturers, own foods, Dabas, own recipes, general recipes), in each section first the names that begin with
// the text and then the other names that contain it, or both of its words when it holds a blank.
// Names and text are compared folded (FoldForSearch: case, Nordic letters and accents), and
// blanks before and after the text do not count. When nothing matches, the no-hit line follows
// the headers and then, under the header `texts.didYouMean`, the nearest names: those where each
// word of the text is within a small edit distance of the beginning of a word of the name (two
// for words of five letters or more, one for three or four), nearest first (and of equally near
// names those whose matching words stand first), at most
// MaxSuggestions. Returns the number of foods listed (header, no-hit lines and offered nearest
// names are not counted).
int FillSearchList(const FoodNameLists &lists, const QString &text, const SearchOptions &options,
                   SearchListModel &model, const SearchTexts &texts = {});

// The line of the first nearest name the list offers, or -1 when it offers none.
int FirstSuggestionLine(const SearchListModel &model, const SearchTexts &texts = {});

// The national foods whose group matches: equal to the upper-cased group when it has at most
// two characters, containing it when longer. An empty group leaves the model unchanged and
// returns -1; otherwise returns the number of foods listed.
int FilterByFoodGroup(const FoodNameLists &lists, const QString &group, SearchListModel &model);

// The manufacturers' products whose code contains the tag (both upper-cased). An empty tag
// leaves the model unchanged and returns -1; otherwise returns the number of foods listed.
int FilterByManufacturer(const FoodNameLists &lists, const QString &tag, SearchListModel &model);

// The fixed manufacturer list: visible names and the tags looked for in the products' codes.
// Item 0 is the title "Fabrikanter" in both; the list ends with two empty items.
QStringList ManufacturerNames();
QStringList ManufacturerTags();

// The search list's own state besides the name lists.
struct SearchListState {
    FoodNameLists lists;
    // What the list shows: "namn", "fabrikant", "favorit" or "senaste".
    QString ListMode = QStringLiteral("senaste");
    // The text of the last search started by Enter, the name-search command or a country box.
    QString LastSearchText;
    // The number of groups in the full group list: its items 1 to GroupCount (item 0 is the title).
    int GroupCount = 0;
    // List foods whose names contain "UTGÅ".
    bool ShowDiscontinued = false;
    // The food-group window's check box: searches list only national foods of the food groups.
    bool OnlyFoodGroups = false;
    // The item last right-clicked (-1: the click hit no item) and its food code.
    int SelectedListIndex = -1;
    QString SelectedListCode;
};
