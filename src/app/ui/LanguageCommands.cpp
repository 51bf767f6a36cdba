#include "app/ui/LanguageCommands.h"

#include "app/Language.h"
#include "app/ProgramState.h"
#include "widgets/Dialogs.h"
#include "widgets/MenuHelpers.h"
#include "widgets/Shell.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QTranslator>

namespace {

// The main window's nine meal buttons, whose captions the settings window's meal rows repeat.
const char *const kMealButtons[9] = {"SpeedButton1",  "SpeedButton2",  "SpeedButton3",
                                     "SpeedButton4",  "SpeedButton12", "SpeedButton13",
                                     "SpeedButton14", "SpeedButton15", "SpeedButton16"};

struct LanguageCommand {
    const char *action;
    Language language;
};
const LanguageCommand kLanguageCommands[] = {{"Svenska1", Language::Swedish},
                                             {"Dansk1", Language::Danish},
                                             {"Norsk1", Language::Norwegian},
                                             {"English1", Language::English}};

enum class Shown { Yes, No, Unchanged };

// What each language offers: the activity norm and the per-kg norms rest on Swedish tables and
// the Dabas register is Swedish trade data, so Danish users are not offered them, and English
// users neither the activities nor Dabas products.
struct LanguageFeatures {
    Shown activities;
    Shown perKgNorms;
    Shown dabasRegister;
    Shown dabasBox;
};

LanguageFeatures featuresOf(Language language)
{
    switch (language) {
    case Language::Danish:
        return {Shown::No, Shown::No, Shown::No, Shown::No};
    case Language::English:
        return {Shown::No, Shown::Unchanged, Shown::Unchanged, Shown::No};
    case Language::Swedish:
    case Language::Norwegian:
        break;
    }
    return {Shown::Yes, Shown::Yes, Shown::Yes, Shown::Yes};
}

void showAction(QMainWindow &window, const char *name, Shown shown)
{
    if (shown == Shown::Unchanged)
        return;
    const QString objectName = QString::fromLatin1(name);
    if (auto *action = window.findChild<QAction *>(objectName))
        action->setVisible(shown == Shown::Yes);
    else if (auto *menu = window.findChild<QMenu *>(objectName))
        menu->menuAction()->setVisible(shown == Shown::Yes);
}

void showFeatures(QMainWindow &window, Language language)
{
    const LanguageFeatures features = featuresOf(language);
    showAction(window, "Aktiviteter1", features.activities);
    // The detailed activities build on the activity table: they go and come with it.
    showAction(window, "Aktiviteterdetaljerat1", features.activities);
    showAction(window, "Perkgkroppsvikt1", features.perKgNorms);
    showAction(window, "Dabaslivsmedelsfretag1", features.dabasRegister);

    auto *box = window.findChild<QCheckBox *>(QStringLiteral("CheckBoxDabas"));
    if (!box || features.dabasBox == Shown::Unchanged)
        return;
    // The box also follows the main window's simpler and fuller layouts; the language only
    // takes it away, and gives it back where the layout shows its neighbours.
    const bool hidden = features.dabasBox == Shown::No;
    box->setProperty("hiddenByLanguage", hidden);
    if (hidden) {
        box->setChecked(false);
        box->setVisible(false);
        if (auto *companies = window.findChild<QComboBox *>(QStringLiteral("ComboBoxDabas")))
            companies->setVisible(false);
    } else {
        const auto *neighbour = window.findChild<QWidget *>(QStringLiteral("ButtonFavoriter"));
        box->setVisible(!neighbour || neighbour->isVisibleTo(&window));
    }
}

// The settings window's meal rows take the meal buttons' captions in the new language.
void addMealRowTexts(const TextTable &texts, Language language, QHash<QString, QString> &overrides)
{
    for (int m = 0; m < 9; ++m) {
        const QString button = QStringLiteral("TForm1.") + QString::fromLatin1(kMealButtons[m]);
        const QString caption = overrides.value(button, texts.textAfterApplying(button, language));
        overrides.insert(QStringLiteral("TFormInst.MealRow%1").arg(m + 1), caption);
    }
}

const char *qtTextsCode(Language language)
{
    switch (language) {
    case Language::English:
        return "en";
    case Language::Danish:
        return "da";
    case Language::Norwegian:
        return "nb";
    case Language::Swedish:
        break;
    }
    return "sv";
}

} // namespace

void ApplyQtTexts(Shell &shell, const ProgramState &state, Language language)
{
    QMainWindow &window = shell.window();
    // One translator at a time: the one of the language before goes.
    const QString name = QStringLiteral("QtOwnTexts");
    delete window.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly);
    auto *translator = new QTranslator(&window);
    translator->setObjectName(name);
    const QString file =
        state.app.places.delivered(QStringLiteral("qt_%1.qm").arg(QLatin1String(qtTextsCode(language))));
    // Without its file (a program folder assembled by hand) Qt's texts stay English, as Qt has them.
    if (translator->load(file))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

void checkLanguageAction(QMainWindow &window, Language language)
{
    for (const LanguageCommand &c : kLanguageCommands)
        if (c.language == language)
            if (auto *action = window.findChild<QAction *>(QString::fromLatin1(c.action)))
                action->setChecked(true);
}

} // namespace

bool ApplyLanguage(Shell &shell, ProgramState &state, Language language)
{
    QMainWindow &window = shell.window();
    const auto rows = ReadLanguageFile(state.app.places.delivered(QStringLiteral("sprak.skv")));
    if (!rows) {
        Dialogs::information(&window, rows.message);
        checkLanguageAction(window, state.texts.language());
        return false;
    }

    QHash<QString, QString> overrides = MainWindowTexts(*rows, language);
    addMealRowTexts(state.texts, language, overrides);
    // The breakfast caption country.txt chose gives way to the language's own.
    state.app.BreakfastShortName.clear();
    state.catalogue = NamedInLanguage(state.catalogueFromFile, state.texts, language);
    state.texts.apply(language, overrides);
    ApplyQtTexts(shell, state, language);
    showFeatures(window, language);
    checkLanguageAction(window, language);
    // Meal names, chart labels and the window caption are made again in the new language.
    emit shell.recalculationRequested();
    return true;
}

void InstallLanguageCommands(Shell &shell, ProgramState &state)
{
    Dialogs::useTexts(&state.texts);
    QMenu *menu = shell.menu(QStringLiteral("Vljsprk1"));
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const LanguageCommand &c : kLanguageCommands) {
        const QString name = QString::fromLatin1(c.action);
        QAction *action = menu->findChild<QAction *>(name);
        if (!action)
            action = actionNamed(menu, name);
        action->setCheckable(true);
        group->addAction(action);
        const Language language = c.language;
        QObject::connect(action, &QAction::triggered, &shell,
                         [&shell, &state, language] { ApplyLanguage(shell, state, language); });
    }

    // The start language follows the country letter; with any other letter the designed
    // (Swedish) texts stay.
    shell.addStartupStep([&shell, &state]() -> Status {
        const auto language = StartLanguageOf(state.app.CountryCode);
        // The designed texts are Swedish; Qt's own are English until told otherwise.
        if (!language)
            ApplyQtTexts(shell, state, state.texts.language());
        if (language && !ApplyLanguage(shell, state, *language)) {
            // Without its language file the window keeps the designed texts; the breakfast
            // caption the country letter chose belongs to the other language and goes too.
            state.app.BreakfastShortName.clear();
            ApplyQtTexts(shell, state, state.texts.language());
            emit shell.recalculationRequested();
        }
        return Status::success();
    });
}
