/*
 * Builds the splash-style loading window, stacked top to bottom: the product name in a larger bold
 * font, a version line, the food table editions one per line, and a label named LabelLaddar.
 * Window texts are applied last, over the whole window.
 */
#include "app/ui/TFormLadda.h"

#include "app/ProgramInfo.h"
#include "widgets/WindowTexts.h"

#include <QLabel>
#include <QVBoxLayout>

TFormLadda::TFormLadda(const TextTable &texts, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen)
{
    setObjectName(QStringLiteral("TFormLadda"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    LabelProdukt = new QLabel(ProgramInfo::productName(), this);
    QFont big = LabelProdukt->font();
    // The point size is doubled, so 9 points becomes 18.
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    LabelProdukt->setFont(big);
    // The version fills the table text's placeholder.
    LabelVersion = new QLabel(texts.text(u"TFormLadda.VersionLine").arg(ProgramInfo::version()), this);
    LabelTabeller = new QLabel(ProgramInfo::foodTableEditions().join(u'\n'), this);
    layout->addWidget(LabelProdukt);
    layout->addWidget(LabelVersion);
    layout->addSpacing(12);
    layout->addWidget(LabelTabeller);
    layout->addSpacing(12);
    // This label gets no text here, only its object name.
    auto *loading = new QLabel(this);
    loading->setObjectName(QStringLiteral("LabelLaddar"));
    layout->addWidget(loading);
    ApplyWindowTexts(this, texts);
}
