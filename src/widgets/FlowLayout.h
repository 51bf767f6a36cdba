#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Lays its widgets out in a row that wraps onto further rows when the width runs out, so that a
// row of buttons never makes its window wider than the longest button. The rows are as high as
// their highest item; the layout tells its parent how high it gets for a width (heightForWidth).
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return static_cast<int>(items.size()); }
    QLayoutItem *itemAt(int index) const override { return items.value(index); }
    QLayoutItem *takeAt(int index) override;
    // Puts a widget at `index` (the end when out of range).
    void insertWidget(int index, QWidget *widget);

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    // All in one row.
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (only measures when `place` is false); the height used.
    int arrange(const QRect &rect, bool place) const;
    int gap(QStyle::PixelMetric metric) const;

    QList<QLayoutItem *> items;
};
