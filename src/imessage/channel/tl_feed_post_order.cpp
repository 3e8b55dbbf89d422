/*
 * Keeps posts sorted by time along with a running sum of their heights, which an event filter on
 * each post corrects at every resize. The posts are not owned, so each has to be removed before it
 * is deleted.
 */
#include "tl_feed_post_order.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

int TLFeedPostOrder::Insert(qint64 time, QWidget *post)
{
    // Equal times go after those present: adding 200 to 100, 200, 300 gives index 2.
    const auto place = std::upper_bound(posts_.begin(), posts_.end(), time,
                                        [](qint64 value, const Entry &entry) { return value < entry.time; });
    // Taken before the insertion, which may invalidate the iterator.
    const int index = int(place - posts_.begin());
    posts_.insert(place, Entry{time, post});
    heights_.insert(post, post->height());
    height_sum_ += post->height();
    post->installEventFilter(this);
    return index;
}

void TLFeedPostOrder::Remove(QWidget *post)
{
    const auto found = std::find_if(posts_.begin(), posts_.end(), [post](const Entry &entry) { return entry.post == post; });
    if (found == posts_.end())
        return;
    // Subtracts the recorded height, the amount the sum actually contains for this post.
    height_sum_ -= heights_.take(post);
    post->removeEventFilter(this);
    posts_.erase(found);
}

qint64 TLFeedPostOrder::NewestTime() const
{
    return posts_.empty() ? 0 : posts_.back().time;
}

bool TLFeedPostOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        const auto summed = heights_.find(watched);
        if (summed != heights_.end()) {
            const int height = static_cast<QWidget *>(watched)->height();
            // Only the difference is added: growing from 120 to 150 adds 30.
            height_sum_ += height - summed.value();
            summed.value() = height;
        }
    }
    // Events are only observed, so the post still handles its own resize.
    return false;
}
