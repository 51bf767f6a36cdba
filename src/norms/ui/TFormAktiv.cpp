/*
 * Builds the activity window and moves data between its widgets and state.normBuilders.activity.
 * Each user action first copies the typed inputs into that shared state with takeInputs. It then
 * calls the free function of the same name, which does the work. ComputeActivityNorm then shows
 * the outcome, redraws the list and asks for a recalculation. The group box filters the chooser
 * through ActivityTable, and shownChoices matches the list box entry for entry. Enter in the
 * activity grid is caught by eventFilter.
 */
#include "norms/ui/TFormAktiv.h"

#include "app/ProgramState.h"
#include "norms/ActivityNorm.h"
#include "norms/NormBands.h"
#include "widgets/Dialogs.h"
#include "widgets/SaveDialog.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"
#include "widgets/WindowTexts.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

namespace {

// Grid columns follow the header's order: activity, rate, minutes, extra energy, factor. Enter
// recomputes only in column 2, and a newly added row gets the cursor there.
constexpr int MinutesColumn = 2;
constexpr int FactorColumn = 4;

} // namespace

TFormAktiv::TFormAktiv(ProgramState &programState, Shell &mainShell, QWidget *parent)
    : NormBuilderWindow(programState, mainShell, QStringLiteral("TFormAktiv"), parent)
{
    auto *layout = new QVBoxLayout(this);
    // Must run before the next line: findChild looks the bar up by the object name "MainMenu1"
    // that buildMenu gives it, and would find nothing earlier.
    buildMenu();
    layout->setMenuBar(findChild<QMenuBar *>(QStringLiteral("MainMenu1")));
    auto *body = new QHBoxLayout;

    auto *left = new QVBoxLayout;
    auto *inputs = new QGridLayout;
    EditAlder = addLabelledEdit(inputs, 0, "LabelAlder", "EditAlder");
    EditVikt = addLabelledEdit(inputs, 1, "LabelVikt", "EditVikt");
    left->addLayout(inputs);
    auto *sex = new QGroupBox(this);
    sex->setObjectName(QStringLiteral("GroupBoxKon"));
    RadioGroupKon = addRadioGroup(sex, {"RadioKvinna", "RadioMan"});
    auto *unit = new QGroupBox(this);
    unit->setObjectName(QStringLiteral("GroupBoxEnhet"));
    RadioGroupEnhet = addRadioGroup(unit, {"RadioKcal", "RadioKJ"});
    left->addWidget(sex);
    left->addWidget(unit);
    ComboBoxGrupp = new QComboBox(this);
    ComboBoxGrupp->setObjectName(QStringLiteral("ComboBoxGrupp"));
    left->addWidget(ComboBoxGrupp);
    ListBoxAktiviteter = new QListWidget(this);
    ListBoxAktiviteter->setObjectName(QStringLiteral("ListBoxAktiviteter"));
    ListBoxAktiviteter->setMinimumWidth(260);
    left->addWidget(ListBoxAktiviteter, 1);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    left->addWidget(ButtonOK);
    body->addLayout(left);

    auto *middle = new QVBoxLayout;
    // Five columns and one heading row above ActivityListRows list rows. showHeadings writes row 0
    // and showActivities writes list row i into grid row i + 1.
    StringGridAkt = new StringGrid(5, ActivityListRows + 1, this);
    StringGridAkt->setObjectName(QStringLiteral("StringGridAkt"));
    // Cells are not edited in place; minutes change through the +/- buttons.
    StringGridAkt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridAkt->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridAkt->setColumnWidth(0, 280);
    StringGridAkt->setColumnHidden(FactorColumn, true);
    // Lets eventFilter see Return/Enter before the grid handles the key.
    StringGridAkt->installEventFilter(this);
    middle->addWidget(StringGridAkt, 1);
    auto *minutes = new QHBoxLayout;
    const std::pair<const char *, int> deltas[] = {{"ButtonPlus5", 5},     {"ButtonPlus15", 15},
                                                   {"ButtonPlus30", 30},   {"ButtonMinus5", -5},
                                                   {"ButtonMinus15", -15}, {"ButtonMinus30", -30}};
    for (const auto &[name, delta] : deltas) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        // A structured binding cannot be captured by a lambda before C++20, so the delta is copied
        // into a plain local first.
        const int d = delta;
        connect(button, &QPushButton::clicked, this, [this, d] { AdjustMinutes(d); });
        minutes->addWidget(button);
    }
    ButtonTabort = new QPushButton(this);
    ButtonTabort->setObjectName(QStringLiteral("ButtonTabort"));
    minutes->addWidget(ButtonTabort);
    middle->addLayout(minutes);
    auto *totals = new QGridLayout;
    EditBMR = addLabelledEdit(totals, 0, "LabelBMR", "EditBMR");
    EditAktivitet = addLabelledEdit(totals, 1, "LabelAktivitet", "EditAktivitet");
    EditMinuter = addLabelledEdit(totals, 2, "LabelMinuter", "EditMinuter");
    for (QLineEdit *e : {EditBMR, EditAktivitet, EditMinuter})
        e->setReadOnly(true);
    EditAktivitet->setStyleSheet(QStringLiteral("background: #8fe08f;"));
    middle->addLayout(totals);
    middle->addWidget(LabelStatus);
    body->addLayout(middle, 2);

    auto *right = new QVBoxLayout;
    buildChart();
    right->addWidget(ChartEnergi, 1);
    MemoHelp = new QPlainTextEdit(this);
    MemoHelp->setObjectName(QStringLiteral("MemoHelp"));
    MemoHelp->setReadOnly(true);
    MemoHelp->setMaximumHeight(90);
    right->addWidget(MemoHelp);
    body->addLayout(right, 1);
    layout->addLayout(body);
    resize(1180, 640);

    // textEdited fires only on user typing, not on setText, so restoreInputs and LoadActivityList
    // can fill these edits without each write recomputing.
    connect(EditAlder, &QLineEdit::textEdited, this, &TFormAktiv::ComputeActivityNorm);
    connect(EditVikt, &QLineEdit::textEdited, this, &TFormAktiv::ComputeActivityNorm);
    connect(RadioGroupKon, &QButtonGroup::idClicked, this, &TFormAktiv::ComputeActivityNorm);
    connect(RadioGroupEnhet, &QButtonGroup::idClicked, this, &TFormAktiv::ComputeActivityNorm);
    connect(ComboBoxGrupp, &QComboBox::activated, this, &TFormAktiv::FilterByGroup);
    connect(ListBoxAktiviteter, &QListWidget::itemDoubleClicked, this, &TFormAktiv::AddActivity);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormAktiv::AddActivity);
    connect(ButtonTabort, &QPushButton::clicked, this, &TFormAktiv::DeleteActivityRow);
    // The view follows every recalculation while it is shown.
    connect(&shell, &Shell::recalculated, this, [this] {
        // A hidden window skips the redraw; restoreInputs and ComputeActivityNorm redraw when it
        // is used again.
        if (isVisible())
            DrawChart();
    });

    // Rerun whenever the window's texts are applied: headings, the "all groups" entry and the
    // chart's labels and title are written from state.texts and not kept in the widgets.
    KeepWindowTexts(this, state.texts, [this] {
        showHeadings();
        // Entry 0 is only renamed when the box has entries.
        if (ComboBoxGrupp->count() > 0)
            ComboBoxGrupp->setItemText(0, state.texts.text(u"TFormAktiv.AllaGrupper"));
        DrawChart();
    });
    // The chooser is filled before the restored inputs are followed.
    fillGroups();
    followRestoredInputs();
}

void TFormAktiv::buildMenu()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = bar->addMenu(QString());
    file->setObjectName(QStringLiteral("MenuArkiv"));
    Sparaaktivitetslista1 = file->addAction(QString());
    Sparaaktivitetslista1->setObjectName(QStringLiteral("Sparaaktivitetslista1"));
    Hmtaaktivitetslista1 = file->addAction(QString());
    Hmtaaktivitetslista1->setObjectName(QStringLiteral("Hmtaaktivitetslista1"));
    Aktivitetstabell1 = bar->addAction(QString());
    Aktivitetstabell1->setObjectName(QStringLiteral("Aktivitetstabell1"));
    connect(Sparaaktivitetslista1, &QAction::triggered, this, &TFormAktiv::SaveActivityList);
    connect(Hmtaaktivitetslista1, &QAction::triggered, this, &TFormAktiv::LoadActivityList);
    connect(Aktivitetstabell1, &QAction::triggered, this, &TFormAktiv::activityTableRequested);
}

void TFormAktiv::fillGroups()
{
    // If the table cannot be read, the user sees the message and the chooser is built from an
    // empty list.
    auto table = ActivityTable::read(ActivityTable::pathIn(state.app.places));
    if (!table) {
        Dialogs::information(this, table.message);
        activities.clear();
    } else {
        activities = *table;
    }
    // The group box is built once; the chooser follows changes to the table at each choice.
    ComboBoxGrupp->clear();
    ComboBoxGrupp->addItems(ActivityTable::groups(activities));
    // Entry 0 is the one that both this method and FilterByGroup treat as all groups; only its
    // text is replaced.
    ComboBoxGrupp->setItemText(0, state.texts.text(u"TFormAktiv.AllaGrupper"));
    ComboBoxGrupp->setCurrentIndex(0);
    shownChoices = ActivityTable::choices(activities, ActivityTable::allGroups());
    ListBoxAktiviteter->clear();
    for (const ActivityChoice &c : shownChoices)
        ListBoxAktiviteter->addItem(c.text);
}

void TFormAktiv::FilterByGroup()
{
    // Rereads the table at each choice so changes saved in the activity table window show up. A
    // failed read keeps the previous list without a message.
    if (auto table = ActivityTable::read(ActivityTable::pathIn(state.app.places)))
        activities = *table;
    const QString group =
        ComboBoxGrupp->currentIndex() == 0 ? ActivityTable::allGroups() : ComboBoxGrupp->currentText();
    // shownChoices and the list box are rebuilt together, so the list row index stays valid as an
    // index into shownChoices for AddActivity.
    shownChoices = ActivityTable::choices(activities, group);
    ListBoxAktiviteter->clear();
    for (const ActivityChoice &c : shownChoices)
        ListBoxAktiviteter->addItem(c.text);
}

void TFormAktiv::takeInputs()
{
    ActivityInputs &in = state.normBuilders.activity;
    in.age = EditAlder->text();
    in.weight = EditVikt->text();
    // The checked button's id is cast straight to Sex; in the unit group id 1 is kJ and id 0 is
    // kcal.
    in.sex = Sex(RadioGroupKon->checkedId());
    in.kiloJoules = RadioGroupEnhet->checkedId() == 1;
}

int TFormAktiv::currentListRow() const
{
    return StringGridAkt->currentRow(); // 0-based list row, -1 when none
}

void TFormAktiv::AddActivity()
{
    const int chosen = ListBoxAktiviteter->currentRow();
    // Returns on no selection (-1) and on a row past shownChoices.
    if (chosen < 0 || chosen >= shownChoices.size())
        return;
    takeInputs();
    const int row = ::AddActivity(state.normBuilders.activity, shownChoices[chosen]);
    ComputeActivityNorm();
    // A negative row from the free function means no row was placed, so the cursor stays where it
    // was.
    if (row >= 0)
        StringGridAkt->setCurrentCell(row, MinutesColumn);
}

void TFormAktiv::AdjustMinutes(int delta)
{
    // When the free function reports no change, there is nothing to recompute.
    if (!::AdjustMinutes(state.normBuilders.activity, currentListRow(), delta))
        return;
    ComputeActivityNorm();
}

void TFormAktiv::DeleteActivityRow()
{
    const int row = currentListRow();
    // -1 means no current row, and nothing is deleted.
    if (row < 0)
        return;
    ::DeleteActivityRow(state.normBuilders.activity, row);
    ComputeActivityNorm();
}

void TFormAktiv::ComputeActivityNorm()
{
    takeInputs();
    const ActivityResult result =
        ::ComputeActivityNorm(state.normBuilders.activity, standardRows(), state.settings, state.norm);
    // On a refusal the list, totals and chart keep their previous contents; only the status shows
    // the reason.
    if (!result.refusal.isEmpty()) {
        showOutcome(BuilderOutcome::refused(result.refusal));
        return;
    }
    BuilderOutcome notes;
    notes.addNote(result.note);
    showOutcome(notes);
    // The main caption follows the norm that the free function just set in state.norm.
    setMainCaption(NormTitle(state.norm.NormCaption));
    showActivities(result);
    requestRecalculation(); // the chart follows the recalculation
    DrawChart();
}

void TFormAktiv::SaveActivityList()
{
    const QString name = Dialogs::saveFileName(
        this, state.texts.text(u"TFormAktiv.SaveTitle"), DialogStartFolder(state),
        state.texts.text(u"TFormAktiv.SaveFilter"),
        [](const QString &typed) {
            const QFileInfo chosen(typed);
            // The typed extension is always replaced with ".akt": "/data/day.v2.txt" has
            // completeBaseName "day.v2" and becomes "/data/day.v2.akt".
            return chosen.path() + u'/' + chosen.completeBaseName() + QStringLiteral(".akt");
        },
        state.texts.text(u"program.ReplaceFile"));
    if (name.isEmpty())
        return;
    // The file is written from state, so the current texts of the edits are copied there first.
    takeInputs();
    if (Status s = WriteActivityFile(name, state.normBuilders.activity); !s)
        Dialogs::information(this, s.message);
}

void TFormAktiv::LoadActivityList()
{
    QString name =
        Dialogs::openFileName(this, state.texts.text(u"TFormAktiv.LoadTitle"), DialogStartFolder(state),
                              state.texts.text(u"TFormAktiv.LoadFilter"));
    if (name.isEmpty())
        return;
    const QFileInfo chosen(name);
    // Same extension rule as when saving, so choosing "list.txt" reads "list.akt".
    name = chosen.path() + u'/' + chosen.completeBaseName() + QStringLiteral(".akt");
    ActivityInputs &in = state.normBuilders.activity;
    // Rows are cleared before reading so a shorter file leaves no rows from the earlier list.
    in.rows = {};
    const Status read = ReadActivityFile(name, in);
    // After a failed read the fields are still refilled from whatever state now holds, and the
    // norm is recomputed. The unit buttons keep their current choice.
    if (!read)
        Dialogs::information(this, read.message);
    EditAlder->setText(in.age);
    EditVikt->setText(in.weight);
    setChecked(RadioGroupKon, int(in.sex));
    ComputeActivityNorm();
}

bool TFormAktiv::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == StringGridAkt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (StringGridAkt->currentColumn() == MinutesColumn) {
                ComputeActivityNorm();
            } else {
                Dialogs::information(this, state.texts.text(u"TFormAktiv.NotThisColumn"));
                // ComputeActivity recomputes the shown values from state alone, so whatever the
                // grid showed in that cell is replaced by the stored values.
                showActivities(ComputeActivity(state.normBuilders.activity)); // the stored values back
            }
            // Consuming the key keeps the grid's default Enter handling from running after this.
            return true;
        }
    }
    return NormBuilderWindow::eventFilter(watched, event);
}

void TFormAktiv::restoreInputs()
{
    const ActivityInputs &in = state.normBuilders.activity;
    EditAlder->setText(in.age);
    EditVikt->setText(in.weight);
    setChecked(RadioGroupKon, int(in.sex));
    setChecked(RadioGroupEnhet, in.kiloJoules ? 1 : 0);
    // A stored basal rate above zero means a list was computed before; otherwise only the headings
    // are written and the rows are left as they are.
    if (in.bmr > 0)
        showActivities(ComputeActivity(in));
    else
        showHeadings();
}
