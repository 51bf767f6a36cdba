/*
 * Builds the value editor: a two-column table with one row per food value. Column 0 holds fixed
 * labels followed by the catalogue's nutrient names, and column 1 holds editable text.
 * OpenValueEditor clears its state, looks the food up with ReadFoodValues, and keeps the result in
 * shown, which records the register it came from. WriteValues passes shown, together with the
 * edited cells and the labels, to WriteFoodValues, then reads the food again so shown matches what
 * is stored. valuesWritten carries the source register so that register's browser can refresh.
 */
#include "registers/ui/TFormAndraNv.h"

#include "app/ProgramState.h"
#include "widgets/Dialogs.h"
#include "widgets/WindowTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts of column 0 for rows 0 to 4; the nutrients take their names from the catalogue.
const char16_t *const LeadingLabels[FoodValueRows::FirstNutrientRow] = {
    u"TFormAndraNv.RowLivsmedel", u"TFormAndraNv.RowEnhet", u"TFormAndraNv.RowGramPerEnhet",
    u"TFormAndraNv.RowGrupp", u"TFormAndraNv.RowAvfall"};

} // namespace

TFormAndraNv::TFormAndraNv(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormAndraNv"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);

    StringGrid1 = new ValueGrid(FoodValueRows::Count, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
    StringGrid1->setColumnWidth(0, 130);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both cells of every row are created here, so writeLabels, cells, labels and the fill loops
    // can call item(r, 0) and item(r, 1) without a null check.
    for (int r = 0; r < FoodValueRows::Count; ++r) {
        auto *label = new QTableWidgetItem;
        label->setFlags(Qt::ItemIsEnabled);
        label->setBackground(palette().button());
        StringGrid1->setItem(r, 0, label);
        StringGrid1->setItem(r, 1, new QTableWidgetItem);
    }
    layout->addWidget(StringGrid1, 1);

    auto *buttons = new QHBoxLayout;
    ButtonVerkstall = new QPushButton(this);
    ButtonVerkstall->setObjectName(QStringLiteral("ButtonVerkstall"));
    ButtonAvbryt = new QPushButton(this);
    ButtonAvbryt->setObjectName(QStringLiteral("ButtonAvbryt"));
    buttons->addWidget(ButtonVerkstall);
    buttons->addWidget(ButtonAvbryt);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(ButtonVerkstall, &QPushButton::clicked, this, &TFormAndraNv::WriteValues);
    // Cancel only hides the window. shown and the cell texts stay until the next OpenValueEditor
    // overwrites them.
    connect(ButtonAvbryt, &QPushButton::clicked, this, &QWidget::hide);

    KeepWindowTexts(this, state.texts, [this] {
        writeLabels();
        // The caption names the food while one is shown.
        if (shown)
            setWindowTitle(shown->name());
    });
    resize(420, 640);
}

void TFormAndraNv::writeLabels()
{
    for (int r = 0; r < FoodValueRows::Count; ++r) {
        // Rows below FirstNutrientRow use LeadingLabels; every other row uses the display name of
        // the catalogue field that fieldOf maps it to.
        const QString label = r < FoodValueRows::FirstNutrientRow
                                  ? state.texts.text(LeadingLabels[r])
                                  : state.catalogue.DisplayName[FoodValueRows::fieldOf(r)];
        StringGrid1->item(r, 0)->setText(label);
    }
}

QStringList TFormAndraNv::cells() const
{
    QStringList texts;
    for (int r = 0; r < FoodValueRows::Count; ++r)
        texts.append(StringGrid1->item(r, 1)->text());
    return texts;
}

// The labels are passed together with the cells to WriteFoodValues, as they are displayed at that
// moment.
QStringList TFormAndraNv::labels() const
{
    QStringList texts;
    for (int r = 0; r < FoodValueRows::Count; ++r)
        texts.append(StringGrid1->item(r, 0)->text());
    return texts;
}

bool TFormAndraNv::OpenValueEditor(const QString &code)
{
    // State is cleared before the lookup. On any failure, code() still returns the code asked for,
    // registerName() is empty, and a later "Verkställ" refuses to write.
    editedCode = code;
    editedRegister.clear();
    shown.reset();
    writeLabels();
    if (!state.registers) {
        Dialogs::information(this, state.texts.text(u"program.RegistersNotOpen"));
        return false;
    }
    const auto found = ReadFoodValues(*state.registers, code, state.catalogue);
    if (!found) {
        Dialogs::information(this, found.message);
        return false;
    }
    if (!found->has_value()) {
        Dialogs::information(this, state.texts.text(u"TFormAndraNv.NotFound").arg(code));
        return false;
    }
    shown = **found;
    editedRegister = RegisterShortName(shown->source);
    // Any open edit is committed before the cells are overwritten with the new food.
    StringGrid1->commitOpenEditor();
    // value yields an empty string past the end of shown->cells.
    for (int r = 0; r < FoodValueRows::Count; ++r)
        StringGrid1->item(r, 1)->setText(shown->cells.value(r));
    setWindowTitle(shown->name());
    show();
    raise();
    activateWindow();
    return true;
}

void TFormAndraNv::WriteValues()
{
    StringGrid1->commitOpenEditor();
    // Refuses to write when the last open did not find a food or the registers are not open.
    if (!shown || !state.registers) {
        Dialogs::information(this, state.texts.text(u"TFormAndraNv.NotFound").arg(editedCode));
        return;
    }
    if (Status s = WriteFoodValues(*state.registers, *shown, cells(), labels()); !s) {
        Dialogs::information(this, s.message);
        return;
    }
    // The list shows what is stored now, and the next "Verkställ" compares with it.
    const FoodRegister source = shown->source;
    // The reread is accepted only when the food is still found in the same register; otherwise the
    // table keeps the typed values and shown keeps the old ones.
    if (const auto stored = ReadFoodValues(*state.registers, editedCode, state.catalogue);
        stored && stored->has_value() && (*stored)->source == source) {
        shown = **stored;
        for (int r = 0; r < FoodValueRows::Count; ++r)
            StringGrid1->item(r, 1)->setText(shown->cells.value(r));
    }
    Dialogs::information(this, state.texts.text(u"TFormAndraNv.Done"));
    // Emitted after a successful write, whether or not the reread succeeded.
    emit valuesWritten(source, editedCode);
}
