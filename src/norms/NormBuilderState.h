#pragma once

#include "food/Nutrients.h"

#include <QString>
#include <array>

// The inputs of the derived norms' windows (activities, own energy, Harris-Benedict, personal
// norm, per kg body weight, ketogenic diet), kept for the whole run and in the companion files
// of a saved Computation, with the few program-wide values the builders share.

// As the windows' radio groups number it.
enum class Sex { Woman = 0, Man = 1 };

// The value row of a norm grid: the 72 values as shown, then 15 spare columns that older files
// carry and the program keeps as read.
constexpr int NormGridCells = 87;
using NormGridRow = std::array<QString, NormGridCells>;

// One row of the activity list: the activity as the chooser showed it ("name (factor)"), its
// minutes and its factor, as typed or read.
struct ActivityListRow {
    QString activity;
    QString minutes;
    QString factor;
    bool isEmpty() const { return activity.isEmpty(); }
};
constexpr int ActivityListRows = 39;

struct ActivityInputs {
    QString age = QStringLiteral("15");
    QString weight = QStringLiteral("55");
    Sex sex = Sex::Woman;
    bool kiloJoules = false; // the unit the window shows; the norm is the same
    std::array<ActivityListRow, ActivityListRows> rows;
    // The basal rate of the last computation (kcal per day), 0 before the first.
    float bmr = 0;
};

struct OwnEnergyInputs {
    Sex sex = Sex::Woman;
    QString kcal = QStringLiteral("2180");
    QString age = QStringLiteral("50");
    QString protein = QStringLiteral("15");
    QString fat = QStringLiteral("30");
    QString carbohydrate = QStringLiteral("55");
    NormGridRow cells;
};

// The equation of the energy-estimation window; Harris-Benedict is the window's own.
enum class EnergyEquation { HarrisBenedict, MifflinStJeor, Henry };

struct HarrisInputs {
    Sex sex = Sex::Woman;
    bool kiloJoules = false;
    QString age;
    QString weight;
    QString height;
    QString factor;
    EnergyEquation equation = EnergyEquation::HarrisBenedict;
};

struct PersonInputs {
    Sex sex = Sex::Woman;
    QString age;
    QString weight;
    QString height;
    int work = 0;    // 0 sedentary … 3 manual labour
    int leisure = 0; // 0 almost inactive … 3 training several times a week
    QString bmrPerKg = QStringLiteral("140");
    bool sick = false;
    int sickLevel = 1; // 0 bedridden, 1 not bedridden, 2 rebuilding, 3 special
    QString specialBmr = QStringLiteral("180");
};

struct PerKgInputs {
    Sex sex = Sex::Woman;
    QString weight = QStringLiteral("70");
    QString age = QStringLiteral("55");
    NormGridRow cells;
    QString rowName; // the per-kg norm the day norm was built from (not kept in the file)
};

struct KetoInputs {
    Sex sex = Sex::Woman;
    QString age;
    QString weight;
    QString kcalPerKg;
    QString proteinPerKg = QStringLiteral("1,5");
    QString ratio = QStringLiteral("4");
    QString meals = QStringLiteral("4");
    NormGridRow cells;
};

struct NormBuilderState {
    // "Man " or "Kvinna " (with the blank): the sex the own-energy and ketogenic previews used.
    QString SexText = QStringLiteral("Kvinna ");
    // The day norm the own-energy, per-kg and ketogenic windows show before it is installed.
    NutrientVector OwnNormPreview{};
    // Meals per day of the ketogenic norm (at least 1) and its last carbohydrate grams.
    int MealCount = 4;
    float KetoCarbohydrate = 0;

    ActivityInputs activity;
    OwnEnergyInputs own;
    HarrisInputs harris;
    PersonInputs person;
    PerKgInputs perKg;
    KetoInputs keto;

    // Counts the companion files read into these inputs, so that an open window can tell that
    // an opened Computation brought inputs of its own.
    int restoredCount = 0;
};
