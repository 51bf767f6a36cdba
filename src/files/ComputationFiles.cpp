#include "files/ComputationFiles.h"

#include "base/CoreText.h"
#include "base/FileSet.h"
#include "base/TextFile.h"
#include "files/ComputationFile.h"
#include "food/SearchListModel.h"
#include "food/SwedishOrder.h"
#include "norms/NormCompanions.h"
#include "norms/StandardNorms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace ComputationFiles {

using ComputationFile::CompanionPath;

void RememberEarlier(FileState &files, const QString &fileName)
{
    QStringList &list = files.EarlierComputations;
    list.removeOne(fileName);
    list.prepend(fileName);
    files.EarlierRememberedInRun.removeOne(fileName);
    files.EarlierRememberedInRun.prepend(fileName);
}

SaveOutcome Save(const Document &doc, const QString &chosenName, const QString &dateText)
{
    const QString f = CompanionPath(chosenName, QStringLiteral(".diet"));
    SaveOutcome out = WriteFiles(doc, f, dateText);
    if (out.saved) {
        // Only a file that was written is offered among the earlier Computations.
        RememberEarlier(doc.files, f);
        doc.files.ComputationFileName = f;
        doc.files.ComputationChanged = false;
    }
    return out;
}

QString SaveDialogStart(const FileState &files, const QString &startFolder)
{
    // The caption's name carries the file's date after three blanks, unless the file is of the
    // oldest layout, which has none.
    QString file = files.ComputationFileName;
    if (!file.endsWith(QStringLiteral(".diet"), Qt::CaseInsensitive)) {
        if (const qsizetype cut = file.lastIndexOf(QStringLiteral("   ")); cut >= 0)
            file.truncate(cut);
    }
    return file.isEmpty() ? startFolder : file;
}

namespace {

// Every file a save of a Computation can write beside its ".diet" file.
const char *const CompanionExtensions[] = {".txt",  ".dnamn",  ".norm", ".akt",  ".enorm",
                                           ".harris", ".pers", ".kropp", ".ketogen"};

QStringList setFiles(const QString &dietFile)
{
    QStringList files{dietFile};
    for (const char *ext : CompanionExtensions)
        files.append(CompanionPath(dietFile, QString::fromLatin1(ext)));
    return files;
}

// The file that, while it exists, says that a save of `dietFile` was cut short after all its
// new files were written.
QString journalOf(const QString &dietFile)
{
    return CompanionPath(dietFile, QStringLiteral(".sparas"));
}

bool namesAreDefault(const Computation &c)
{
    for (int d = 0; d < ComputationSize::Days; ++d)
        if (c.DayNames[d] != DefaultDayName(d))
            return false;
    return true;
}

// A message about a staged file names the file the user saves.
QString aboutTarget(QString message, const QString &staged, const QString &target)
{
    return message.replace(staged, target);
}

} // namespace

Status FinishInterruptedSave(const QString &dietFile, const QStringList &extraTargets)
{
    return FileSet::finishInterrupted(journalOf(dietFile), setFiles(dietFile) + extraTargets);
}

SaveOutcome WriteFiles(const Document &doc, const QString &dietFile, const QString &dateText,
                       bool allDayNames, const QList<ExtraFile> &extra)
{
    SaveOutcome out;
    const QString &f = dietFile;
    out.fileName = f;
    const Computation &c = doc.computation;

    // A save cut short before is finished first, so that this one starts from a whole set.
    QStringList extraTargets;
    for (const ExtraFile &file : extra)
        extraTargets.append(file.target);
    if (Status s = FinishInterruptedSave(f, extraTargets); !s) {
        out.messages.append(ComputationFile::saveFailed() + u'\n' + s.message);
        return out;
    }
    // The new files are written beside the old ones and replace them together at the end: a save
    // that fails or is killed part-way leaves the previous save whole, never its rows with another
    // norm or day names.
    FileSet set(journalOf(f));
    QStringList faults;
    const auto write = [&](const QString &target, const std::function<Status(const QString &)> &writer) {
        const QString staged = set.stage(target);
        if (Status s = writer(staged); !s) {
            faults.append(aboutTarget(s.message, staged, target));
            return false;
        }
        return true;
    };

    const QString notes = CompanionPath(f, QStringLiteral(".txt"));
    if (c.InfoText.isEmpty())
        set.remove(notes); // notes emptied on purpose must not come back at the next open
    else
        write(notes, [&](const QString &path) { return TextFile::writeLines(path, c.InfoText.split(u'\n')); });

    write(f, [&](const QString &path) {
        return ComputationFile::Write(path, c, doc.settings.WholeDayMode, doc.diabetes, dateText);
    });

    // Day names are written whenever they are not the default ones, also when they came from the
    // file that was opened: a Computation saved under a new name keeps them.
    const QString dayNames = CompanionPath(f, QStringLiteral(".dnamn"));
    if (doc.files.DayNamesSet || allDayNames || !namesAreDefault(c)) {
        QStringList names;
        for (const QString &name : c.DayNames)
            names.append(QString(name).replace(u'\n', u' ').replace(u'\r', u' ')); // one line each
        write(dayNames, [&](const QString &path) { return TextFile::writeLines(path, names); });
    } else {
        set.remove(dayNames);
    }
    write(CompanionPath(f, QStringLiteral(".norm")),
          [&](const QString &path) { return WriteNormFile(path, doc.norm); });
    // The companion file of a derived norm kind is written by that norm's own module.
    const QString companion = NormCompanionExtension(doc.norm.NormKind);
    if (doc.builders.builders && !companion.isEmpty())
        write(CompanionPath(f, companion), [&](const QString &path) {
            return WriteNormCompanion(path, doc.norm.NormKind, *doc.builders.builders);
        });
    // Last, so that they can describe the files written before them.
    if (faults.isEmpty())
        for (const ExtraFile &file : extra)
            write(file.target, [&](const QString &path) { return file.write(path, FileSet::stagedName(f)); });

    if (!faults.isEmpty()) {
        set.cancel();
        // One message: what failed, then each file that could not be written and why.
        QStringList lines{ComputationFile::saveFailed()};
        const QString prefix = ComputationFile::saveFailed() + u'\n';
        for (const QString &fault : faults)
            lines.append(fault.startsWith(prefix) ? fault.mid(prefix.size()) : fault);
        out.messages.append(lines.join(u'\n'));
        return out;
    }
    if (Status s = set.commit(); !s) {
        out.messages.append(ComputationFile::saveFailed() + u'\n' + s.message);
        return out;
    }
    out.saved = true;
    return out;
}

OpenOutcome Open(const Document &doc, const QString &fileName)
{
    RememberEarlier(doc.files, fileName);
    return Read(doc, fileName);
}

OpenOutcome Read(const Document &doc, const QString &fileName)
{
    OpenOutcome out;
    Computation &c = doc.computation;
    // A file's diabetes entries are its own: where it has no ratio or factor (an older layout, a
    // file cut short), none from the Computation before may stand in for them and suggest doses.
    doc.diabetes.clear();

    // A save of this file that was cut short after its new files were whole is finished, so that
    // the files read belong to one save.
    if (QFileInfo::exists(journalOf(fileName)))
        if (Status s = FinishInterruptedSave(fileName); !s)
            out.messages.append(s.message);

    if (auto notes = TextFile::readLines(CompanionPath(fileName, QStringLiteral(".txt"))))
        c.InfoText = notes->join(u'\n');
    // 21 names of at most 100 characters.
    const TextFile::Limits dayNameLimits{64 * 1024, 1000, 0};
    if (auto names = TextFile::readLines(CompanionPath(fileName, QStringLiteral(".dnamn")), dayNameLimits))
        for (int d = 0; d < ComputationSize::Days && d < names->size(); ++d)
            c.DayNames[d] = names->at(d).left(100);
    QString normFault;
    // The per-kg file is read from inside the norm file's reading, before its values.
    const auto readPerKgFile = [&] {
        out.messages.append(ReadPerKgCompanion(CompanionPath(fileName, QStringLiteral(".kropp")), doc.builders,
                                               doc.norm.NormCaption));
    };
    // A norm file that is refused takes its companion with it: the companion of the norm kept is
    // not the one saved with this file.
    if (ReadNormFile(CompanionPath(fileName, QStringLiteral(".norm")), doc.norm, readPerKgFile, &normFault) &&
        normFault.isEmpty()) {
        const QString companion = NormCompanionExtension(doc.norm.NormKind);
        if (!companion.isEmpty())
            out.messages.append(ReadNormCompanion(CompanionPath(fileName, companion), doc.norm.NormKind,
                                                  doc.builders, doc.norm, doc.settings));
        RefreshIdealEnergyFromNorm(doc.norm, doc.settings);
    }
    if (!normFault.isEmpty())
        out.messages.append(normFault);

    // A file that fails part-way (a line far too long, too many lines) still gives the rows
    // before the fault, as a damaged file does. Not so in the oldest layout, 11,340 short lines:
    // a file beyond the limits is none, and its lines read as rows would only list missing foods.
    QStringList lines;
    const Status read = ComputationFile::ReadLines(fileName, lines);
    bool numeric = false;
    const bool old = ComputationFile::IsOldLayout(lines, numeric);
    if (!read && (!numeric || old)) {
        out.messages.append(read.message);
        return out;
    }
    if (!numeric) {
        out.messages.append(ComputationFile::openFailed() + u'\n' +
                            CoreText(u"program.ComputationFirstLineNoNumber"));
        return out;
    }
    if (!doc.foods) {
        out.messages.append(ComputationFile::openFailed() + u'\n' +
                            CoreText(u"program.ComputationRegistersClosed"));
        return out;
    }
    ComputationFile::Target target{c, doc.settings, doc.diabetes, *doc.foods};
    Status s;
    if (old) {
        out.oldLayout = true;
        s = ComputationFile::ReadOldLayout(lines, target, out.missingFoods);
    } else {
        s = ComputationFile::ReadComputationBody(lines, target, out.dateText);
    }
    if (!read)
        s = read; // the fault itself, not the early end it left behind
    if (!s)
        out.messages.append(s.message);
    out.opened = s.ok;
    return out;
}

void AddToMealTypeList(RecentFoodLists &recent, int meal, const QString &name, const QString &twin)
{
    // No trimming here: after an open the list shows every food of its meals.
    recent.forMeal(meal).addSorted(name, twin);
}

void RebuildMealTypeLists(const Computation &c, RecentFoodLists &recent)
{
    // The lists get every food of the Computation, up to 37,611 different ones: adding them one
    // by one in name order (a search and an insert each) is quadratic, so each list is gathered
    // once and sorted once. The Swedish order is total (equal keys fall back to the exact text)
    // and the first row of a name gives its twin, so the lists are those that AddToMealTypeList
    // row by row would give.
    struct Entry {
        QString key;
        QString name;
        QString twin;
    };
    struct Gathered {
        FoodPairList *list;
        QSet<QString> names;
        std::vector<Entry> entries;
    };
    std::array<Gathered, 4> gathered{{{&recent.breakfast, {}, {}},
                                      {&recent.lunch, {}, {}},
                                      {&recent.dinner, {}, {}},
                                      {&recent.snacks, {}, {}}}};
    std::array<Gathered *, ComputationSize::Meals> ofMeal{};
    for (int m = 0; m < ComputationSize::Meals; ++m)
        ofMeal[m] = &*std::find_if(gathered.begin(), gathered.end(),
                                   [&](const Gathered &x) { return x.list == &recent.forMeal(m); });
    // Day by day as before, so that the first row of a name is the same one.
    for (int d = 0; d < ComputationSize::Days; ++d)
        for (int m = 0; m < ComputationSize::Meals; ++m) {
            Gathered &g = *ofMeal[m];
            for (int r = 1; r <= ComputationSize::RowsPerMeal; ++r) {
                const MealRow &row = c.Rows[d][m][r];
                // A free-text row ("Kl 8: frukost") has no food to choose again.
                if (row.isEmpty() || row.isFreeText())
                    continue;
                QString name = row.name.toString();
                if (g.names.contains(name))
                    continue;
                g.names.insert(name);
                QString twin =
                    MakeTwinLine(name, row.code.toString(), QString::number(std::llround(double(row.grams))),
                                 row.unitText.toString());
                g.entries.push_back({SwedishSortKey(name), std::move(name), std::move(twin)});
            }
        }
    for (Gathered &g : gathered) {
        // SwedishCompare: the keys in code-unit order, then the exact texts.
        std::sort(g.entries.begin(), g.entries.end(), [](const Entry &a, const Entry &b) {
            const int byKey = QString::compare(a.key, b.key, Qt::CaseSensitive);
            return byKey != 0 ? byKey < 0 : QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
        });
        g.list->clear();
        g.list->shown.reserve(qsizetype(g.entries.size()));
        g.list->twins.reserve(qsizetype(g.entries.size()));
        for (Entry &e : g.entries) {
            g.list->shown.append(std::move(e.name));
            g.list->twins.append(std::move(e.twin));
        }
    }
}

Result<QString> Delete(const QString &fileName)
{
    if (!QFile::remove(fileName))
        return Result<QString>::failure(CoreText(u"program.ComputationNotDeleted").arg(QDir::toNativeSeparators(fileName)));
    for (const char *ext : {".txt", ".norm", ".akt", ".enorm", ".harris"}) {
        const QString companion = CompanionPath(fileName, QString::fromLatin1(ext));
        if (QFileInfo::exists(companion))
            QFile::remove(companion);
    }
    return Result<QString>::success(CompanionPath(fileName, QStringLiteral(".diet")) +
                                    QStringLiteral(" borttagen"));
}

} // namespace ComputationFiles
