#pragma once

#include "base/Result.h"

#include <QString>

// Builds the delivered register database (register.sqlite) from the source files the project
// keeps in data/sources/:
//  - brasol100, the national table: the Swedish Food Agency's table from its CSV file through its
//    column_mapping.csv, and beside it the Norwegian (Matvaretabellen) and Danish (Frida) tables
//    from their files in register order, each food with a code, a name and a group that say which
//    country it comes from (nordic/NOTES.md);
//  - brasol2005, the Swedish table's previous edition;
//  - portions and household units for every food from portions/: a food's own row, else the
//    first rule its group and name match, else its group's row;
//  - fabrikant and dabas with the layout and no rows.
struct RegisterImportSummary {
    struct Table {
        int foods = 0;
        int portionsFromOverrides = 0;   // foods with a portion row of their own
        int portionsFromCorrections = 0; // foods whose portion row we corrected
        int portionsFromRules = 0;       // foods whose name gives their kind's portion
        int portionsFromGroups = 0;      // foods with their group's portion
    };
    Table swedish;   // brasol100, Livsmedelsverket
    Table norwegian; // brasol100, Matvaretabellen
    Table danish;    // brasol100, Frida
    Table previous;  // brasol2005
};

// Writes the database to outputFile through a temporary file, so a failed import leaves the
// previous database in place.
Result<RegisterImportSummary> ImportRegisters(const QString &sourceDir, const QString &outputFile);
