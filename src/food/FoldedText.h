#pragma once

#include <QString>
#include <QStringView>

// The form in which the name search compares names and search text: upper case, with the
// Nordic and accented letters folded to their base letter (Ä, Æ, Å → A; Ö, Ø → O; É, È, Ê → E;
// Ü → U, and any other letter with a canonical accent likewise), so that "mjolk" finds "Mjölk",
// and "smor" both the Swedish "Smör" and the Norwegian and Danish "Smør". Every letter keeps its
// place: the folded text has the length of the upper-cased one.
QString FoldForSearch(const QString &text);

// The edit distance between `word` and the nearest beginning of `name` (insertions, deletions,
// substitutions and swaps of two neighbouring letters), when it is at most `limit`; otherwise
// limit + 1. Both are compared as they are (fold them first). A beginning rather than the whole
// name, so that "kyklng" is near "KYCKLINGFILE" as well as "KYCKLING".
int DistanceToBeginning(QStringView word, QStringView name, int limit);
