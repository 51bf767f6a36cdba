#pragma once

#include "base/Result.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// The user interface languages, numbered as the program numbers them (LanguageNumber).
enum class Language { Swedish = 1, English = 2, Danish = 3, Norwegian = 4 };

// Every user-visible text of the program: the windows' captions and controls, and the
// program-wide texts (meal names, chart labels, questions and messages). The delivered table is
// built into the program from data/texts/*.csv: one row per text, "id;sv;en;da;no".
//
// Ids: "<Window>.caption" is a window's title, "<Window>.<control>" the text of the control of
// that object name (set by ApplyWindowTexts), any other "<Window>.<name>" a text the window's
// own code reads (grid headings, list items, messages), and "program.<name>" a program-wide text.
//
// Every text starts Swedish. Applying a language gives each id its text in that language where
// the table has one; where it has none the id keeps the text it had, so a language that covers
// only some windows leaves the others as they were.
class TextTable : public QObject {
    Q_OBJECT
public:
    // The delivered table, all texts Swedish.
    TextTable();
    // A table from the given rows (tests).
    explicit TextTable(const QList<QStringList> &rows);
    // A table with the texts `other` has now. Applying a language to either later leaves the other
    // as it was, so work on other threads can read its own copy while the user switches language.
    static std::unique_ptr<TextTable> copyOf(const TextTable &other);

    // The current text of `id`. An id the table lacks gives "[id]", so that a missing text is
    // seen on the screen instead of an empty control.
    QString text(QStringView id) const;
    bool contains(QStringView id) const;
    // The ids that start with `prefix`, in table order.
    QStringList idsStartingWith(QStringView prefix) const;
    // Every id, in table order.
    const QStringList &ids() const { return order; }

    // Gives every id its text in `language` where the table has one, then the texts of
    // `overrides` (id -> text, for texts delivered outside the table; ids the table lacks are
    // ignored), then says so (changed).
    void apply(Language language, const QHash<QString, QString> &overrides = {});
    // The text `id` would have after apply(language) without overrides: the language's text,
    // or the current one where the language has none.
    QString textAfterApplying(QStringView id, Language language) const;
    Language language() const { return current; }

    // The delivered rows: every data/texts/*.csv built into the program, in file-name order. A
    // fault (a row without an id or without a Swedish text, an id given twice) names its file
    // and row.
    static Result<QList<QStringList>> deliveredRows();
    // The rows of one table file (UTF-8 CSV with a heading line); `name` is used in messages.
    static Result<QList<QStringList>> parseRows(const QByteArray &utf8, const QString &name);

signals:
    // The texts changed (a language was applied): windows set their texts again.
    void changed();

private:
    struct Entry {
        std::array<QString, 4> byLanguage; // Swedish, English, Danish, Norwegian
        QString current;
    };
    void load(const QList<QStringList> &rows);

    QHash<QString, Entry> entries;
    QStringList order;
    Language current = Language::Swedish;
};
