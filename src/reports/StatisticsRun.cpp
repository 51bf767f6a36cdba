#include "reports/StatisticsRun.h"

#include <QDir>

QString StatisticsFolderText(const QString &folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absolutePath()));
}

StatisticsRun::StatisticsRun(Setup s)
    : setup(std::move(s))
    , reader({setup.texts, setup.settings, setup.norm, NutrientSelection::of(setup.options.nutrients),
              setup.alcoholFactor, setup.foods})
    , sources(setup.options.sourceNutrient)
    , writer(QDir(setup.folder).filePath(Statistics::fileName()))
{
}

StatisticsRun::~StatisticsRun() = default;

QString StatisticsRun::outputPath() const
{
    return QDir(setup.folder).filePath(Statistics::fileName());
}

Status StatisticsRun::start()
{
    if (Status s = writer.open(); !s)
        return s;
    started = true;
    const Statistics::Options &o = setup.options;
    if (o.kind != Statistics::Kind::Sources) {
        write(Statistics::TitleLine(o, setup.catalogue));
    } else if (o.perFile && o.sourceNutrient > 0) {
        write(QStringLiteral(";;") + setup.dateText + QStringLiteral(" Mapp ") +
              StatisticsFolderText(setup.folder));
        write(QStringLiteral("fil;") + setup.catalogue.DisplayName[o.sourceNutrient] +
              QStringLiteral(";gram;Kod;Livsmedel"));
    }
    return Status::success();
}

StatisticsRun::Step StatisticsRun::next()
{
    if (index >= setup.files.size())
        return Step::Finished;
    current = setup.files[index++];
    const QString path = QDir(setup.folder).filePath(current);
    const Status s = reader.read(path);
    if (!s) {
        fault = s.message;
        return Step::Unreadable;
    }
    fault.clear();
    include();
    return Step::Included;
}

void StatisticsRun::includeAnyway()
{
    include();
}

void StatisticsRun::include()
{
    reader.recalculate();
    const Statistics::Options &o = setup.options;
    const Statistics::FileResults file{current, reader.computation(), reader.results()};
    const Statistics::LineSink out = [this](const QString &line) { write(line); };
    switch (o.kind) {
    case Statistics::Kind::Detail:
        Statistics::DetailLines(file, o, setup.catalogue, out);
        break;
    case Statistics::Kind::DaySums:
        Statistics::DaySumLines(file, o, setup.catalogue, out);
        break;
    case Statistics::Kind::DailyAverages:
        Statistics::DailyAverageLine(file, o, setup.catalogue, out);
        break;
    case Statistics::Kind::Sources:
        if (o.perFile) {
            sources.clear();
            sources.addComputation(reader.computation(), reader.results());
            if (o.sourceNutrient == 0)
                write(QStringLiteral("filnr;gram;gram;Kod;Livsmedel"));
            else if (index > 1)
                write(QStringLiteral(" ; ; ;"));
            const int decimals = o.sourceNutrient == 0 ? 0 : setup.catalogue.Decimals[o.sourceNutrient];
            for (const QString &line : sources.resultLines(decimals))
                write(current + u';' + line);
        } else {
            sources.addComputation(reader.computation(), reader.results());
        }
        break;
    }
}

Status StatisticsRun::finish()
{
    const Statistics::Options &o = setup.options;
    if (o.kind == Statistics::Kind::Sources && !o.perFile) {
        if (o.sourceNutrient > 0) {
            write(QStringLiteral(";;") + setup.dateText + QStringLiteral(" Mapp ") +
                  StatisticsFolderText(setup.folder) + QStringLiteral(" Summa ") + QString::number(total()) +
                  QStringLiteral(" registreringar"));
            write(setup.catalogue.DisplayName[o.sourceNutrient] + QStringLiteral(";gram;Kod;Livsmedel"));
        } else {
            write(QStringLiteral("gram;gram;Kod;Livsmedel")); // a title over each of the four columns
        }
        const int decimals = o.sourceNutrient == 0 ? 0 : setup.catalogue.Decimals[o.sourceNutrient];
        for (const QString &line : sources.resultLines(decimals))
            write(line);
    }
    started = false;
    return writer.commit();
}

void StatisticsRun::cancel()
{
    started = false;
    writer.cancel();
}
