#pragma once

#include <QLayout>
#include <QVector>

// Stacks all its items over the same rectangle (later ones on top). An item's
// alignment places a smaller widget inside it; each item can be shifted
// sideways by its own offset. Contents margins and spacing play no part.
class BasicOverlayLayout : public QLayout
{
    Q_OBJECT

public:
    explicit BasicOverlayLayout(QWidget *parent = nullptr);
    ~BasicOverlayLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

    // Shifts the widget's item by dx logical pixels (negative: to the left).
    void SetWidgetOffset(QWidget *widget, int dx);

private:
    struct Entry
    {
        QLayoutItem *item;
        int offset;
    };

    template <typename SizeOf>
    QSize LargestOver(SizeOf sizeOf) const;

    QVector<Entry> entries_;
};
