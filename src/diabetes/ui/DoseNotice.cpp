/*
 * Makes an empty, word-wrapping, bold dark-red label; the caller supplies its text.
 */
#include "diabetes/ui/DoseNotice.h"

#include <QLabel>

QLabel *DoseNotice(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("LabelForslag"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    return label;
}
