#pragma once

#include "base/Result.h"
#include "norms/NormBuilderState.h"

#include <QStringList>

// What every companion file of a derived norm shares: a few short text lines beside the
// Computation, written atomically and read with a bound that fits them.

Status WriteCompanionLines(const QString &path, const QStringList &lines);
// Keeps the lines read before a fault (the reader then keeps what it understood).
Status ReadCompanionLines(const QString &path, QStringList &lines);

// The 87 cells of a norm grid's value row as file lines.
void AppendNormCells(QStringList &lines, const NormGridRow &cells);
// The value row from the lines starting at `first`: 87 cells when the file has at least
// `fullLength` lines, else the 66 cells of the older files (nutrients up to selenium). Cells the
// file lacks keep their text.
void ReadNormCells(const QStringList &lines, int first, int fullLength, NormGridRow &cells);
// `count` lines "dummy", which end several of the files.
void AppendDummyLines(QStringList &lines, int count);
