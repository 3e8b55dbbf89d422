#pragma once

#include "tl_group_map.h"

// The large group map: one window for the whole program, opened from a
// group's small map and showing one group at a time. Closing it hands its
// settings back to the group, which then builds a small map again.
class TLGroupMaxMap : public TLGroupMap
{
    Q_OBJECT

public:
    static TLGroupMaxMap *GetInstance(QWidget *parent = nullptr);
    static bool IsCreated();
    // Deletes the window later without its closing steps (the group stopped
    // tracking people).
    static void GetUnInstance();

    void SetGroupInfo(qint64 group_id, QString group_name);
    QString GroupName() const { return group_name_; }

public slots:
    void ongoToShowOnePerson(qulonglong send_id) override;
    void onPersonalData(qlonglong group_id, quint64 trackId, bool checked);
    void onShowMinMap();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    const char *SizeDialogCall() const override { return "showMaxDialog()"; }
    void ConnectSizeRequest(JsInteraction *bridge) override;
    void LogLoading(bool creating) override;

private:
    explicit TLGroupMaxMap(QWidget *parent);
    ~TLGroupMaxMap() override;
    void BringUp();

    QString group_name_;
};
