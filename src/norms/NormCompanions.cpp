/*
 * Routes a derived norm's companion file by norm kind. The kind names an extension, and writing
 * and reading dispatch on that extension to the norm's own module. Reading fills the shared
 * NormBuilderState and counts each restored file. For the activity and ketogenic kinds it also
 * rebuilds the norm from the restored inputs and the standard norm rows. Faults come back as
 * messages to show and do not stop the opening.
 */
#include "norms/NormCompanions.h"

#include "norms/ActivityNorm.h"
#include "norms/HarrisNorm.h"
#include "norms/KetogenicNorm.h"
#include "norms/NormBands.h"
#include "norms/NormTable.h"
#include "norms/OwnEnergyNorm.h"
#include "norms/PerKgNorm.h"
#include "norms/PersonalNorm.h"

#include <QDir>
#include <QFileInfo>

// An unknown kind gives an empty text, which WriteNormCompanion and ReadNormCompanion both treat
// as a kind without a companion file.
QString NormCompanionExtension(const QString &normKind)
{
    if (normKind == u"aktivnorm")
        return QStringLiteral(".akt");
    if (normKind == u"egennorm")
        return QStringLiteral(".enorm");
    if (normKind == u"harrisnorm")
        return QStringLiteral(".harris");
    if (normKind == u"personnorm")
        return QStringLiteral(".pers");
    if (normKind == u"kgkroppsviktnorm")
        return QStringLiteral(".kropp");
    if (normKind == u"ketogennorm")
        return QStringLiteral(".ketogen");
    return {};
}

// Dispatching on the extension keeps the mapping from kind to file in NormCompanionExtension
// alone; an empty extension falls through to success with nothing written.
Status WriteNormCompanion(const QString &path, const QString &normKind, const NormBuilderState &builders)
{
    const QString ext = NormCompanionExtension(normKind);
    if (ext == u".akt")
        return WriteActivityFile(path, builders.activity);
    if (ext == u".enorm")
        return WriteOwnEnergyFile(path, builders.own);
    if (ext == u".harris")
        return WriteHarrisFile(path, builders.harris);
    if (ext == u".pers")
        return WritePersonalFile(path, builders.person);
    if (ext == u".kropp")
        return WritePerKgFile(path, builders.perKg);
    if (ext == u".ketogen")
        return WriteKetogenicFile(path, builders.keto);
    return Status::success();
}

// A failure gives an empty list, so a caller that passes no `message` cannot tell an unreadable
// table from an empty one.
QList<StandardNormRow> StandardNormRows(const Places &places, QString *message)
{
    auto rows = NormTable::loadForUser(places);
    if (!rows) {
        if (message)
            *message = rows.message;
        return {};
    }
    return *rows;
}

QStringList ReadPerKgCompanion(const QString &path, const NormBuilderContext &context, const QString &caption)
{
    if (!context.builders || !QFileInfo::exists(path))
        return {};
    // The count rises before the read, so a file that exists but fails to read still tells open
    // windows that inputs were restored.
    ++context.builders->restoredCount;
    const Status read = ReadPerKgFile(path, context.builders->perKg);
    // The row name is taken from the caption whether or not the read succeeded.
    context.builders->perKg.rowName = PerKgNameFromCaption(caption);
    if (!read)
        return {read.message};
    return {};
}

QStringList ReadNormCompanion(const QString &path, const QString &normKind, const NormBuilderContext &context,
                              ActiveNorm &norm, MealSettings &settings)
{
    NormBuilderState *b = context.builders;
    const QString ext = NormCompanionExtension(normKind);
    // The per-kg file is skipped here because ReadPerKgCompanion already read it from inside the
    // norm file's reading.
    if (!b || ext.isEmpty() || ext == u".kropp" || !QFileInfo::exists(path))
        return {};
    QStringList messages;
    auto note = [&](const Status &s) {
        if (!s)
            messages.append(s.message);
    };
    ++b->restoredCount;
    if (ext == u".enorm") {
        note(ReadOwnEnergyFile(path, b->own));
        // The preview's sex text follows the restored inputs, not the sex that was set before the
        // opening.
        b->SexText = SexText(b->own.sex);
    } else if (ext == u".harris") {
        note(ReadHarrisFile(path, b->harris));
    } else if (ext == u".pers") {
        note(ReadPersonalFile(path, b->person));
    } else if (ext == u".akt" || ext == u".ketogen") {
        // These two rebuild their norm from the restored inputs and the standard rows.
        QString fault;
        const QList<StandardNormRow> rows = StandardNormRows(context.places, &fault);
        // An unreadable table does not stop the file from being read; the norm is then rebuilt
        // from an empty row list and the fault is shown.
        if (!fault.isEmpty())
            messages.append(fault);
        if (ext == u".akt") {
            note(ReadActivityFile(path, b->activity));
            ComputeActivityNorm(b->activity, rows, settings, norm);
        } else {
            note(ReadKetogenicFile(path, b->keto));
            // A context without a catalogue gives the computation an empty catalogue.
            const NutrientCatalogue empty;
            const BuilderOutcome computed =
                ComputeKetogenic(b->keto, *b, rows, context.catalogue ? *context.catalogue : empty);
            if (!computed.ok && !computed.message.isEmpty())
                messages.append(computed.message);
            // The file's inputs are what "Verkställ" installs; without the file the norm file's
            // values stay (an empty window would install a norm of zeros).
            InstallKetogenicNorm(b->keto, *b, settings, norm);
        }
    }
    return messages;
}
