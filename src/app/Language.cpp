/*
 * Maps language names and country letters to Language values, parses the language file into rows
 * of four texts, and turns those rows into main-window caption texts keyed by control object name.
 * ReadLanguageFile reads the lines and hands them to ParseLanguageFile. MainWindowTexts then looks
 * up each row's id in a fixed table of control names and keeps the text of one language. The name
 * lookup matches exact strings, while the country letter is upper-cased first.
 */
#include "app/Language.h"

#include "base/CoreText.h"
#include "base/TextFile.h"

#include <QFileInfo>
#include <map>

QString LanguageName(Language language)
{
    switch (language) {
    case Language::Swedish:
        return QStringLiteral("svenska");
    case Language::English:
        return QStringLiteral("engelska");
    case Language::Danish:
        return QStringLiteral("danska");
    case Language::Norwegian:
        return QStringLiteral("norska");
    }
    // Reached only for a value outside the four cases, which falls back to Swedish.
    return QStringLiteral("svenska");
}

std::optional<Language> LanguageFromName(const QString &name)
{
    // The match is exact and case-sensitive, so "Svenska" gives no language.
    for (Language l : {Language::Swedish, Language::English, Language::Danish, Language::Norwegian})
        if (LanguageName(l) == name)
            return l;
    return std::nullopt;
}

std::optional<Language> StartLanguageOf(const QString &countryCode)
{
    // Upper-casing lets "s" and "S" both start in Swedish.
    const QString code = countryCode.toUpper();
    if (code == u"S" || code == u"X")
        return Language::Swedish;
    if (code == u"N")
        return Language::Norwegian;
    if (code == u"D")
        return Language::Danish;
    if (code == u"E")
        return Language::English;
    return std::nullopt;
}

Result<QList<LanguageFileRow>> ParseLanguageFile(const QStringList &lines, const QString &fileName)
{
    QList<LanguageFileRow> rows;
    // Starts at index 1, so the heading line is never parsed, even when it is the only line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        // The ";;;" makes every missing field at the end an empty one.
        const QStringList fields = (line + QStringLiteral(";;;")).split(u';');
        bool whole = false;
        // Spaces around the id are allowed, but "12a" or an empty field is not a whole number.
        const int id = fields[0].trimmed().toInt(&whole);
        // The first bad line ends the parse and drops the rows read so far; the message gives the
        // one-based line number i + 1 (4 for the fourth line) and the field as written.
        if (!whole)
            return Result<QList<LanguageFileRow>>::failure(
                CoreText(u"program.LanguageFileNoNumber")
                    .arg(fileName)
                    .arg(i + 1)
                    .arg(fields[0]));
        LanguageFileRow row;
        row.id = id;
        // Fields 2 to 5 are the four languages; field 1, the note, is skipped.
        for (int l = 0; l < 4; ++l)
            row.texts[l] = fields.value(2 + l);
        rows.append(row);
    }
    return Result<QList<LanguageFileRow>>::success(rows);
}

Result<QList<LanguageFileRow>> ReadLanguageFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    auto lines = TextFile::readLines(path);
    if (!lines)
        return Result<QList<LanguageFileRow>>::failure(
            CoreText(u"program.LanguageFileNotRead").arg(name, lines.message));
    return ParseLanguageFile(*lines, name);
}

namespace {

// Which control each text id of sprak.skv captions. Ids 51 to 54 name buttons that ids 5, 6, 8
// and 9 name too (the program once had two rows of them); the later line of the file wins.
const std::map<int, const char *> &mainWindowControls()
{
    // The function-local static is built once, on the first call, and std::map keeps the ids
    // sorted, which MainWindowTextIds depends on; id 27 has no control.
    static const std::map<int, const char *> controls = {
        {1, "SpeedButton1"},
        {2, "SpeedButton2"},
        {3, "SpeedButton3"},
        {4, "SpeedButton4"},
        {5, "SpeedButton5"},
        {6, "SpeedButton6"},
        {7, "SpeedButton7"},
        {8, "SpeedButton8"},
        {9, "SpeedButton9"},
        {10, "Arkiv1"},
        {11, "Redigera1"},
        {12, "Normer1"},
        {13, "Vljnringsmnen1"},
        {14, "Nringstoppen1"},
        {15, "Livsmedelstabell1"},
        {16, "Vljsprk1"},
        {17, "wwwInfo"},
        {18, "Hjlp1"},
        {19, "OmVelmora1"},
        {20, "Nyberkning1"},
        {21, "Hmtaberkning1"},
        {22, "SparaBerkning1"},
        {23, "senaste1"},
        {24, "Mailaberkning1"},
        {25, "Utskrift21"},
        {26, "Utskriftrecept1"},
        {28, "Utskrifttillstatistikfil1"},
        {29, "Extrainfo1"},
        {30, "Recept1"},
        {31, "Lgguppettreceptiartikelregistret1"},
        {32, "Divideranerettrecept1"},
        {33, "Installningar1"},
        {34, "Radera"},
        {35, "Kopieradennamltid1"},
        {36, "Klistrainmltid1"},
        {37, "StandardnormerSNR1"},
        {38, "Aktiviteter1"},
        {39, "Angesjlvnskadenergifrbrukning1"},
        {40, "PersonlignormBMI1"},
        {41, "Perkgkroppsvikt1"},
        {42, "Nationelladatabaser1"},
        {43, "Pralinasfretag1"},
        {44, "Egna1"},
        {45, "Dabaslivsmedelsfretag1"},
        {46, "Receptregister1"},
        {47, "Receptregister2"},
        {48, "Button6"},
        {49, "ButtonBytAlla"},
        {50, "ButtonAngra"},
        {51, "SpeedButton5"},
        {52, "SpeedButton6"},
        {53, "SpeedButton8"},
        {54, "SpeedButton9"},
        {55, "SpeedButton10"},
        {56, "SpeedButton11"},
        {57, "CheckBoxSvensk"},
        {58, "CheckBoxNorsk"},
        {59, "CheckBoxDansk"},
        {60, "CheckboxAlkohol"},
        {61, "ButtonFavoriter"},
        {62, "ButtonSenaste"},
        {63, "ButtonVisaSiffror"},
        {64, "Button8"},
        {65, "ButtonFett"},
        {66, "ButtonNvPerKg"},
        {67, "ButtonEnergiCirkel"},
        {68, "ButtonGram"},
        {69, "ButtonSalt"},
        {70, "ButtonNv100g"},
        {71, "Label2"},
    };
    return controls;
}

} // namespace

QString MainWindowControlOf(int id)
{
    const auto &controls = mainWindowControls();
    const auto it = controls.find(id);
    // An unknown id gives an empty name, which MainWindowTexts treats as a row to skip.
    return it == controls.end() ? QString() : QString::fromLatin1(it->second);
}

QList<int> MainWindowTextIds()
{
    QList<int> ids;
    // Iterating the map gives the ids in ascending order, and a control name that appears twice is
    // counted under both of its ids.
    for (const auto &[id, name] : mainWindowControls())
        ids.append(id);
    return ids;
}

QHash<QString, QString> MainWindowTexts(const QList<LanguageFileRow> &rows, Language language)
{
    QHash<QString, QString> texts;
    for (const LanguageFileRow &row : rows) {
        const QString control = MainWindowControlOf(row.id);
        const QString &text = row.in(language);
        // An empty text leaves the control's current caption, because no key is added for it.
        if (control.isEmpty() || text.isEmpty())
            continue;
        // insert replaces an earlier text for the same key, which is how the later of two ids for
        // one control wins.
        texts.insert(QStringLiteral("TForm1.") + control, text);
    }
    return texts;
}
