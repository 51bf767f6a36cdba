/*
 * Stay-on-top window with a salt bar on a 0 to 20 g scale, between two rows of coloured reference
 * bands and above a memo of advice text. The women's bands form the top row and the men's the
 * bottom row. The constructor creates eight read-only fields, women first, and watches the scale
 * widget's resizes. placeBands then positions the fields and the bar in proportion to grams.
 * Refresh reads the salt for the current display mode and day, sets the bar, and fills the memo
 * through SaltMemoLines.
 */
#include "analyses/ui/TFormSalt.h"

#include "analyses/Salt.h"
#include "app/ProgramState.h"
#include "widgets/MenuHelpers.h"
#include "widgets/WindowTexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// The same constant sets the progress bar's range and the pixels per gram in placeBands, so the
// bar and the bands line up.
constexpr float ScaleGrams = 20; // the bar and the bands run from 0 to 20 g of salt

// The bands of each row: from, to, colour; their texts are "<row><index>" of the window's texts.
struct BandSpec {
    float from, to;
    QColor colour;
};
// Each row's four bands follow on from each other and together cover 0 to 20 g, so each row spans
// the full scale width.
const BandSpec kWomen[4] = {
    {0, 4, Qt::red}, {4, 6, QColor(0x00, 0xFF, 0x00)}, {6, 7, Qt::yellow}, {7, 20, Qt::red}};
const BandSpec kMen[4] = {
    {0, 4, Qt::red}, {4, 7, QColor(0x00, 0xFF, 0x00)}, {7, 8, Qt::yellow}, {8, 20, Qt::red}};

} // namespace

// Kept over the main window while the user goes on entering foods.
TFormSalt::TFormSalt(ProgramState &programState, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , state(programState)
{
    setObjectName(QStringLiteral("TFormSalt"));
    auto *layout = new QVBoxLayout(this);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setStyleSheet(QStringLiteral("color: #0000FF"));
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 3 + 12);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Memo1);

    auto *rows = new QGridLayout;
    // The three row labels sit in grid column 0, beside the three rows of the scale.
    const char *const labelNames[3] = {"LabelKvinna", "LabelDu", "LabelMan"};
    for (int r = 0; r < 3; ++r) {
        auto *label = named(new QLabel(this), labelNames[r]);
        label->setStyleSheet(QStringLiteral("color: #0000FF"));
        rows->addWidget(label, r, 0);
    }
    // The bands above and below the bar lie on the bar's own scale.
    scale = new QWidget(this);
    scale->setMinimumSize(480, 3 * 26);
    const int rowHeight = 24;
    auto addBands = [&](const BandSpec(&specs)[4], const char *row) {
        for (int i = 0; i < 4; ++i) {
            auto *field = new QLineEdit(scale);
            field->setObjectName(QStringLiteral("%1%2").arg(QLatin1StringView(row)).arg(i));
            field->setReadOnly(true);
            field->setFocusPolicy(Qt::NoFocus);
            field->setFixedHeight(rowHeight);
            field->setStyleSheet(QStringLiteral("background-color: %1; color: black; border: 1px solid gray")
                                     .arg(specs[i].colour.name()));
            // Women's bands take indices 0 to 3 and men's 4 to 7; both the text callback and
            // placeBands rely on that order.
            bands.append({field, specs[i].from, specs[i].to});
        }
    };
    addBands(kWomen, "Women");
    addBands(kMen, "Men");
    ProgressBar1 = named(new QProgressBar(scale), "ProgressBar1");
    ProgressBar1->setRange(0, int(ScaleGrams));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(rowHeight);
    // The scale's children have no layout, so the event filter places them again on every resize
    // of the scale.
    scale->installEventFilter(this);
    rows->addWidget(scale, 0, 1, 3, 1);
    rows->setColumnStretch(1, 1);
    layout->addLayout(rows);
    layout->addStretch();

    KeepWindowTexts(this, state.texts, [this] {
        for (int i = 0; i < 4; ++i) {
            bands[i].field->setText(state.texts.text(QStringLiteral("TFormSalt.Women%1").arg(i)));
            bands[i + 4].field->setText(state.texts.text(QStringLiteral("TFormSalt.Men%1").arg(i)));
        }
        Refresh();
    });
    resize(620, 220);
}

void TFormSalt::placeBands()
{
    const int width = scale->width();
    const int rowHeight = ProgressBar1->height();
    // A scale 78 pixels high with 24-pixel rows gives a gap of 3: the women's row at y 0, the bar
    // at 27 and the men's row at 54.
    const int gap = (scale->height() - 3 * rowHeight) / 2;
    // For a width of 480 pixels, 4 g maps to 96 and 6 g to 144; the int conversion truncates.
    auto x = [width](float grams) { return int(width * grams / ScaleGrams); };
    for (int i = 0; i < bands.size(); ++i) {
        const int y = i < 4 ? 0 : 2 * (rowHeight + gap);
        // The width is the difference of the two mapped ends, so neighbouring bands share their
        // edge pixel positions with no gap.
        bands[i].field->setGeometry(x(bands[i].from), y, x(bands[i].to) - x(bands[i].from), rowHeight);
    }
    ProgressBar1->setGeometry(0, rowHeight + gap, width, rowHeight);
}

bool TFormSalt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scale && event->type() == QEvent::Resize)
        placeBands();
    // The base result is returned, so the resize still reaches the scale after the bands are
    // placed.
    return QWidget::eventFilter(watched, event);
}

void TFormSalt::Refresh()
{
    const SaltReading reading =
        ReadSalt(*state.results, state.app.DisplayMode, state.computation->CurrentDay);
    // The bar's position comes from SaltBarValue, within the 0 to 20 range set in the constructor.
    ProgressBar1->setValue(SaltBarValue(reading));
    const SaltTexts texts{state.texts.text(u"TFormSalt.Advice"), state.texts.text(u"TFormSalt.DayAverage"),
                          state.texts.text(u"TFormSalt.ThisDay"), state.texts.text(u"TFormSalt.Gram"),
                          state.texts.text(u"TFormSalt.WithoutSodium")};
    Memo1->setPlainText(SaltMemoLines(reading, texts).join(u'\n'));
}
