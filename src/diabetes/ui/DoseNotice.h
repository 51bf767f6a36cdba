#pragma once

class QLabel;
class QWidget;

// The line every window that shows an insulin dose carries: the doses are suggestions and do
// not replace what the doctor or the diabetes nurse prescribed. Named "LabelForslag"; its text
// comes from the window's texts.
QLabel *DoseNotice(QWidget *parent);
