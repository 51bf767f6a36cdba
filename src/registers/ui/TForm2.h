#pragma once

#include "food/RegisterRows.h"
#include "registers/ui/CommittingView.h"
#include "widgets/StringGrid.h"

#include <QHash>
#include <QWidget>

struct ProgramState;
class QLabel;
class QPushButton;

using WeightGrid = CommittingView<StringGrid>;

// "Standardvikter": the household measures of national foods. The left grid shows the food the
// search list's menu asked for; its units can be moved to the right grid, another food loaded on
// the left and its weights copied to the right, and either grid saved back to the national table.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(ProgramState &state, QWidget *parent = nullptr);

    // Fills the left grid with the national food of this code, or says "Hittar inte
    // livsmedlet" and keeps the grid as it was; the window is shown either way.
    void OpenStandardWeights(const QString &code);
    // "Flytta hela": every cell of the left grid into the right one.
    void ButtonFlyttaClick();
    // "Kopiera vikter": the units and weights of the left grid into the right one, which keeps
    // its own food.
    void ButtonKopieraClick();
    // "Spara" under a grid: its units and weights into its food.
    void SaveWeights(StringGrid *grid);

    // "brasol" once a food was found, as the value editor names its register.
    const QString &registerName() const { return foundRegister; }

    WeightGrid *StringGridVikt1 = nullptr;
    WeightGrid *StringGridVikt2 = nullptr;
    QPushButton *ButtonFlytta = nullptr;
    QPushButton *ButtonKopiera = nullptr;
    QPushButton *ButtonSpara1 = nullptr;
    QPushButton *ButtonSpara2 = nullptr;

signals:
    // The national food's row was written.
    void weightsSaved(const QString &code);

private:
    WeightGrid *makeGrid(const char *name);
    void writeRowLabels();

    ProgramState &state;
    QString foundRegister;
    // The rows the weights were read from, by code: a save writes over another program's change
    // of a weight only after the user saw it.
    QHash<QString, RegisterRow> readRows;
};
