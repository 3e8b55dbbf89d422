/*
 * Declares the page on which a check-in template is written, changed or used to start a check-in.
 * Two numbers steer it: the mode from SetInfoType() and the kind from SetCheckinType(). The owning
 * frame sets the group, then the kind, then the mode, and calls GetCheckInTplDetail() last when
 * there is a template to load. Requests are answered later through the on...Res slots, and the
 * page reports back to its owner only through its three signals.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QWidget>

class BasicButton;
class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TLBasicMoive;
class TLLabel;
class TLLineEdit;
class TLMessageCheckinOptionItem;
class TLTextHighlyAdaptive;

// Creates a check-in template (mode 1), edits one (mode 2) or starts a
// check-in from a template or a safety check-in (mode 3).
class TLMessageCheckinCreateOrEditTemplate : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCheckinCreateOrEditTemplate(QWidget *parent = nullptr);
    ~TLMessageCheckinCreateOrEditTemplate() override;

    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info_ = info; }
    // 0 an ordinary template, 1 a safety check-in (read-only).
    void SetCheckinType(int kind);
    // Mode 1 needs no further call. The frame follows modes 2 and 3 with GetCheckInTplDetail(), so
    // the mode is already set when the detail answer arrives.
    void SetInfoType(int type);
    // The frame passes the template's creator when editing (mode 2) and 0 as creator_id when
    // starting a check-in (mode 3).
    void GetCheckInTplDetail(qint64 tpl_id, qint64 creator_id);

    int InfoType() const { return info_type_; }
    int CheckinType() const { return kind_; }
    // The rows in page order.
    QList<TLMessageCheckinOptionItem *> OptionRows() const;
    TLLineEdit *SubjectEdit() const { return subject_edit_; }
    TLTextHighlyAdaptive *SubjectView() const { return subject_view_; }
    BasicButton *SaveButton() const { return save_button_; }
    BasicButton *StartButton() const { return start_button_; }
    TLLabel *AddOptionLink() const { return add_option_; }
    TLLabel *BackLink() const { return back_link_; }
    QLabel *TitleLabel() const { return title_label_; }
    QWidget *PrivateBox() const { return private_box_; }
    QCheckBox *PrivateCheckBox() const { return private_check_; }
    QLabel *PrivateExplanation() const { return private_explain_; }
    // True when two non-empty options read alike, ignoring case and blanks.
    bool HasDuplicateOptions() const;

signals:
    // The frame answers each of these signals by discarding this page. It does so with
    // deleteLater(), so the slot that emits the signal can still finish, but the page must not
    // count on being shown again.
    void SigBackToTemplateList();
    void SigAddToTemplate(CheckInTplstruct tag);
    void SigAddCheckInStart(CallbackCheckInSendResStructOut tag);

public slots:
    void onSetSubjectFocus();
    void onAddNewOption();
    void onDeleteOption();
    void onTextIsExist(bool exists);
    void onSubTextIsExist(bool exists);
    void onPrivateBoxStateChanged(int state);
    void onSetBtnIsvisibel();
    void onSetPrivateBoxVisibel(bool visible);
    void onSaveTemplate();
    void onStartCheckIn();
    void onStartCheckInReq();
    void onBackToTemplateList();
    void onTimerCursorPosition();
    void onCheckInTpllDetailRes(CallbackCheckInTpllDetailResStructOut tag);
    void onCheckInTplAddRes(CallbackCheckInTplAddResStructOut tag);
    void onCheckInTplModifyRes(CallbackCheckInTplModifyResStructOut tag);
    void onCheckInSendRes(CallbackCheckInSendResStructOut tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TLMessageCheckinOptionItem *AddOptionRow(bool read_only, const QString &text, qint64 option_id, int order);
    void UpdateAddLink();
    void ClearPage();
    void SetBusy(bool busy);
    // Common result steps; false when the result is not this page's.
    bool TakeResult(qint64 res_seq_id);
    QList<QPair<QString, int>> FilledOptions() const;
    void SendRequest(quint64 seq);

    // 0 is none of the three modes, so SetInfoType() has to be called before the page is of use.
    int info_type_ = 0;
    int kind_ = 0;
    MessageGroupStateInfoStruct group_info_;
    CheckInTplstruct template_;
    qint64 creator_id_ = 0;
    // A QHash has no defined iteration order, so page order can't be taken from walking this
    // table; OptionRows() is there for that.
    QHash<TLMessageCheckinOptionItem *, int> option_hash_;
    int order_counter_ = 0;
    QList<quint64> pending_;

    // None of the pointers from here down has an initialiser, so the constructor has to assign
    // them all before a getter or slot reads one.
    QWidget *title_bar_;
    BasicButton *back_button_;
    TLLabel *back_link_;
    QLabel *title_label_;
    BasicButton *save_button_;
    BasicButton *start_button_;
    QScrollArea *scroll_;
    TLBasicMoive *spinner_;
    TLLineEdit *subject_edit_;
    TLTextHighlyAdaptive *subject_view_;
    QVBoxLayout *option_column_;
    TLLabel *add_option_;
    QWidget *private_box_;
    QCheckBox *private_check_;
    QLabel *private_explain_;
};
