#pragma once

#include "food/DeliveredTables.h"

#include <QString>
#include <QStringList>

// What the loading window and the about text say about the program and its data.
namespace ProgramInfo {

inline QString productName()
{
    return QStringLiteral("Velmora");
}

inline QString version()
{
    return QStringLiteral(VELMORA_VERSION);
}

// The editions of the Swedish, Norwegian and Danish national food tables the registers hold,
// with the attribution each publisher asks for.
inline QStringList foodTableEditions()
{
    return DeliveredTableLines();
}

} // namespace ProgramInfo
