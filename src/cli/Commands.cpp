#include "cli/Commands.h"

QString UsageText()
{
    return QStringLiteral(
        "Användning: velmora-cli KOMMANDO\n"
        "  catalogue   skriver näringsämnena i nvnamn.txt: nummer, kortnamn, visningsnamn, enhet, decimaler\n"
        "  import-registers KÄLLMAPP UTFIL\n"
        "              bygger livsmedelsregistret (register.sqlite) ur källfilerna i KÄLLMAPP "
        "(data/sources)\n"
        "  search TEXT [--dabas]\n"
        "              skriver sökträffarna som livsmedelslistan visar dem: raden, tab, dess tvillingrad;\n"
        "              sist antalet träffar\n"
        "  import-norms NORMER.csv DATABAS   bygger normtabellen normer\n"
        "  import-perkg-norms NORMKROPPSVIKT.csv DATABAS   bygger tabellen normkroppsvikt\n"
        "  import-activities AKTIV.csv aktiv.txt   bygger aktivitetstabellen\n"
        "  norm SLAG FLAGGOR…   beräknar en norm som fönstret gör (slag: activity, own, harris, person,\n"
        "              perkg, keto); skriver normtexten och sedan NUMMER;VÄRDE för näringsämne 15 till 86\n"
        "  sums FIL.diet   dagssummor, medelvärde och antal ätdagar för en sparad beräkning\n"
        "  report FIL.diet [--scope meal|day|all] [--day N] [--meal M] [--detail 0-3] [--no-bars]\n"
        "              [--no-energy] [--pies] [--info] [--compressed] [--heading TEXT]\n"
        "              [--selection FIL.nvval|all] --format txt|pdf|rtf|xlsx|html -o UTFIL\n"
        "              utskriften av beräkningen som fönstret Utskrift gör den\n"
        "  statistics MAPP --type 0|1|2|3 [--nutrient NR] [--meal-sums-only] [--per-file]\n"
        "             [--selection FIL.nvval|all] [--norm FIL.norm]\n"
        "              skriver MAPP/statistik.skv över beräkningarna i MAPP, som \"Skapa statistikfil\"\n"
        "  export MAPP --out MÅLMAPP [--selection FIL.nvval|all]\n"
        "              skriver foods.csv, days.csv, subjects.csv, missing.csv och codebook.csv (UTF-8)\n"
        "              över beräkningarna i MAPP till MÅLMAPP, för R, pandas, SPSS och Stata\n"
        "  foodgroups FIL.diet   gram per livsmedelsgrupp (1-10) för varje ätdag och medelvärdet per dag\n"
        "  toplist NÄRINGSÄMNE [--register national|portion|own|manufacturers|dabas]\n"
        "              Näringstoppens rader för näringsämnet (nummer), högst först\n");
}

int RunCommand(const QString &command, const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (command == u"catalogue")
        return CatalogueCommand(args, out, err);
    if (command == u"import-norms")
        return ImportNormsCommand(args, out, err);
    if (command == u"import-perkg-norms")
        return ImportPerKgNormsCommand(args, out, err);
    if (command == u"import-activities")
        return ImportActivitiesCommand(args, out, err);
    if (command == u"norm")
        return NormCommand(args, out, err);
    if (command == u"import-registers")
        return ImportRegistersCommand(args, out, err);
    if (command == u"search")
        return SearchCommand(args, out, err);

    if (command == u"report")
        return ReportCommand(args, out, err);
    if (command == u"sums")
        return SumsCommand(args, out, err);
    if (command == u"statistics")
        return StatisticsCommand(args, out, err);
    if (command == u"export")
        return ExportCommand(args, out, err);
    if (command == u"foodgroups")
        return FoodGroupsCommand(args, out, err);
    if (command == u"toplist")
        return TopListCommand(args, out, err);
    err << "Okänt kommando: " << command << "\n" << UsageText();
    return 2;
}
