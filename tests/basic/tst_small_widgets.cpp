/*
 * Builds each small widget on its own, feeds it events directly and checks its sizes, texts, style
 * sheets and signals. Many widgets are never shown: isVisibleTo() tells whether a part would show
 * if its parent did. The loading widget asks a check, set through SetOnlineCheck(), whether the
 * client is online; it is shared by the whole program, so cleanup() takes it away after each test.
 * Tests with a _data() partner run once for each row of its table.
 */
#include "tl_basic_badge_number.h"
#include "tl_basic_dialog.h"
#include "tl_basic_moive.h"
#include "tl_basic_widget.h"
#include "tl_busy_film.h"
#include "tl_checkbox_widget.h"
#include "tl_combox_popup.h"
#include "tl_combox_popup_item.h"
#include "tl_data_loading.h"
#include "tl_draw_red_dot.h"
#include "tl_dropdown_box.h"
#include "tl_label.h"
#include "tl_message_box_modal.h"
#include "tl_message_sending_box.h"
#include "tl_ongoing_alert_circle.h"
#include "tl_online_state.h"
#include "tl_tool_button.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Finds a message box through the application's list of top-level widgets, as the code that opens
// it hands no pointer to the test. It gives the first visible one, or null if there is none, so
// the caller must check the result before using it.
UI_MessageBoxModal *OpenConfirmation()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<UI_MessageBoxModal *>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

void SendHover(QWidget &widget, QEvent::Type type)
{
    // The old position (-1, -1) lies outside the widget, as when the mouse comes in from
    // elsewhere. sendEvent() delivers at once, so the caller can check the effect on its next
    // line.
    QHoverEvent hover(type, QPointF(5, 5), QPointF(-1, -1));
    QCoreApplication::sendEvent(&widget, &hover);
}

} // namespace

class TstSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, failed ones too, so that no later test is answered by a check left
    // behind.
    void cleanup() { SetOnlineCheck(nullptr); }

    void sendingBoxDisablesFramelessOwners()
    {
        BasicWidget widget;
        {
            // The box lives on the stack although it has a parent. It must go before its owner,
            // whose destructor would otherwise delete it a second time; the inner block sees to
            // that, and also lets the owner be checked once the box is gone.
            UIMessageSendingBox box(QStringLiteral("Submitting..."), &widget);
            QVERIFY(!widget.isEnabled());
            QCOMPARE(box.windowModality(), Qt::WindowModal);
            QVERIFY(box.minimumSize() == QSize(200, 100) && box.maximumSize() == QSize(300, 150));
        }
        QVERIFY(widget.isEnabled());

        BasicDialog dialog;
        auto *box = new UIMessageSendingBox(QStringLiteral("Submitting..."), &dialog);
        QVERIFY(!dialog.isEnabled());
        delete box;
        QVERIFY(dialog.isEnabled());

        // A plain QWidget is neither of the two frameless kinds and stays enabled. The box is
        // declared after it and is therefore destroyed first.
        QWidget plain;
        UIMessageSendingBox other(QStringLiteral("Submitting..."), &plain);
        QVERIFY(plain.isEnabled());
    }

    void filmTakesTheClicks()
    {
        QWidget view;
        view.resize(200, 200);
        auto *button = new QPushButton(QStringLiteral("below"), &view);
        button->setGeometry(0, 0, 200, 200);
        auto *film = new TLMessageTipRoportFramShadow(&view);
        film->setGeometry(0, 0, 200, 200);
        QVERIFY(film->Spinner());
        QSignalSpy clicks(button, &QPushButton::clicked);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The click is sent straight to the film. If the film did not accept it, it would go on to
        // the parent view and not to the button beside it, so the childAt() check below is needed
        // too: it shows that the film is the topmost child at that point.
        QTest::mouseClick(film, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(view.childAt(10, 10), static_cast<QWidget *>(film));
    }

    void failedLineRetriesOnlyWhileOnline()
    {
        // Style 0 with a false last argument has a failure line, whereas the styles in
        // failurePanels() have a panel and no line.
        TLDataLoading loading(0, 0, 30, 30, nullptr, false);
        loading.ShowLoadFailed(true);
        QVERIFY(!loading.Spinner()->isVisibleTo(&loading));
        QVERIFY(loading.FailureLine()->isVisibleTo(&loading));
        QSignalSpy retries(&loading, &TLDataLoading::SigRetryLoading);

        SetOnlineCheck([] { return true; });
        QTest::mousePress(loading.FailureLine(), Qt::LeftButton);
        QCOMPARE(retries.count(), 1);

        // Offline, the same press asks for no retry, so the count stays at 1, and a notification
        // opens instead. The press returns while the box is still open, which is why it can be
        // looked up and answered here.
        SetOnlineCheck([] { return false; });
        QTest::mousePress(loading.FailureLine(), Qt::LeftButton);
        QCOMPARE(retries.count(), 1);
        UI_MessageBoxModal *box = OpenConfirmation();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Notification"));
        QVERIFY(box->OkButton() && !box->CancelButton());
        box->onSigOK();

        loading.ShowLoadFailed(false);
        QVERIFY(loading.Spinner()->isVisibleTo(&loading));
        QVERIFY(!loading.FailureLine()->isVisibleTo(&loading));
    }

    void failurePanels_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("picture");
        QTest::newRow("style 1") << 1 << 120;
        QTest::newRow("style 2") << 2 << 100;
    }

    void failurePanels()
    {
        QFETCH(int, style);
        QFETCH(int, picture);
        TLDataLoading loading(style, 0, 45, 45, nullptr, true);
        QCOMPARE(loading.Spinner()->size(), QSize(45, 45));
        QVERIFY(!loading.FailureLine());
        // findChildren() lists the buttons in the order of the panel's children, so first() is the
        // picture and last() is the Retry button. A button added to the panel before or after them
        // would upset these checks.
        const QList<QPushButton *> buttons = loading.FailurePanel()->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.first()->size(), QSize(picture, picture));
        QCOMPARE(buttons.last()->text(), QStringLiteral("Retry"));
        SetOnlineCheck([] { return true; });
        QSignalSpy retries(&loading, &TLDataLoading::SigRetryLoading);
        buttons.last()->click();
        QCOMPARE(retries.count(), 1);
    }

    void redDot_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("capped");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        // A count of -1 gives a bare dot of 9x9 without text. From two digits on, the pill grows
        // by 8 px a digit: 18 for "42", 26 for "123", 34 for "1000". A single digit keeps the pill
        // at 16, as wide as it is high.
        QTest::newRow("dot") << -1 << false << "" << QSize(9, 9);
        QTest::newRow("5") << 5 << false << "5" << QSize(16, 16);
        QTest::newRow("42") << 42 << false << "42" << QSize(18, 16);
        QTest::newRow("123") << 123 << false << "123" << QSize(26, 16);
        QTest::newRow("1000") << 1000 << false << "1000" << QSize(34, 16);
        QTest::newRow("capped 123") << 123 << true << "99+" << QSize(26, 16);
        QTest::newRow("capped 1000") << 1000 << true << "99+" << QSize(26, 16);
        // 99 is the last number shown as it is. Above it the text is "99+", whose three characters
        // take the same 26 px as "123".
        QTest::newRow("capped 99") << 99 << true << "99" << QSize(18, 16);
    }

    void redDot()
    {
        QFETCH(int, count);
        QFETCH(bool, capped);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QWidget parent;
        auto *dot = new TLDrawRedDot(&parent);
        if (capped)
            dot->SetCountCapped(count);
        else
            dot->SetCount(count);
        QCOMPARE(dot->Text(), text);
        QCOMPARE(dot->size(), size);
        // The whole number shows inside the pill.
        const QLabel *number = dot->findChild<QLabel *>();
        QVERIFY(number->fontMetrics().horizontalAdvance(text) < dot->width());
        QVERIFY(dot->isVisibleTo(&parent));
        // Zero hides the dot altogether, unlike -1, which shows it without a number.
        dot->SetCount(0);
        QVERIFY(!dot->isVisibleTo(&parent));
    }

    void redDotAnswersTheLeftButton()
    {
        TLDrawRedDot dot;
        QSignalSpy clicks(&dot, &TLDrawRedDot::SigClicked);
        QTest::mousePress(&dot, Qt::RightButton);
        QTest::mousePress(&dot, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    // Three ways lead to the one clicked signal: the picture button, the tile's own surface and
    // the E911 marker. Each must add exactly one to the count, so a click on a child must not be
    // counted again by the tile.
    void toolTile()
    {
        UI_ToolButton tile(nullptr, 1);
        QCOMPARE(tile.size(), QSize(113, 120));
        QCOMPARE(tile.Caption()->size(), QSize(105, 60));
        QSignalSpy clicks(&tile, &UI_ToolButton::clicked);
        tile.PictureButton()->click();
        QCOMPARE(clicks.count(), 1);
        // A release alone is enough, with no press before it. The point is near the lower left
        // corner of the 113x120 tile.
        QTest::mouseRelease(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 110));
        QCOMPARE(clicks.count(), 2);
        tile.E911Marker()->click();
        QCOMPARE(clicks.count(), 3);

        QVERIFY(!tile.Badge()->isVisibleTo(&tile));
        // The badge keeps the whole number, here 150, whatever it may draw for it.
        tile.SetNumber(150);
        QCOMPARE(tile.Badge()->GetNumber(), 150);
        QVERIFY(tile.Badge()->isVisibleTo(&tile));
        tile.SetNumber(0);
        QVERIFY(!tile.Badge()->isVisibleTo(&tile));

        tile.SetOngoingAlert(true);
        // Showing and turning go together: a ring that is hidden must also have stopped.
        QVERIFY(tile.Ring()->isVisibleTo(&tile) && tile.Ring()->IsRunning());
        tile.SetOngoingAlert(false);
        QVERIFY(!tile.Ring()->isVisibleTo(&tile) && !tile.Ring()->IsRunning());

        SendHover(tile, QEvent::HoverEnter);
        QCOMPARE(tile.styleSheet(), QStringLiteral("background-color: rgb(240, 240, 240);"));
        SendHover(tile, QEvent::HoverLeave);
        QCOMPARE(tile.styleSheet(), QStringLiteral("background-color: none;"));
    }

    void wrappedCaptionEndsWithDots()
    {
        UI_ToolButton tile(nullptr, 1);
        // The text is 26 characters six times over, 156 in all, far more than a 105x60 caption can
        // hold. Two line breaks at most means three lines at most, and the dots mark what was cut
        // off.
        const QString caption = QString("Emergency operations plan ").repeated(6);
        tile.SetWrappedText(caption);
        QVERIFY(tile.Caption()->text().count(QLatin1Char('\n')) <= 2);
        QVERIFY(tile.Caption()->text().endsWith(QStringLiteral("...")));
        QVERIFY(!tile.Caption()->toolTip().isEmpty());
    }

    void ringSizes()
    {
        OnGoingAlertCircleWidget ring;
        QCOMPARE(ring.sizeHint(), QSize(45, 45));
        QCOMPARE(ring.minimumSizeHint(), QSize(2, 2));
    }

    void dropDownBox()
    {
        TLCustomizeDropdownBox framed(nullptr, 0);
        QCOMPARE(framed.height(), 35);
        framed.SetText(QStringLiteral("All tasks"));
        // The placeholder state hides the text from GetText() without losing it: it reads as empty
        // while the state is on, and "All tasks" comes back once it is off.
        framed.SetPlaceholderState(true);
        QCOMPARE(framed.GetText(), QString());
        QCOMPARE(framed.TextLabel()->styleSheet(), QStringLiteral("padding-left:10px; padding-right:10px;color: gray;"));
        framed.SetPlaceholderState(false);
        QCOMPARE(framed.GetText(), QStringLiteral("All tasks"));
        QSignalSpy clicks(&framed, &TLCustomizeDropdownBox::SigClicked);
        // Here the right button counts as well, unlike with the red dot.
        QTest::mousePress(&framed, Qt::RightButton);
        QCOMPARE(clicks.count(), 1);

        TLCustomizeDropdownBox bare(nullptr, 1);
        // QWIDGETSIZE_MAX is Qt's value for "no maximum", so style 1 leaves the height free where
        // style 0 fixes it at 35.
        QCOMPARE(bare.maximumHeight(), QWIDGETSIZE_MAX);
        bare.SetPlaceholderState(true);
        QCOMPARE(bare.TextLabel()->styleSheet(),
                 QStringLiteral("padding-left:1px;padding-right:1px;color: rgb(160, 160, 160);"));
    }

    void popupRows()
    {
        TLBasicComboxPopup popup;
        auto *row = new TLBasicComboxPopupItem();
        row->SetText(QStringLiteral("Ongoing"));
        row->SetValue(3);
        popup.RowLayout()->addWidget(row);
        QCOMPARE(row->height(), 30);
        QCOMPARE(row->GetText(), QStringLiteral("Ongoing"));
        QCOMPARE(row->GetValue(), 3);
        QSignalSpy chosen(row, &TLBasicComboxPopupItem::SigPopupItem);
        QTest::mousePress(row, Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        // The enter and leave events are sent by hand, so the result does not depend on where the
        // real mouse pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(row, &enter);
        QCOMPARE(row->styleSheet(), QStringLiteral("background-color: #cce8ff;"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(row, &leave);
        QCOMPARE(row->styleSheet(), QStringLiteral("background-color: none;"));
    }

    // The popup remembers whether the mouse is inside. Losing the focus is reported only while it
    // is outside, so a focus moved by a click within the popup does not count as leaving it. The
    // same focus event is sent twice, and only the leave event between them changes the outcome.
    void popupKeepsTheFocusWhileTheMouseIsInside()
    {
        TLBasicComboxPopup popup;
        QSignalSpy lost(&popup, &TLBasicComboxPopup::SigFocusOutEvent);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&popup, &enter);
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(&popup, &out);
        QCOMPARE(lost.count(), 0);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&popup, &leave);
        QCoreApplication::sendEvent(&popup, &out);
        QCOMPARE(lost.count(), 1);
    }

    void checkBoxStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::newRow("member") << 0 << "member_create_check_box" << 16;
        QTest::newRow("common") << 1 << "common_check_box" << 14;
        QTest::newRow("round") << 2 << "common_check_box_crewly" << 14;
    }

    void checkBoxStyles()
    {
        QFETCH(int, style);
        QFETCH(QString, name);
        QFETCH(int, side);
        TLCheckboxWidget box(style);
        QCOMPARE(box.CheckBox()->objectName(), name);
        // The size of the widget and the width in its style sheet are given separately and must
        // agree, or the box would be cut off or leave a gap.
        QCOMPARE(box.size(), QSize(side, side));
        QVERIFY(box.CheckBox()->styleSheet().contains(QStringLiteral("width: %1px").arg(side)));
    }

    void otherCheckBoxStyleIsPlain()
    {
        // A style outside 0 to 2 gets no object name, no style sheet and no size limit.
        TLCheckboxWidget box(3);
        QVERIFY(box.CheckBox()->objectName().isEmpty());
        QVERIFY(box.CheckBox()->styleSheet().isEmpty());
        QCOMPARE(box.maximumWidth(), QWIDGETSIZE_MAX);
    }
};

QTEST_MAIN(TstSmallWidgets)
#include "tst_small_widgets.moc"
