#pragma once

#include "base/Places.h"

#include <QStringList>
#include <QTextStream>
#include <memory>

class TextTable;

enum class Language;

// The tool's language: Swedish on a Swedish desktop, English on any other. The core's messages
// (a file that cannot be read or written) follow it too.
Language ToolLanguage();

// The tool's texts in ToolLanguage().
std::unique_ptr<TextTable> ToolTexts();
QString ToolText(QStringView id);
// The tool's usage: how to call it and its commands.
QString UsageText();
// One command's usage ("Användning: velmora-cli sums FIL.diet" and what it does).
QString CommandUsage(const QString &command);
// The tool's version line.
QString VersionText();

// Where the tool finds the delivered data and the user's files: as the program does, from the
// folder the tool lies in.
Places ToolPlaces();

// Runs one command of the command-line tool; returns the exit status: 0 done, 1 failed, 2 a
// wrong call (with the command's usage). "--help" and "--version" among a command's arguments
// show its usage or the version instead.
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
