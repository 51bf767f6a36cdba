#include "norms/InputLimits.h"

#include "base/CoreText.h"

#include <QLocale>

QString OutsideRange(QStringView text, const InputRange &range)
{
    QString plain = text.trimmed().toString();
    plain.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (ok && value >= range.low && value <= range.high)
        return {};
    QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    swedish.setNumberOptions(QLocale::OmitGroupSeparator);
    return CoreText(range.message).arg(swedish.toString(range.low), swedish.toString(range.high));
}
