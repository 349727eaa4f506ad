#pragma once

#include "common/pageids.h"
#include "pages/general/choicelist.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class c50_019_lu_timezone_list;
}

namespace settings {

/// The time zones, with the stored one checked.
class LuTimeZoneModel : public ChoiceModel
{
    Q_OBJECT

public:
    explicit LuTimeZoneModel(QObject *parent);

    void initTimeZoneString();

protected:
    bool isInForce(int row) const override;
};

/// The list of time zones, kept by the root. Nothing else on the unit knows about zones, so a tap
/// moves the clocks by the difference between the old zone and the new one.
class LuTimeZoneSetting : public QWidget
{
    Q_OBJECT

public:
    explicit LuTimeZoneSetting(QWidget *parent);
    ~LuTimeZoneSetting() override;

    void retranslateUi();

signals:
    void timeZoneSignalShowPage(SettingPageType page);
    void back_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void itemClicked(const QModelIndex &index);
    void on_back_clicked();
    void onTimer();
    void onUpSyncGpsTime();
    void onSetupPrevPage() { scrollPages(-1); }
    void onSetupNextPage() { scrollPages(+1); }
    void scrollValueChanged() {}
    void handleScrollMove(int) {}
    void onIndexMoved(QModelIndex &) {}

private:
    using Page = LuTimeZoneSetting;

    void init();
    void initList();
    void adjustTimeZone(int zone);
    void setSystemTime();
    void refreshPendingCodePage();
    void scrollPages(int pages);

    std::unique_ptr<Ui::c50_019_lu_timezone_list> m_ui;
    LuTimeZoneModel *m_model;
    QDateTime m_dateTime;
    QTimer m_codePageTimer;
};

} // namespace settings
