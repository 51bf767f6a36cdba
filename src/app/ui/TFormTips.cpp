/*
 * Shows the advice window for the period's average intake. A label names the active norm and a
 * browser lists an HTML block for each piece of advice: a bold heading with nutrient, amount,
 * unit, percent of norm and level, then the advice lines. fill builds the content from the current
 * results and the user's saved texts. InstallAdviceView creates the window on first open from the
 * numbers view's button. It refills the window after each recalculation, but only while the window
 * is visible.
 */
#include "app/ui/TFormTips.h"

#include "app/AdviceTexts.h"
#include "app/IntakeAdvice.h"
#include "app/ProgramState.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"
#include "widgets/WindowTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TFormTips::TFormTips(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormTips"));
    auto *layout = new QVBoxLayout(this);
    LabelNorm = named(new QLabel(this), "LabelNorm");
    LabelNorm->setWordWrap(true);
    layout->addWidget(LabelNorm);
    MemoRad = named(new QTextBrowser(this), "MemoRad");
    layout->addWidget(MemoRad);
    resize(620, 560);
    KeepWindowTexts(this, state.texts, [this] {
        // A hidden window is not refilled on a text change, because opening it always calls fill.
        if (isVisible())
            fill();
    });
}

void TFormTips::fill()
{
    const TextTable &t = state.texts;
    LabelNorm->setText(t.text(u"TFormTips.Intro").arg(state.norm.NormCaption));
    // With no included eaten days there is no average to judge, so only the message is shown.
    if (state.results->IncludedEatenDays < 1) {
        MemoRad->setPlainText(t.text(u"TFormTips.NoDays"));
        return;
    }
    // The texts as the user last saved them; a delivered file that cannot be read leaves only
    // the levels.
    const auto texts = ReadUserAdviceTexts(state.app.places);
    const std::vector<IntakeAdvice> advice =
        AdviceForIntake(state.results->PeriodAverage, state.norm.values, texts ? *texts : AdviceTexts{});
    // The array is indexed by the level's integer value, so its order must follow the level
    // values.
    static const char16_t *const levels[] = {u"TFormTips.VeryLow", u"TFormTips.Low", u"TFormTips.Good",
                                             u"TFormTips.High"};
    QString html;
    for (const IntakeAdvice &a : advice) {
        // For example, an amount of 12.345 with 1 decimal shows as 12.3, and a percent of 87.6
        // shows as 88. Energy in kcal takes its unit from the text table instead of the catalogue.
        const QString heading = t.text(u"TFormTips.Line")
                                    .arg(t.text(QStringLiteral("TFormTips.N%1").arg(a.nutrient)),
                                         QString::number(a.amount, 'f', state.catalogue.Decimals[a.nutrient]),
                                         a.nutrient == Nutrient::EnergyKcal ? t.text(u"TFormTips.KcalUnit")
                                                                            : state.catalogue.UnitName[a.nutrient],
                                         QString::number(a.percent, 'f', 0),
                                         t.text(QStringView(levels[int(a.level)])));
        // Heading and lines are escaped, so any markup characters in the texts or names show as
        // plain text.
        html += QStringLiteral("<p><b>") + heading.toHtmlEscaped() + QStringLiteral("</b>");
        for (const QString &line : a.text)
            html += QStringLiteral("<br>") + line.toHtmlEscaped();
        html += QStringLiteral("</p>");
    }
    // No advice at all, such as when there is no norm, replaces everything with the single
    // message.
    if (advice.empty())
        html = t.text(u"TFormTips.NoNorm").toHtmlEscaped();
    MemoRad->setHtml(html);
}

void InstallAdviceView(Shell &shell, ProgramState &state)
{
    auto open = [&shell, &state] {
        // The window is created once, with the main window as parent, and found again by name
        // after that.
        auto *view = shell.childOrMake<TFormTips>(QStringLiteral("TFormTips"),
                                                  [&] { return new TFormTips(state, &shell.window()); });
        view->fill();
        view->show();
        view->raise();
        view->activateWindow();
    };
    // The numbers view may not exist until its own command makes it, so each click of
    // ButtonVisaSiffror looks for its ButtonGodaRad.
    QObject::connect(shell.functionButton(QStringLiteral("ButtonVisaSiffror")), &QPushButton::clicked, &shell,
                     [&shell, open] {
                         auto *numbers = shell.child<QWidget>(QStringLiteral("TFormsiffror"));
                         auto *button = numbers ? numbers->findChild<QPushButton *>(QStringLiteral("ButtonGodaRad"))
                                                : nullptr;
                         // The adviceOpens property marks a button already connected, so repeated
                         // clicks do not add duplicate connections that would open and fill the
                         // window several times.
                         if (!button || button->property("adviceOpens").toBool())
                             return;
                         button->setProperty("adviceOpens", true);
                         // The button is the context, so the connection ends when the button is
                         // destroyed; shell and state are captured by reference and must outlive
                         // it.
                         QObject::connect(button, &QPushButton::clicked, button, open);
                     });
    QObject::connect(&shell, &Shell::recalculated, &shell, [&shell] {
        auto *view = shell.child<TFormTips>(QStringLiteral("TFormTips"));
        // Only a visible window is refreshed; a hidden one is filled when opened.
        if (view && view->isVisible())
            view->fill();
    });
}
