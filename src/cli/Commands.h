#pragma once

#include <QStringList>
#include <QTextStream>

QString UsageText();

// Runs one command of the command-line tool in the current (program) folder; returns the
// exit status.
int RunCommand(const QString &command, const QStringList &args, QTextStream &out, QTextStream &err);

int CatalogueCommand(const QStringList &args, QTextStream &out, QTextStream &err);

int ImportNormsCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int ImportPerKgNormsCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int ImportActivitiesCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int NormCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int ImportRegistersCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int SearchCommand(const QStringList &args, QTextStream &out, QTextStream &err);

int ReportCommand(const QStringList &args, QTextStream &out, QTextStream &err);

int SumsCommand(const QStringList &args, QTextStream &out, QTextStream &err);

int StatisticsCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int ExportCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int FoodGroupsCommand(const QStringList &args, QTextStream &out, QTextStream &err);
int TopListCommand(const QStringList &args, QTextStream &out, QTextStream &err);
