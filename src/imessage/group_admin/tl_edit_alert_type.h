#pragma once

#include "tl_alert_list.h"
#include "tl_basic_widget.h"

#include <QHash>
#include <QMap>
#include <QMediaPlayer>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class BasicButton;
class QPushButton;
class TLAlertSoundBoxItem;
class TLBasicComboxPopup;
class TLCustomizeDropdownBox;
class TLLabel;
class TLLineEdit;

// The window in which a manager defines one alert type of a group: its name
// (typed, or picked from the organisation's types and actions), who may send
// it, and its sound, built-in or one of the VIP's own, each of which can be
// previewed. A submit hands the type to the Alert page and closes; nothing is
// sent to the service from here.
class TLEditAlertType : public BasicWidget
{
    Q_OBJECT

public:
    TLEditAlertType(QWidget *parent, bool oneWay);
    ~TLEditAlertType() override;

    void SetupSoundList(bool vip, const QString &vipId);
    void SetNamePickerHidden(bool hidden);
    void SelectSoundType(int soundType);
    void SetExistingNames(const QStringList &names);
    void SetAlertName(const QString &name);
    void SetNameReadOnly(bool readOnly);
    void SetSubmitText(const QString &text);
    void SetSenderType(quint8 senderType);
    void SetCustomSound(const QString &name);

    // How long a preview may play; tests shorten it.
    int previewLimitMs = 30000;

    TLLineEdit *NameEdit() const { return m_name; }
    QPushButton *PickerArrow() const { return m_arrow; }
    TLCustomizeDropdownBox *SenderBox() const { return m_senderBox; }
    TLCustomizeDropdownBox *SoundBox() const { return m_soundBox; }
    TLLabel *SoundBoxCover() const { return m_soundCover; }
    TLBasicComboxPopup *SenderPopup() const { return m_senderPopup; }
    TLBasicComboxPopup *SoundPopup() const { return m_soundPopup; }
    BasicButton *SubmitButton() const { return m_submit; }
    // The sound rows in list order.
    const QList<TLAlertSoundBoxItem *> &SoundRows() const { return m_rowList; }
    QMediaPlayer *PreviewPlayer() const { return m_player; }
    QTimer *PreviewTimer() const { return m_stopTimer; }
    TLAlertList *Picker() const { return m_picker; }
    int ChosenSoundType() const { return m_soundType; }
    QString ChosenCustomName() const { return m_customName; }

signals:
    void OnNewAlertTypeSubmit(QString alert_name, uchar sender_type, uchar sound_type, QString customize_name);

public slots:
    void onAlertSenderItemSig();
    void onSigItemChecked();
    void onPlayAlertSound();
    void onStartPlaySound(int type, QString sound_path);
    void onStopPalySound();
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onAlertNameTextChanged(QString text);
    void onCursorPositionChanged(int oldPos, int newPos);
    void onAlertNameComboBoxClicked();
    void onAlertNameSelected(QString name);
    void onSubmit();
    void onExpandAlertSenderBox();
    void onExpandSound_box();
    void closeAlertSenderComboxPopup();
    void closeBasicComboxPopup();

private:
    void AddSenderOption(const QString &text);
    void AddSoundItem(int kind, int index, const QString &name, int soundType, const QString &path, bool custom);
    void ClearSoundList();
    bool OrganisationHasAlertTypes() const;
    void ShowPopupUnder(QWidget *popup, QWidget *box, int height);

    bool m_oneWay;
    TLLineEdit *m_name;
    QPushButton *m_arrow;
    TLCustomizeDropdownBox *m_senderBox;
    TLCustomizeDropdownBox *m_soundBox;
    TLLabel *m_soundCover;
    BasicButton *m_submit;
    TLBasicComboxPopup *m_senderPopup = nullptr;
    TLBasicComboxPopup *m_soundPopup = nullptr;
    QPointer<TLAlertList> m_picker;

    QStringList m_existingNames;
    QHash<int, int> m_builtInIndex; // built-in sound number -> row index
    QMap<QString, TLAlertSoundBoxItem *> m_rows;
    QList<TLAlertSoundBoxItem *> m_rowList;
    const QHash<int, int> m_senderMap{{0, 0}, {1, 1}};
    int m_soundType = 0;
    QString m_customName;
    QString m_editedName;
    QString m_lastText;
    bool m_skipNextChange = false;
    QPointer<QMediaPlayer> m_player;
    QPointer<QTimer> m_stopTimer;
};
