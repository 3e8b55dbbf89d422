#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

// A wheel picker: the selected item of a list in the middle between two
// guide lines, its neighbours beside it in a weaker colour. Dragging or
// turning the mouse wheel moves through the list; it never runs past its
// ends.
class Tumbler : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex)
    Q_PROPERTY(QString currentValue READ currentValue WRITE setCurrentValue)
    Q_PROPERTY(bool horizontal READ horizontal WRITE setHorizontal)
    Q_PROPERTY(QColor foreground READ foreground WRITE setForeground)
    Q_PROPERTY(QColor background READ background WRITE setBackground)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit Tumbler(QWidget *parent = nullptr);
    ~Tumbler() override;

    int currentIndex() const { return current_index_; }
    QString currentValue() const { return current_value_; }
    bool horizontal() const { return horizontal_; }
    QColor foreground() const { return foreground_; }
    QColor background() const { return background_; }
    QColor lineColor() const { return line_color_; }
    QColor textColor() const { return text_color_; }
    int dragOffset() const { return drag_offset_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentIndexChanged(int currentIndex);
    void currentValueChanged(QString currentValue);

public slots:
    void setListValue(QStringList listValue);
    // An index outside the list is ignored.
    void setCurrentIndex(int currentIndex);
    void setCurrentValue(QString currentValue);
    void setHorizontal(bool horizontal);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setLineColor(QColor lineColor);
    void setTextColor(QColor textColor);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int Extent() const;
    int Step() const;
    int Coordinate(const QMouseEvent *event) const;
    void DrawItem(QPainter &painter, int index, int shift);
    void Announce(int index);

    QStringList list_;
    int current_index_ = 0;
    QString current_value_ = QStringLiteral("1");
    bool horizontal_ = false;
    QColor foreground_{140, 140, 140};
    QColor background_{40, 40, 40, 0};
    QColor line_color_{5, 153, 233};
    QColor text_color_{255, 255, 255};
    int visible_count_ = 3;
    int drag_offset_ = 0;
    bool pressed_ = false;
    int press_position_ = 0;
    int current_text_position_ = 0;

    // Drags of every wheel compare against it, so an index is announced once.
    static int last_announced_index_;
};
