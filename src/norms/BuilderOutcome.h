#pragma once

#include <QString>

// What a norm builder's step tells its window (or the command line).
struct BuilderOutcome {
    // False when the step refused its input; `message` then says why ("Skriv ålder som ett
    // heltal.") and nothing was changed.
    bool ok = true;
    QString message;
    // Remarks on a step that went ahead: an age outside the norms' bands and the row used
    // instead, a row missing from the table, a warning about the age.
    QString note;

    static BuilderOutcome refused(const QString &why) { return {false, why, {}}; }
    void addNote(const QString &text)
    {
        if (text.isEmpty())
            return;
        note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + text;
    }
};
