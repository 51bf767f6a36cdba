/*
 * Builds a window that lists one register's foods ordered by one nutrient. Choosing a nutrient in
 * ListBox1, or a register in RadioGroup1 once a nutrient is chosen, reads the foods through
 * TopList and fills ListBoxSynlig. The same lines are kept in `lines` for the printout. The
 * caption and window title follow the checked register, and the main window's country check boxes,
 * found by object name on the parent, decide which national foods are listed. Button1 writes the
 * kept lines, with a row count the user gives, to a text file in DesktopFolder.
 */
#include "analyses/ui/TFormToppen.h"

#include "analyses/TopList.h"
#include "app/ProgramState.h"
#include "base/TextFile.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

TFormToppen::TFormToppen(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , DesktopFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
    , state(programState)
{
    setObjectName(QStringLiteral("TFormToppen"));
    auto *layout = new QGridLayout(this);

    ListBox1 = named(new QListWidget(this), "ListBox1");
    layout->addWidget(ListBox1, 0, 0, 3, 1);

    auto *registers = named(new QGroupBox(this), "RadioGroup1");
    auto *registersLayout = new QVBoxLayout(registers);
    RadioGroup1 = new QButtonGroup(this);
    // The five buttons get ids 0 to 4, the id that checkedId() returns and that
    // TopList::RegisterOf and the heading text ids take.
    for (int i = 0; i < 5; ++i) {
        auto *b = new QRadioButton(registers);
        b->setObjectName(QStringLiteral("RadioGroup1%1").arg(i));
        RadioGroup1->addButton(b, i);
        registersLayout->addWidget(b);
    }
    // One register is checked from the start, so checkedId() has a button to report when
    // ListBox1Click runs.
    RadioGroup1->button(TopList::NationalPer100g)->setChecked(true);
    layout->addWidget(registers, 0, 1);

    Label2 = named(new QLabel(this), "Label2");
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    layout->addWidget(Label2, 1, 1);

    ListBoxSynlig = named(new QListWidget(this), "ListBoxSynlig");
    // The amounts stand in a fixed width, so that they line up.
    ListBoxSynlig->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListBoxSynlig->setUniformItemSizes(true);
    layout->addWidget(ListBoxSynlig, 2, 1);

    Button1 = named(new QPushButton(this), "Button1");
    layout->addWidget(Button1, 3, 1, Qt::AlignRight);
    // The food list gets three parts of the width to the nutrient list's one, and row 2, which
    // holds it, takes all extra height.
    layout->setColumnStretch(1, 3);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);

    // A choice is a selected nutrient: the list makes its first row current (not selected) when it
    // gets the focus as the window opens, and that must not list energy under a register's caption.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, &TFormToppen::Button1Click);

    KeepWindowTexts(this, state.texts, [this] {
        // Without the blocker, clear() and the refill would fire itemSelectionChanged and call
        // ListBox1Click while the list is being rebuilt.
        const QSignalBlocker block(ListBox1);
        // The row is saved before clear() so that the same nutrient stays chosen under its new
        // name; the food list itself is not read again.
        const int row = chosenRow();
        ListBox1->clear();
        for (int n : TopList::Nutrients())
            ListBox1->addItem(state.catalogue.DisplayName[n]);
        if (row >= 0) {
            ListBox1->setCurrentRow(row);
            // The caption names the register of the list shown, in the new language too.
            Label2->setText(state.texts.text(QStringLiteral("TFormToppen.Heading%1").arg(RadioGroup1->checkedId())));
            setWindowTitle(Label2->text());
        }
    });
    resize(720, 560);
}

int TFormToppen::chosenRow() const
{
    const QList<QListWidgetItem *> chosen = ListBox1->selectedItems();
    // Only the first selected item counts; with none selected the result is -1.
    return chosen.isEmpty() ? -1 : ListBox1->row(chosen.first());
}

void TFormToppen::ListBox1Click()
{
    const int nutrient = TopList::NutrientOfItem(chosenRow());
    // A row that maps to no nutrient (0) changes nothing: the earlier list, lines and
    // chosenNutrient stay as they were.
    if (nutrient == 0)
        return;
    chosenNutrient = nutrient;
    // The list is emptied before the register check, so with the registers closed the window shows
    // the new caption over an empty list, and a later printout has no food lines.
    lines.clear();
    ListBoxSynlig->clear();

    const int choice = RadioGroup1->checkedId();
    Label2->setText(state.texts.text(QStringLiteral("TFormToppen.Heading%1").arg(choice)));
    setWindowTitle(Label2->text());
    if (!state.registers || !state.registers->isOpen())
        return;
    const FoodRegister reg = TopList::RegisterOf(choice);
    const QString table = state.registers->table(reg).tableName();
    auto foods = TopList::ReadFoods(state.registers->database().connection(), table, nutrient);
    // A failed read shows its message and leaves the list empty.
    if (!foods) {
        Dialogs::information(this, foods.message);
        return;
    }
    // The country boxes of the main window's search decide which national foods are listed.
    TopList::Countries countries;
    // Looks up the box by object name among all of the parent's children; without a parent or such
    // a box the fallback holds, which is Swedish on and Norwegian and Danish off.
    auto ticked = [this](const char *name, bool fallback) {
        const auto *box =
            parentWidget() ? parentWidget()->findChild<QCheckBox *>(QString::fromLatin1(name)) : nullptr;
        return box ? box->isChecked() : fallback;
    };
    countries.swedish = ticked("CheckBoxSvensk", true);
    countries.norwegian = ticked("CheckBoxNorsk", false);
    countries.danish = ticked("CheckBoxDansk", false);
    // The per-portion flag follows the checked button, and the next flag follows the register that
    // RegisterOf maps it to.
    lines = TopList::Lines(*foods, choice == TopList::NationalPerPortion, reg == FoodRegister::Brasol100,
                           state.catalogue.UnitName[nutrient], countries);
    ListBoxSynlig->addItems(lines);
}

void TFormToppen::RadioGroup1Click()
{
    // Without a chosen nutrient a register click changes nothing, not even the caption.
    if (chosenRow() >= 0)
        ListBox1Click();
}

void TFormToppen::Button1Click()
{
    QString answer;
    if (!Dialogs::inputText(this, state.texts.text(u"TFormToppen.AskRows"),
                            state.texts.text(u"TFormToppen.AskRowsPrompt"), answer))
        return;
    // An answer that RowCountAnswer turns into no count ends silently, like a cancelled dialog.
    const auto n = TopList::RowCountAnswer(answer);
    if (!n)
        return;
    // With no nutrient chosen yet, the heading stands without a nutrient name.
    const QString heading = state.texts.text(u"TFormToppen.PrintoutHeading") +
                            (chosenNutrient ? state.catalogue.DisplayName[chosenNutrient] : QString());
    // The folder is made first, so a DesktopFolder that does not exist yet still takes the file.
    QDir().mkpath(DesktopFolder);
    const QString path = QDir(DesktopFolder).filePath(TopList::PrintoutFileName());
    // The printout holds the lines of the last list built; it does not read the register again.
    if (Status s = TextFile::writeLines(path, TopList::PrintoutLines(heading, lines, *n)); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    Dialogs::information(this, state.texts.text(u"TFormToppen.PrintoutDone"));
}
