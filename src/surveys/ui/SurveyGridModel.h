#pragma once

#include "surveys/SurveyRegistration.h"

#include <QAbstractTableModel>

// The survey grid over the registration: column 0 the line numbers, the titles as the header.
// The view asks only for the cells it shows, so a registration of thousands of lines scrolls and
// changes without delay.
class SurveyGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SurveyGridModel(SurveyRegistration &survey, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The registration changed from `line` to `lastLine` (0: to the end); the view follows.
    void linesChanged(int line, int lastLine = 0);
    // Everything changed (a new or loaded registration).
    void reset();
    void titlesChanged();

    static int lineOf(const QModelIndex &index) { return index.row() + 1; }
    static int rowOf(int line) { return line - 1; }

signals:
    // A cell was typed into (the text as the user left it so far).
    void cellEdited(int column, int line);

private:
    void followLineCount();

    SurveyRegistration &survey;
    int shown = 0; // the rows the view knows of
};
