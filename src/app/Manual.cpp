/*
 * Finds the delivered HTML manual on disk and picks the page to show. ManualFolder finds the
 * manual folder from the program's folder. ManualPage joins that folder with a language subfolder
 * from ManualLanguageFolder and the page name, falling back to Swedish. ManualPageForWindow turns
 * a window's object name into a page name, so a caller goes from folder, to page name, to page
 * file.
 */
#include "app/Manual.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

QString ManualLanguageFolder(Language language)
{
    switch (language) {
    case Language::English:
        return QStringLiteral("en");
    case Language::Danish:
        return QStringLiteral("da");
    case Language::Norwegian:
        return QStringLiteral("no");
    case Language::Swedish:
        break;
    }
    // Swedish breaks out of the switch to this return, as does any value the cases do not list, so
    // both end as "sv".
    return QStringLiteral("sv");
}

QString ManualFolder(const QString &programDirectory)
{
    const QDir program(programDirectory);
    // The folder beside the program is tried first. For a program in /opt/v/bin the second try is
    // /opt/v/bin/../share/velmora/manual.
    for (const QString &candidate : {program.filePath(QStringLiteral("manual")),
                                     program.filePath(QStringLiteral("../share/velmora/manual"))}) {
        // cleanPath folds the "..", so the caller gets /opt/v/share/velmora/manual rather than a
        // path through bin.
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    return {};
}

QString ManualPage(const QString &manualFolder, Language language, const QString &name)
{
    // An empty folder means there is no manual; QDir would otherwise take it as the current
    // directory and could find pages there.
    if (manualFolder.isEmpty())
        return {};
    const QDir manual(manualFolder);
    // For Danish and "norms" this tries da/norms.html, then sv/norms.html. For Swedish the same
    // file is simply tried twice.
    for (Language l : {language, Language::Swedish}) {
        const QString page = manual.filePath(ManualLanguageFolder(l) + u'/' + name + QStringLiteral(".html"));
        if (QFileInfo::exists(page))
            return page;
    }
    return {};
}

QString ManualPageForWindow(const QString &windowName)
{
    // Built once, on the first call, by the lambda; later calls only look names up.
    static const QHash<QString, QString> pages = [] {
        QHash<QString, QString> p;
        // Each window name maps to one page; a name given twice would keep the later page, as
        // QHash::insert replaces.
        auto add = [&p](const char *page, std::initializer_list<const char *> windows) {
            for (const char *w : windows)
                p.insert(QString::fromLatin1(w), QString::fromLatin1(page));
        };
        add("main-window", {"TForm1"});
        add("days-and-meals", {"TFormInst", "TFormDagsnamn"});
        add("norms", {"TFormNorm", "TFormAktiv", "TFormAktskapa", "TFormVeckoAktiviteter", "TFormEgenNorm",
                      "TFormHarris", "TFormPerson", "TFormKgKroppsvikt", "TFormKetogen"});
        add("nutrients", {"Tformnvval"});
        add("files", {"TFormInfo"});
        add("recipes", {"TFormKokbok", "TFormRecept", "TFormReceptTab", "TFormReceptTab2", "TFormReceptTabStor"});
        add("registers", {"TFormTab", "TFormFabrikant", "TFormEgna", "TFormDabas", "TFormAndraNv", "TForm2"});
        add("analyses", {"TFormsiffror", "TFormFettStapel", "TFormGramTotal", "TFormLivsmedelsgrupper", "TFormSalt",
                         "TFormToppen", "TFormDagFarger", "TFormNvPerKg", "TFormNvPer100g", "TFormEnergiCirkel",
                         "TFormVisaNv", "TFormTips"});
        add("diabetes", {"TFormDygn", "TFormGlukos", "TFormInsulin", "TFormKolhydratrakning", "TFormKolhkvot"});
        add("printing", {"TFormUtskriftsval2"});
        add("statistics", {"TFormStatistik"});
        add("surveys", {"TFormForskning", "TFormForsk2"});
        add("about", {"TFormOm"});
        return p;
    }();
    // Any name not in the table, the empty name included, gives the contents page.
    return pages.value(windowName, QStringLiteral("index"));
}
