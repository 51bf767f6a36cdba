/*
 * Builds the list of the three national tables shipped with the program, each with its country
 * box, edition, attribution and terms, and turns that list into one display line per table. The
 * list is built anew on every call, so the order written here is the order callers show.
 */
#include "food/DeliveredTables.h"

QList<DeliveredTable> DeliveredNationalTables()
{
    return {
        {QStringLiteral("Svensk mat"),
         QStringLiteral("Livsmedelsverkets livsmedelsdatabas, version 2025-10-29"),
         QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2025-10-29"),
         QStringLiteral("CC BY 4.0. Värdena är oförändrade.")},
        {QStringLiteral("Norsk mat"), QStringLiteral("Matvaretabellen 2024 (Mattilsynet)"),
         QStringLiteral("Matvaretabellen 2024. Mattilsynet. www.matvaretabellen.no"),
         QStringLiteral(
             "Värdena är oförändrade, som Mattilsynet begär. Källa: Matvaretabellen 2024 Mattilsynet, "
             "www.matvaretabellen.no")},
        {QStringLiteral("Dansk mat"), QStringLiteral("Frida 5.4, maj 2025 (DTU Fødevareinstituttet)"),
         QStringLiteral(
             "Fødevaredata (frida.fooddata.dk), version 5.4, maj 2025. Fødevareinstituttet, Danmarks "
             "Tekniske Universitet."),
         QStringLiteral(
             "Får användas med tydlig källhänvisning. Värdena är oförändrade; fettsyrorna C4–C10 är "
             "summan av de fyra publicerade värdena och saknas där något av dem saknas.")},
    };
}

QStringList DeliveredTableLines()
{
    QStringList lines;
    // Each call rebuilds the table list. A line is the country box, a colon and a space, then the
    // attribution text exactly as stored above.
    for (const DeliveredTable &t : DeliveredNationalTables())
        lines.append(t.countryBox + QStringLiteral(": ") + t.attribution);
    return lines;
}
