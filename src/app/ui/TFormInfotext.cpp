/*
 * Builds the editor for the user's advice texts: a radio button per text on the left and, on the
 * right, one plain-text memo per text, of which only the chosen one is visible. Button id n and
 * memo index n-1 name the same text throughout. The constructor loads the texts and then shows
 * text 1. Saving splits every memo into lines and writes them all to the user's file. Reverting
 * swaps the shown memo for the delivered text and then saves everything.
 */
#include "app/ui/TFormInfotext.h"

#include "app/ProgramState.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormInfotext::TFormInfotext(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormInfotext"));
    auto *columns = new QHBoxLayout(this);

    // The labels in four columns of eight: one column per level would be too tall, so a row is a
    // nutrient and its four levels.
    RadioGroup1 = named(new QGroupBox(this), "RadioGroup1");
    auto *grid = new QGridLayout(RadioGroup1);
    RadioButtons = new QButtonGroup(this);
    // Ids run from 1 so that checkedId and idClicked give the text number directly; text 6, for
    // example, lands at row (6-1)/4 = 1, column (6-1)%4 = 1.
    for (int n = 1; n <= AdviceTextCount; ++n) {
        auto *button = new QRadioButton(RadioGroup1);
        button->setObjectName(QStringLiteral("RadioText%1").arg(n));
        RadioButtons->addButton(button, n);
        grid->addWidget(button, (n - 1) / 4, (n - 1) % 4);
    }
    columns->addWidget(RadioGroup1);

    auto *right = new QVBoxLayout;
    // The memos share the right column with stretch 1, and only one is visible at a time, so the
    // shown one takes the whole height.
    for (int n = 1; n <= AdviceTextCount; ++n) {
        auto *memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("Memo%1").arg(n));
        memo->setVisible(false);
        right->addWidget(memo, 1);
        Memos[n - 1] = memo;
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonAterstall = named(new QPushButton(this), "ButtonAterstall");
    buttons->addWidget(ButtonAterstall);
    ButtonSpara = named(new QPushButton(this), "ButtonSpara");
    buttons->addWidget(ButtonSpara);
    right->addLayout(buttons);
    columns->addLayout(right, 1);
    resize(900, 420);

    connect(RadioButtons, &QButtonGroup::idClicked, this, &TFormInfotext::ChooseText);
    connect(ButtonSpara, &QPushButton::clicked, this, &TFormInfotext::ButtonSparaClick);
    connect(ButtonAterstall, &QPushButton::clicked, this, &TFormInfotext::RevertShownText);

    // Each button's label comes from the text table key with its number, so the labels are not
    // fixed in code.
    KeepWindowTexts(this, state.texts, [this] {
        for (int n = 1; n <= AdviceTextCount; ++n)
            RadioButtons->button(n)->setText(
                state.texts.text(QStringLiteral("TFormInfotext.Label%1").arg(n)));
    });
    // Checking a button in code does not emit idClicked, so ChooseText(1) is called directly;
    // without it every memo would stay hidden.
    LoadAdviceTexts();
    RadioButtons->button(1)->setChecked(true);
    ChooseText(1);
}

void TFormInfotext::LoadAdviceTexts()
{
    // On a failed read every memo is set to an empty string rather than kept as it was, and the
    // user is told.
    const auto texts = ReadUserAdviceTexts(state.app.places);
    if (!texts)
        Dialogs::information(this, state.texts.text(u"TFormInfotext.CannotRead"));
    for (int n = 1; n <= AdviceTextCount; ++n)
        Memos[n - 1]->setPlainText(texts ? (*texts)[n - 1].join(u'\n') : QString());
}

void TFormInfotext::ChooseText(int number)
{
    // With number 3, memo index 2 is shown and all others are hidden.
    for (int n = 1; n <= AdviceTextCount; ++n)
        Memos[n - 1]->setVisible(n == number);
    // A number with no button leaves every memo hidden and checks nothing.
    if (auto *button = RadioButtons->button(number))
        button->setChecked(true);
}

bool TFormInfotext::ButtonSparaClick()
{
    AdviceTexts texts;
    // QString::split keeps empty parts, so an empty memo is saved as one empty line.
    for (int n = 1; n <= AdviceTextCount; ++n)
        texts[n - 1] = Memos[n - 1]->toPlainText().split(u'\n');
    if (!WriteUserAdviceTexts(state.app.places, texts)) {
        Dialogs::information(this, state.texts.text(u"TFormInfotext.CannotSave"));
        return false;
    }
    return true;
}

bool TFormInfotext::RevertShownText()
{
    // checkedId is -1 when no button is checked, so this test must come before the index below is
    // used.
    const int number = RadioButtons->checkedId();
    const auto delivered = ReadDeliveredAdviceTexts(state.app.places);
    if (number < 1 || !delivered) {
        Dialogs::information(this, state.texts.text(u"TFormInfotext.CannotRead"));
        return false;
    }
    Memos[number - 1]->setPlainText((*delivered)[number - 1].join(u'\n'));
    // The whole set is written, so unsaved edits in the other memos are saved along with the
    // reverted one.
    return ButtonSparaClick();
}
