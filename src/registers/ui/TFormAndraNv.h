#pragma once

#include "registers/FoodValueEditing.h"
#include "registers/ui/CommittingView.h"

#include <QTableWidget>
#include <QWidget>

struct ProgramState;
class QLabel;
class QPushButton;

using ValueGrid = CommittingView<QTableWidget>;

// "Ändra i livsmedelstabellen": one food's name, unit, unit weight, group, waste percentage and
// 72 values per 100 g as an editable list; "Verkställ" writes them back into the register the
// food came from.
class TFormAndraNv : public QWidget {
    Q_OBJECT
public:
    TFormAndraNv(ProgramState &state, QWidget *parent = nullptr);

    // Looks the food up in brasol100, fabrikant, egna and dabas and shows it; false (after the
    // message) when no register holds it.
    bool OpenValueEditor(const QString &code);
    // "Verkställ".
    void WriteValues();

    // The code and register of the food shown ("brasol", "fabrikant", "egna", "dabas"; empty
    // when the last food asked for was not found).
    const QString &code() const { return editedCode; }
    const QString &registerName() const { return editedRegister; }

    ValueGrid *StringGrid1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *ButtonVerkstall = nullptr;
    QPushButton *ButtonAvbryt = nullptr;

signals:
    // The food's row was written.
    void valuesWritten(FoodRegister reg, const QString &code);

private:
    void writeLabels();
    QStringList cells() const;
    QStringList labels() const;

    ProgramState &state;
    QString editedCode;
    QString editedRegister;
    std::optional<FoodValues> shown;
};
