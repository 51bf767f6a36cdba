#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a PDF's outline (the bookmarks a reader shows beside the pages).
struct PdfOutlineEntry {
    QString title;
    int page = 0; // 0 based
};

// Adds an outline to a PDF as an incremental update: the outline objects, a new catalogue that
// points at them and opens the document with the outline shown, and a cross-reference section
// for the new objects; the original bytes stay as they are. Meant for the files our own PDF
// writer makes (a classic cross-reference table, one page tree), which has no outline of its own.
Status AddPdfOutline(QByteArray &pdf, const QList<PdfOutlineEntry> &entries);

// The same update on its own, for a PDF that stays where it is (a file read in place): the bytes
// to append to `pdf`.
Result<QByteArray> PdfOutlineUpdate(const QByteArray &pdf, const QList<PdfOutlineEntry> &entries);
