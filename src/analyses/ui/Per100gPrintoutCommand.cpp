#include "analyses/ui/Per100gPrintoutCommand.h"

#include "analyses/Per100gPrintout.h"
#include "app/ProgramState.h"
#include "base/TextFile.h"
#include "widgets/Dialogs.h"
#include "widgets/Shell.h"

#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString fieldText(QWidget *window, const char *name)
{
    const auto *field = window->findChild<QLineEdit *>(QString::fromLatin1(name));
    return field ? field->text() : QString();
}

// Gives the per-100 g window its "Utskrift" button, once.
void attachButton(QWidget *window, ProgramState &state)
{
    if (!window || window->findChild<QPushButton *>(QStringLiteral("Button1")))
        return;
    auto *button = new QPushButton(state.texts.text(u"TFormNvPer100g.Button1"), window);
    button->setObjectName(QStringLiteral("Button1"));
    if (window->layout())
        window->layout()->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, window,
                     [window, &state] { Per100gPrintoutClick(window, state); });
    QObject::connect(&state.texts, &TextTable::changed, button,
                     [button, &state] { button->setText(state.texts.text(u"TFormNvPer100g.Button1")); });
}

} // namespace

void Per100gPrintoutClick(QWidget *window, ProgramState &state)
{
    QString heading;
    if (!Dialogs::inputText(window, state.texts.text(u"TFormNvPer100g.AskHeading"), QString(), heading))
        return;
    const Computation &comp = *state.computation;
    Per100gPrintout p;
    p.heading = heading;
    p.totalText = fieldText(window, "EditGram");
    p.correctedText = fieldText(window, "EditKorrigeradVikt");
    p.totalLabel = state.texts.text(u"TFormNvPer100g.TotalWeight");
    p.correctedLabel = state.texts.text(u"TFormNvPer100g.CorrectedWeight");
    p.per100gHeading = state.texts.text(u"TFormNvPer100g.Per100gHeading");
    const QStringList lines = Per100gPrintoutLines(p, comp.currentMeal(),
                                                   state.results->MealSums[comp.CurrentDay][comp.CurrentMeal],
                                                   state.selection, state.catalogue);
    const QString folder = state.app.places.documentsFolder();
    if (Status s = TextFile::writeLines(QDir(folder).filePath(Per100gPrintoutFileName()), lines); !s) {
        Dialogs::information(window, s.message);
        return;
    }
    Dialogs::information(
        window, state.texts.text(u"TFormNvPer100g.PrintoutDone").arg(QDir::toNativeSeparators(folder)));
}

void InstallPer100gPrintout(Shell &shell, ProgramState &state)
{
    // The window is the main window's; it may be made at start or on first use, so the button is
    // added whenever the window is there and still lacks it.
    auto attach = [&shell, &state] {
        attachButton(shell.child<QWidget>(QStringLiteral("TFormNvPer100g")), state);
    };
    // "Näring per 100g" shows the window and asks for the recalculation that fills it, so the
    // button is there once it is shown. (A timer without the shell as context outlived a closed
    // main window.)
    attach();
    QObject::connect(&shell, &Shell::recalculated, &shell, attach);
}
