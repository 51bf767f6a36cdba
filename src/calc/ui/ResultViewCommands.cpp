/*
 * Ties the main window's four result-view buttons to views that are built on demand as named
 * children of the shell's window, and keeps the views on screen filled. Each button brings its
 * view up. The numbers, per-kg and per-100 g buttons then request a recalculation, and the energy
 * circle is filled at once. After each recalculation the shell's recalculated signal fills every
 * visible view from the program state and the context read off the meal grid and day selector.
 * Hidden views are skipped, and a change of the grid's current cell refills a shown energy circle.
 */
#include "calc/ui/ResultViewCommands.h"

#include "app/ProgramState.h"
#include "calc/ui/ResultViews.h"
#include "widgets/Shell.h"
#include "widgets/StringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Hands childOrMake a maker that builds the view from the program's texts, parented to the shell's
// window.
template <typename View> View *viewOf(Shell &shell, ProgramState &state, const QString &objectName)
{
    return shell.childOrMake<View>(objectName, [&] { return new View(state.texts, &shell.window()); });
}

// A view whose weight field sets its numbers: every change of the field recalculates, which
// refills the view, so that the window and its printout always agree with the field.
template <typename View>
View *weighedViewOf(Shell &shell, ProgramState &state, const QString &objectName, QLineEdit *View::*field)
{
    // The field's textChanged connection is made in the same maker that builds the view, so any
    // view built here has it.
    return shell.childOrMake<View>(objectName, [&] {
        auto *view = new View(state.texts, &shell.window());
        QObject::connect(view->*field, &QLineEdit::textChanged, &shell, &Shell::recalculationRequested);
        return view;
    });
}

// Null both when no child has that name and when it exists but is hidden, so callers fill only
// what is on screen.
template <typename View> View *shownView(Shell &shell, const QString &objectName)
{
    View *view = shell.child<View>(objectName);
    return view && view->isVisible() ? view : nullptr;
}

void bringUp(QWidget *view)
{
    // Raising after show also brings an already open view above the other windows.
    view->show();
    view->raise();
}

// What the views take from the main window: its meal grid's selected row and the day selector.
ResultViewContext contextOf(Shell &shell)
{
    const auto *grid = shell.window().findChild<StringGrid *>(QStringLiteral("StringGridMaltid"));
    const auto *day = shell.window().findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    // Without a grid the row is 0 and the grams text is empty.
    const int row = grid ? grid->SelectedRow() : 0;
    // The grams come from column 3, and the row is clamped to at least 1: a selected row 0 (the
    // header) reads Cells(3, 1).
    return {row, grid ? grid->Cells(3, std::max(1, row)) : QString(), day ? day->currentText() : QString()};
}

} // namespace

void InstallResultViews(Shell &shell, ProgramState &state)
{
    // The object names are captured by value, but shell and state are captured by reference, so
    // both must outlive these connections.
    const QString numbers = QStringLiteral("TFormsiffror");
    const QString perKg = QStringLiteral("TFormNvPerKg");
    const QString circle = QStringLiteral("TFormEnergiCirkel");
    const QString per100g = QStringLiteral("TFormNvPer100g");

    // Shown, then filled by the recalculation that follows.
    QObject::connect(shell.functionButton(QStringLiteral("ButtonVisaSiffror")), &QPushButton::clicked, &shell,
                     [&shell, &state, numbers] {
                         bringUp(viewOf<TFormsiffror>(shell, state, numbers));
                         emit shell.recalculationRequested();
                     });
    QObject::connect(shell.functionButton(QStringLiteral("ButtonNvPerKg")), &QPushButton::clicked, &shell,
                     [&shell, &state, perKg] {
                         bringUp(weighedViewOf<TFormNvPerKg>(shell, state, perKg, &TFormNvPerKg::Editkg));
                         emit shell.recalculationRequested();
                     });
    QObject::connect(shell.functionButton(QStringLiteral("ButtonEnergiCirkel")), &QPushButton::clicked,
                     &shell, [&shell, &state, circle] {
                         auto *view = viewOf<TFormEnergiCirkel>(shell, state, circle);
                         bringUp(view);
                         view->fill(state, contextOf(shell).selectedRow);
                     });
    QObject::connect(shell.functionButton(QStringLiteral("ButtonNv100g")), &QPushButton::clicked, &shell,
                     [&shell, &state, per100g] {
                         bringUp(weighedViewOf<TFormNvPer100g>(shell, state, per100g,
                                                               &TFormNvPer100g::EditKorrigeradVikt));
                         emit shell.recalculationRequested();
                     });

    // Hidden views are filled when they are shown, not on every key stroke.
    QObject::connect(&shell, &Shell::recalculated, &shell, [&shell, &state, numbers, perKg, circle, per100g] {
        // Read once per recalculation and shared by every view; the per-100 g view takes only the
        // state.
        const ResultViewContext context = contextOf(shell);
        if (auto *view = shownView<TFormsiffror>(shell, numbers))
            view->fill(state, context);
        if (auto *view = shownView<TFormNvPerKg>(shell, perKg))
            view->fill(state, context);
        if (auto *view = shownView<TFormNvPer100g>(shell, per100g))
            view->fill(state);
        if (auto *view = shownView<TFormEnergiCirkel>(shell, circle))
            view->fill(state, context.selectedRow);
    });

    // The energy circle shows the food of the row selected in the meal grid.
    if (auto *grid = shell.window().findChild<StringGrid *>(QStringLiteral("StringGridMaltid")))
        QObject::connect(grid, &QTableWidget::currentCellChanged, &shell, [&shell, &state, circle](int row) {
            // A negative row means no current cell.
            if (row < 0)
                return;
            if (auto *view = shownView<TFormEnergiCirkel>(shell, circle))
                view->fill(state, state.computation->CurrentRow);
        });
}
