#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The national food tables delivered in brasol100, as the program names them to its users: the
// loading window, the about window and the README show these lines. Each publisher asks for its
// table to be named with the text given here (see each table's SOURCE.md in data/sources), so
// the texts are kept in this one place.
struct DeliveredTable {
    QString countryBox;  // the food-country box that lists the table's foods ("Svensk mat", ...)
    QString edition;     // the table and its edition
    QString attribution; // the text the publisher asks for, exactly
    QString terms;       // what the publisher's terms mean for the values
};

// Swedish, Norwegian and Danish table, in that order.
QList<DeliveredTable> DeliveredNationalTables();

// One line per table: the country box, then the attribution, which names the edition.
QStringList DeliveredTableLines();
