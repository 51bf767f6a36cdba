/*
 * Builds the food search list from the name lists. FillSearchList folds the typed text into a
 * Query and starts one fill of the model sized for every entry. It then scans the sections in a
 * fixed order with a header line between them, and each scan lists names that begin with the text
 * before names that only contain it. When no food is listed, it adds the no-hit line and a ranked
 * set of near names found by edit distance to word beginnings. SearchTexts carry the
 * language-dependent lines: RelabelSearchList finds headers by their unchanging twins and notices
 * by their earlier texts, and FirstSuggestionLine finds the nearest names by their header. The
 * group and manufacturer filters refill the model from one list only.
 */
#include "food/SearchList.h"

#include "base/TextTable.h"
#include "food/FoldedText.h"
#include "food/SearchListModel.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The list an entry was found in; excluded applies different filters to each.
enum class Section { National, Manufacturers, Own, Dabas, Recipes };

// The tests run in this order. Recipes pass everything. Reserved entries never pass. With
// onlyFoodGroups, only national entries with a nonzero food group pass. Own and Dabas entries skip
// the discontinued and country tests, and manufacturers skip only the country test. An entry
// marked both Norwegian and Danish needs both boxes ticked.
bool excluded(const FoodListEntry &e, Section section, const SearchOptions &options)
{
    // A recipe is listed by its title whatever the title says.
    if (section == Section::Recipes)
        return false;
    if (e.reserved)
        return true;
    if (options.onlyFoodGroups && (section != Section::National || e.foodGroup == 0))
        return true;
    if (section == Section::Own || section == Section::Dabas)
        return false;
    if (e.discontinued && !options.showDiscontinued)
        return true;
    if (section == Section::National) {
        if (e.norwegian && !options.norwegian)
            return true;
        if (e.danish && !options.danish)
            return true;
        if (!e.norwegian && !e.danish && !options.swedish)
            return true;
    }
    return false;
}

// An empty text is found nowhere: a search for nothing lists nothing.
bool beginsWith(const QString &name, const QString &text)
{
    return !text.isEmpty() && name.startsWith(text);
}

bool holds(const QString &name, const QString &text)
{
    return !text.isEmpty() && name.contains(text);
}

// When the folded text holds a blank, `first` is what stands before the first blank and `second`
// is all after it. For "a b c", `second` is "b c" and must appear as it stands.
struct Query {
    QString upper; // S as typed, for the no-hit line
    QString whole; // S folded
    bool twoWords = false;
    QString first;  // W1
    QString second; // W2
};

// Two passes keep prefix matches first. The second pass skips every name the first pass took, so
// no name is listed twice. For the text "ost", "ost, hård" comes in the first pass and "getost" in
// the second. Every appended line counts as a hit, recipes included.
void scan(const FoodNameList &list, Section section, const Query &q, const SearchOptions &options,
          SearchListModel &model, int &hits)
{
    const auto &entries = list.entries;
    for (const FoodListEntry &e : entries) {
        if (!beginsWith(e.foldedName, q.whole) || excluded(e, section, options))
            continue;
        model.append(e.name, e.twin);
        ++hits;
    }
    for (const FoodListEntry &e : entries) {
        if (beginsWith(e.foldedName, q.whole))
            continue;
        const bool match = q.twoWords ? holds(e.foldedName, q.first) && holds(e.foldedName, q.second)
                                      : holds(e.foldedName, q.whole);
        if (!match || excluded(e, section, options))
            continue;
        model.append(e.name, e.twin);
        ++hits;
    }
}

// Header lines go in without counting as hits.
void header(SearchListModel &model, const SearchHeader &h)
{
    model.append(h.visible, h.twin);
}

// The edits a word of the text may be away from a word of a name: none for one or two letters
// (that few letters are near almost anything), one for three or four, two for longer words.
int allowedEdits(qsizetype letters)
{
    return letters <= 2 ? 0 : letters <= 4 ? 1 : 2;
}

bool isWordLetter(QChar c)
{
    return c.isLetterOrNumber();
}

struct Nearness {
    int distance = 0; // the sum over the text's words of each one's distance to its nearest word
    int place = 0;    // the sum of the places of those words in the name (0: the first word)
};

// How near a name is to the text's words, or nothing when a word of the text is near no word of
// the name.
std::optional<Nearness> nearness(const QList<QStringView> &words, const QString &foldedName)
{
    // A quick refusal before the edit distances: a word within `limit` edits of the beginning of
    // a word of the name has all but at most `limit` of its letters somewhere in the name.
    quint32 lettersInName = 0;
    // Builds a 26-bit mask of the letters A to Z in the name; any other character is left out of
    // this test.
    for (const QChar c : foldedName)
        if (c >= u'A' && c <= u'Z')
            lettersInName |= 1u << (c.unicode() - u'A');
    // Each letter of the word that is absent from the name counts once per occurrence. A
    // seven-letter word (limit 2) with two absent letters still goes on to the distance test; with
    // three absent letters it is refused.
    for (const QStringView word : words) {
        qsizetype missing = 0;
        for (const QChar c : word)
            if (c >= u'A' && c <= u'Z' && !(lettersInName & (1u << (c.unicode() - u'A'))))
                ++missing;
        if (missing > allowedEdits(word.size()))
            return std::nullopt;
    }

    Nearness total;
    // For each word of the text, every word of the name is tried, and the search stops early once
    // a distance of 0 is found. Only a strictly smaller distance replaces the best, so among
    // equally near words the earliest place is kept. In "BAKAD POTATIS M. KYCKLINGCURRY", the last
    // word is at place 3.
    for (const QStringView word : words) {
        const int limit = allowedEdits(word.size());
        int best = limit + 1;
        int bestPlace = 0;
        const QStringView name(foldedName);
        qsizetype i = 0;
        for (int place = 0; i < name.size() && best > 0; ++place) {
            while (i < name.size() && !isWordLetter(name[i]))
                ++i;
            qsizetype end = i;
            while (end < name.size() && isWordLetter(name[end]))
                ++end;
            if (end > i) {
                // The bound passed is the smaller of the word's limit and the best distance so
                // far.
                const int d = DistanceToBeginning(word, name.mid(i, end - i), std::min(limit, best));
                if (d < best) {
                    best = d;
                    bestPlace = place;
                }
            }
            i = end;
        }
        // `best` starts at limit + 1, so it stays above the limit only when no word of the name
        // came within it.
        if (best > limit)
            return std::nullopt;
        total.distance += best;
        total.place += bestPlace;
    }
    return total;
}

// `entry` points into the name lists, which outlive the vector of suggestions built in
// offerNearest.
struct Suggestion {
    Nearness nearness;
    const FoodListEntry *entry;
};

// The same exclusions as the name search apply, so a hidden food is never suggested.
void collectNear(const FoodNameList &list, Section section, const QList<QStringView> &words,
                 const SearchOptions &options, std::vector<Suggestion> &out)
{
    for (const FoodListEntry &e : list.entries) {
        if (excluded(e, section, options))
            continue;
        if (const std::optional<Nearness> n = nearness(words, e.foldedName))
            out.push_back({*n, &e});
    }
}

// The nearest names of every section the search covers, nearest first and otherwise in list
// order; a name offered once is not offered again from another section.
void offerNearest(const FoodNameLists &lists, const Query &q, const SearchOptions &options,
                  const SearchTexts &texts, SearchListModel &model)
{
    // Unlike scan, every word of the text counts here, not just the first and the rest.
    QList<QStringView> words;
    for (const QStringView word : QStringView(q.whole).split(u' ', Qt::SkipEmptyParts))
        words << word;
    if (words.isEmpty())
        return;
    std::vector<Suggestion> found;
    collectNear(lists.national, Section::National, words, options, found);
    collectNear(lists.manufacturers, Section::Manufacturers, words, options, found);
    collectNear(lists.own, Section::Own, words, options, found);
    // The Dabas list is searched only when its box is ticked, as in FillSearchList.
    if (options.dabas)
        collectNear(lists.dabas, Section::Dabas, words, options, found);
    collectNear(lists.ownRecipes, Section::Recipes, words, options, found);
    collectNear(lists.generalRecipes, Section::Recipes, words, options, found);
    if (found.empty())
        return;
    // Nearest first; of equally near names those where the words stand first ("Kyckling …"
    // before "Bakad potatis m. kycklingcurry").
    std::stable_sort(found.begin(), found.end(), [](const Suggestion &a, const Suggestion &b) {
        return std::pair(a.nearness.distance, a.nearness.place) < std::pair(b.nearness.distance, b.nearness.place);
    });
    // The header line gets an empty twin. RelabelSearchList and FirstSuggestionLine recognise it
    // by that empty twin.
    model.append(texts.didYouMean, QString());
    QStringList offered;
    for (const Suggestion &s : found) {
        if (offered.size() >= MaxSuggestions)
            break;
        // The same visible name may come from several lists, for example a food and a recipe. Only
        // the first one after sorting is offered.
        if (offered.contains(s.entry->name))
            continue;
        offered << s.entry->name;
        model.append(s.entry->name, s.entry->twin);
    }
}

} // namespace

// For an indent of 2 and the name "X", the visible line is "  --- X ---".
SearchHeader SectionHeader(int indent, const QString &name, const QString &twin)
{
    return {QString(indent, u' ') + QStringLiteral("--- %1 ---").arg(name), twin};
}

namespace {

// Each header keeps the indent of its default line: the position of its first '-', which is 11 for
// the manufacturers and 25 for the rest.
template <typename TextOf> SearchTexts searchTexts(TextOf textOf)
{
    SearchTexts t;
    // The twins stay as the core has them; only the visible lines follow the language.
    for (auto [header, id] : {std::pair{&t.manufacturers, u"program.SearchHeaderManufacturers"},
                              std::pair{&t.own, u"program.SearchHeaderOwn"},
                              std::pair{&t.dabas, u"program.SearchHeaderDabas"},
                              std::pair{&t.dabasInactive, u"program.SearchHeaderDabasInactive"},
                              std::pair{&t.ownRecipes, u"program.SearchHeaderOwnRecipes"},
                              std::pair{&t.generalRecipes, u"program.SearchHeaderGeneralRecipes"}}) {
        const int indent = int(header->visible.indexOf(u'-'));
        header->visible = SectionHeader(indent, textOf(id), header->twin).visible;
    }
    t.noHit = textOf(u"program.SearchNoHit");
    t.didYouMean = textOf(u"program.SearchDidYouMean");
    return t;
}

} // namespace

SearchTexts SearchTextsOf(const TextTable &texts)
{
    return searchTexts([&](const char16_t *id) { return texts.text(id); });
}

SearchTexts SearchTextsIn(const TextTable &texts, Language language)
{
    return searchTexts([&](const char16_t *id) { return texts.textAfterApplying(id, language); });
}

// A line whose twin equals a header's twin gets that header's new text. Lines with an empty twin
// are notices, and they are matched against each earlier language's texts. A no-hit line keeps its
// search text, so "Ingen träff på  OST" becomes the new no-hit text followed by "OST". Food lines
// stay unchanged.
void RelabelSearchList(SearchListModel &model, const QList<SearchTexts> &earlier, const SearchTexts &now)
{
    const SearchHeader *headers[] = {&now.manufacturers, &now.own, &now.dabas, &now.dabasInactive,
                                     &now.ownRecipes, &now.generalRecipes};
    for (int i = 0; i < model.count(); ++i) {
        const QString twin = model.twinAt(i);
        for (const SearchHeader *h : headers)
            if (twin == h->twin)
                model.setVisibleAt(i, h->visible);
        if (!twin.isEmpty())
            continue;
        const QString line = model.visibleAt(i);
        for (const SearchTexts &t : earlier) {
            if (line == t.didYouMean) {
                model.setVisibleAt(i, now.didYouMean);
                break;
            }
            if (line.startsWith(t.noHit)) {
                model.setVisibleAt(i, now.noHit + line.mid(t.noHit.size()));
                break;
            }
        }
    }
}

int FirstSuggestionLine(const SearchListModel &model, const SearchTexts &texts)
{
    // The nearest names end the list, so only its last lines are looked at.
    const int last = model.count() - 1;
    for (int i = last; i >= 0 && i >= last - MaxSuggestions; --i) {
        if (model.visibleAt(i) == texts.didYouMean && model.twinAt(i).isEmpty())
            return i < last ? i + 1 : -1;
    }
    return -1;
}

int FillSearchList(const FoodNameLists &lists, const QString &text, const SearchOptions &options,
                   SearchListModel &model, const SearchTexts &texts)
{
    Query q;
    // `upper` keeps the text as typed for the no-hit line, while `whole` is the folded text used
    // for matching.
    q.upper = text.trimmed().toUpper();
    q.whole = FoldForSearch(text.trimmed());
    const qsizetype blank = q.whole.indexOf(u' ');
    if (blank >= 0) {
        q.twoWords = true;
        q.first = q.whole.left(blank);
        q.second = q.whole.mid(blank + 1);
    }

    int hits = 0;
    // Room for every entry, so that a one-letter search over all lists never grows the lines.
    model.beginFill(lists.national.count() + lists.manufacturers.count() + lists.own.count() +
                    (options.dabas ? lists.dabas.count() : 0) + lists.ownRecipes.count() +
                    lists.generalRecipes.count() + 7);
    // The national names open the list with no header above them.
    scan(lists.national, Section::National, q, options, model, hits);
    header(model, texts.manufacturers);
    scan(lists.manufacturers, Section::Manufacturers, q, options, model, hits);
    header(model, texts.own);
    scan(lists.own, Section::Own, q, options, model, hits);
    if (options.dabas) {
        header(model, texts.dabas);
        scan(lists.dabas, Section::Dabas, q, options, model, hits);
    } else {
        header(model, texts.dabasInactive);
    }
    header(model, texts.ownRecipes);
    scan(lists.ownRecipes, Section::Recipes, q, options, model, hits);
    header(model, texts.generalRecipes);
    scan(lists.generalRecipes, Section::Recipes, q, options, model, hits);
    // A recipe found also counts as a hit, so it prevents both the no-hit line and the
    // suggestions.
    if (hits == 0) {
        model.append(texts.noHit + q.upper, QString());
        offerNearest(lists, q, options, texts, model);
    }
    model.endFill();
    return hits;
}

// "/No" is tested first, so a group holding both "/No" and "/Dk" follows the Norwegian box. The
// match is case-sensitive.
bool GroupShown(const QString &group, const SearchOptions &options)
{
    if (group.contains(u"/No"))
        return options.norwegian;
    if (group.contains(u"/Dk"))
        return options.danish;
    return options.swedish;
}

// With a group of at most two characters, "1" matches only group "1" and not "10". Country boxes
// and other exclusions do not apply here. An empty group returns before beginFill, so the model
// keeps its lines.
int FilterByFoodGroup(const FoodNameLists &lists, const QString &group, SearchListModel &model)
{
    if (group.isEmpty())
        return -1;
    const QString g = group.toUpper();
    const bool exact = g.size() <= 2;
    int hits = 0;
    model.beginFill();
    for (const FoodListEntry &e : lists.national.entries) {
        const QString upperGroup = e.group.toUpper();
        if (exact ? upperGroup == g : upperGroup.contains(g)) {
            model.append(e.name, e.twin);
            ++hits;
        }
    }
    model.endFill();
    return hits;
}

// This compares case-insensitive substrings of the product codes and applies no exclusions. An
// empty tag returns before the model is touched.
int FilterByManufacturer(const FoodNameLists &lists, const QString &tag, SearchListModel &model)
{
    if (tag.isEmpty())
        return -1;
    const QString t = tag.toUpper();
    int hits = 0;
    model.beginFill();
    for (const FoodListEntry &e : lists.manufacturers.entries) {
        if (e.code.toUpper().contains(t)) {
            model.append(e.name, e.twin);
            ++hits;
        }
    }
    model.endFill();
    return hits;
}

namespace {
struct Manufacturer {
    const char16_t *name;
    const char16_t *tag;
};
// The names and tags are parallel, so item i of ManufacturerNames belongs with item i of
// ManufacturerTags. The two empty tags make FilterByManufacturer return -1.
constexpr Manufacturer kManufacturers[] = {
    {u"Fabrikanter", u"Fabrikanter"},
    {u"Abbot", u"Abbo"},
    {u"ACO", u"ACO"},
    {u"Carlshamn", u"Carl"},
    {u"Coop", u"Coop"},
    {u"EkoGo", u"EKOG"},
    {u"Findus", u"Find"},
    {u"Fresenius", u"Fres"},
    {u"Fria bröd, glutenfritt", u"Fria"},
    {u"GoGreen", u"Gog"},
    {u"ICA", u"ica"},
    {u"M Johnsson", u"Mj"},
    {u"Nestlé", u"Nest"},
    {u"Novartis", u"NMN"},
    {u"Nutricia", u"Nutr"},
    {u"Nyform", u"nyf"},
    {u"Oatly", u"Oatl"},
    {u"Semper", u"Semp"},
    {u"Skånemejerier", u"Skån"},
    {u"Unilever", u"Unbe"},
    {u"Vitaflo", u"vflo"},
    {u"", u""},
    {u"", u""},
};
} // namespace

QStringList ManufacturerNames()
{
    QStringList names;
    for (const Manufacturer &m : kManufacturers)
        names << QString::fromUtf16(m.name);
    return names;
}

QStringList ManufacturerTags()
{
    QStringList tags;
    for (const Manufacturer &m : kManufacturers)
        tags << QString::fromUtf16(m.tag);
    return tags;
}

void TickCountryBox(const QString &countryCode, SearchOptions &options)
{
    // A box is only ever ticked, never cleared, and only an exact, case-sensitive letter matches.
    if (countryCode == u"N")
        options.norwegian = true;
    else if (countryCode == u"D")
        options.danish = true;
    else if (countryCode == u"S" || countryCode == u"X" || countryCode == u"E")
        options.swedish = true;
}
