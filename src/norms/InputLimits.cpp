#include "norms/InputLimits.h"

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
    QString message =
        QStringLiteral("%1 ska vara ett tal mellan %2 och %3")
            .arg(QString::fromUtf8(range.what), swedish.toString(range.low), swedish.toString(range.high));
    if (*range.unit)
        message += u' ' + QString::fromUtf8(range.unit);
    return message + u'.';
}
