#pragma once

#include <QLocale>
#include <QString>

// A number as the analysis views show it: `decimals` decimals with the user's decimal separator,
// right-aligned to `width` characters.
inline QString ShownNumber(double value, int decimals, int width = 0)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("%1").arg(locale.toString(value, 'f', decimals), width);
}
