#pragma once

#include <QWidget>

struct ProgramState;
class DiabetesGrid;
class QCheckBox;
class QLabel;
class QLineEdit;

// "Kolhydratfaktor": the carbohydrate factor of each clock hour, from which the 24-hour view
// suggests insulin doses, and the 500 rule for finding a factor from the daily insulin dose.
class TFormKolhkvot : public QWidget {
    Q_OBJECT
public:
    explicit TFormKolhkvot(ProgramState &state, QWidget *parent = nullptr);

    // Shows the factors of the Computation (after a file brought others).
    void ShowFactors();
    // Takes a factor still being typed.
    void CommitOpenEditor();
    // The 500 rule over the two fields into Editkolhkvot.
    void Compute500Rule();

    DiabetesGrid *StringGrid1 = nullptr;
    QCheckBox *CheckBoxFyllNedat = nullptr; // "Fyll i underliggande rader automatiskt"
    QLineEdit *Edit500 = nullptr;
    QLineEdit *EditDygnsdos = nullptr;
    QLineEdit *Editkolhkvot = nullptr;
    QLabel *LabelForslag = nullptr;
    QLabel *LabelFaktorVarning = nullptr; // shown while some factor is outside the limits

signals:
    // The user changed a factor.
    void factorsEdited();

private:
    void factorTyped(int column, int row, const QString &text);

    ProgramState &state;
};
