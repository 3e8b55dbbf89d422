#pragma once

#include <QHash>
#include <QObject>
#include <QtGlobal>

#include <vector>

class QWidget;

// The posts of a feed in time order, with the sum of their heights kept as
// they are laid out: a new post is placed by halving and no height is
// summed again.
class TLFeedPostOrder : public QObject
{
public:
    TLFeedPostOrder() = default;

    // The index the post takes among the others, oldest first; equal times
    // go after the ones already there.
    int Insert(qint64 time, QWidget *post);
    void Remove(QWidget *post);
    // The time of the newest post, 0 when there is none.
    qint64 NewestTime() const;
    int HeightSum() const { return height_sum_; }
    int Count() const { return int(posts_.size()); }
    QWidget *At(int index) const { return posts_.at(size_t(index)).post; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        qint64 time;
        QWidget *post;
    };
    std::vector<Entry> posts_;
    QHash<const QObject *, int> heights_; // as last summed
    int height_sum_ = 0;
};
