#pragma once

#include <QWidget>

struct ProgramState;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

// "Salt": the salt of the day (or the period's daily average in the days mode) as a bar against
// the bands of too little, enough and too much salt for women and men.
class TFormSalt : public QWidget {
    Q_OBJECT
public:
    TFormSalt(ProgramState &state, QWidget *parent);

    // The bar and the memo from the results (every recalculation).
    void Refresh();

    QProgressBar *ProgressBar1;
    QPlainTextEdit *Memo1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeBands();

    ProgramState &state;
    QWidget *scale;
    struct Band {
        QLineEdit *field;
        float from, to; // grams
    };
    QList<Band> bands;
};
