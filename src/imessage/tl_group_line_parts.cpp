/*
 * Prepares the parts of a group's line: status icons, the time and text of the last message, and
 * the name with search matches marked. The icons are made once, hidden, and later switched by the
 * bits of a status byte. Their list follows the bits while the layout follows a separate display
 * order, so the two must not be mixed up. The text functions keep no state and depend only on
 * their arguments and the locale settings.
 */
#include "tl_group_line_parts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct StatusIcon
{
    const char *picture;
    int size;
};

// In bit order.
const StatusIcon kStatusIcons[] = {
    {":/platform/icon_alert_20_20.png", 14},     {":/platform/icon_panic_20_20.png", 16},
    {":/platform/icon_reunification_20_20.png", 12}, {":/common/check_in_red.png", 14},
    {":/message/roster_event_red.png", 14},      {":/common/collaboration_red.png", 14},
    {":/message/assess_threat_red.png", 14},
};
// Indexes into kStatusIcons, each exactly once. A new icon has to be added here too, or it never
// enters the layout.
const int kDisplayOrder[] = {0, 1, 5, 3, 4, 6, 2};

} // namespace

QList<BasicDpiAwareWidget<QPushButton> *> MakeEmergencyStatusIcons(QWidget *parent, QBoxLayout *layout)
{
    QList<BasicDpiAwareWidget<QPushButton> *> icons;
    for (const StatusIcon &entry : kStatusIcons) {
        auto *icon = new BasicDpiAwareWidget<QPushButton>(parent);
        icon->setFlat(true);
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setStyleSheet(QStringLiteral("border: none;"));
        const int side = ScaleRounded(entry.size, icon->GetDpiScale());
        icon->setIcon(QIcon(QPixmap(QString::fromLatin1(entry.picture))
                                .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        icon->setIconSize(QSize(side, side));
        icon->setFixedSize(side, side);
        icon->hide();
        icons.append(icon);
    }
    for (int bit : kDisplayOrder)
        layout->addWidget(icons.at(bit));
    return icons;
}

void ShowEmergencyStatus(const QList<BasicDpiAwareWidget<QPushButton> *> &icons, uchar status)
{
    // A status of 5 (binary 101) shows icons 0 and 2 and hides the rest. Bit 7 has no icon and is
    // ignored.
    for (int bit = 0; bit < icons.size(); ++bit)
        icons.at(bit)->setVisible(status & (1u << bit));
}

QString LastMessageTimeText(quint64 msecs, const QDateTime &now)
{
    if (msecs == 0)
        return QString();
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(msecs)).toLocalTime();
    const QDateTime local = now.toLocalTime();
    // Calendar days are compared, not elapsed hours: a message from 23:59 already shows its date
    // at 00:01.
    if (time.date() == local.date())
        return time.toString(QStringLiteral("HH:mm"));
    if (time.date().year() == local.date().year())
        return time.toString(QCoreApplication::translate("UIMessageGroupItem", "MM/dd"));
    return time.toString(QCoreApplication::translate("UIMessageGroupItem", "MM/dd/yyyy"));
}

// Whitespace runs within a line shrink to one space and blank lines vanish, so "a", an empty line
// and "b  c" become "a b c", with "b c" inside the isolate marks.
QString LastMessageLine(const QString &text)
{
    static const QChar kFirstStrongIsolate(0x2068);
    static const QChar kPopDirectionalIsolate(0x2069);
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString shown = line.simplified();
        if (shown.isEmpty())
            continue;
        lines << (lines.isEmpty() ? shown : kFirstStrongIsolate + shown + kPopDirectionalIsolate);
    }
    return lines.join(QLatin1Char(' '));
}

QString HighlightMatches(const QString &name, const QString &pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    // An empty or malformed pattern marks nothing, and the name comes back merely escaped.
    if (pattern.isEmpty() || !expression.isValid())
        return name.toHtmlEscaped();
    QString output;
    int from = 0;
    QRegularExpressionMatchIterator matches = expression.globalMatch(name);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // A pattern such as "x*" also matches the empty string; those matches would only add empty
        // font tags.
        if (match.capturedLength() == 0)
            continue;
        // Matching runs on the raw name and escaping follows piece by piece, so a search for "amp"
        // does not hit the "&amp;" made from an ampersand.
        output += name.mid(from, match.capturedStart() - from).toHtmlEscaped();
        output += QStringLiteral("<font color=#0599E9>") + match.captured().toHtmlEscaped() + QStringLiteral("</font>");
        from = match.capturedEnd();
    }
    return output + name.mid(from).toHtmlEscaped();
}
