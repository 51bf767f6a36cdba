/*
 * Builds the about window's two texts from the text table: the program text with its version, and
 * the data text with each national table's attribution and the product counts of two registers.
 * The counts come first from ReadRegisterSizes, which asks the open database. They are then passed
 * to AboutDataText, which prints a set text in place of any count it lacks.
 */
#include "app/AboutText.h"

#include "base/Sql.h"
#include "food/DeliveredTables.h"
#include "food/FoodRegisters.h"

#include <QStringList>

namespace {

std::optional<qint64> rowCount(FoodRegisters &registers, FoodRegister reg)
{
    // Counts every row of the register's table; the table name is quoted before it goes into the
    // statement.
    const auto count = Sql::scalar(
        registers.database().connection(),
        QStringLiteral("SELECT COUNT(*) FROM %1").arg(Sql::quoted(FoodRegisters::tableName(reg))));
    // A failed query gives no count, which is later shown with the not-open text, just as for
    // closed registers.
    if (!count)
        return std::nullopt;
    return count->toLongLong();
}

} // namespace

RegisterSizes ReadRegisterSizes(FoodRegisters *registers)
{
    RegisterSizes sizes;
    // Null or closed registers leave both counts empty; when the registers are open, each count
    // can still fail on its own.
    if (!registers || !registers->isOpen())
        return sizes;
    sizes.dabas = rowCount(*registers, FoodRegister::Dabas);
    sizes.manufacturers = rowCount(*registers, FoodRegister::Fabrikant);
    return sizes;
}

QString AboutDataText(const TextTable &texts, const RegisterSizes &sizes)
{
    // DeliveredNationalTables() lists Sweden, Norway, Denmark; the window names the countries
    // in alphabetical order.
    const QList<DeliveredTable> tables = DeliveredNationalTables();
    // value() gives a default table when the list is shorter, so a missing country shows an empty
    // attribution instead of failing.
    const DeliveredTable &swedish = tables.value(0);
    const DeliveredTable &norwegian = tables.value(1);
    const DeliveredTable &danish = tables.value(2);

    // Each table by the citation its publisher asks for, which names the edition: the short
    // edition name next to it said the same again.
    QStringList lines;
    lines << texts.text(u"TFormOm.FoodTablesHeading") << QString();
    lines << texts.text(u"TFormOm.Denmark") << danish.attribution << texts.text(u"TFormOm.DanishTerms")
          << QString();
    lines << texts.text(u"TFormOm.Norway") << norwegian.attribution << texts.text(u"TFormOm.NorwegianTerms")
          << QString();
    lines << texts.text(u"TFormOm.Sweden") << swedish.attribution << texts.text(u"TFormOm.SwedishTerms")
          << texts.text(u"TFormOm.SwedishPrevious") << QString();

    const QString none = texts.text(u"TFormOm.RegisterNotOpen");
    // The %1 of each register line takes the count, e.g. 1500, or the not-open text.
    lines << texts.text(u"TFormOm.Dabas").arg(sizes.dabas ? QString::number(*sizes.dabas) : none);
    lines << texts.text(u"TFormOm.Manufacturers")
                 .arg(sizes.manufacturers ? QString::number(*sizes.manufacturers) : none)
          << QString();
    lines << texts.text(u"TFormOm.NormsHeading") << texts.text(u"TFormOm.NormSource") << QString();
    lines << texts.text(u"TFormOm.ActivitiesHeading") << texts.text(u"TFormOm.ActivitySource");
    // The empty strings become the blank lines between sections.
    return lines.join(u'\n');
}

QString AboutProgramText(const TextTable &texts)
{
    QStringList lines;
    lines << QStringLiteral("Velmora") << texts.text(u"TFormOm.Version").arg(QStringLiteral(VELMORA_VERSION))
          << QString() << texts.text(u"TFormOm.Purpose") << QString() << texts.text(u"TFormOm.Contact");
    return lines.join(u'\n');
}
