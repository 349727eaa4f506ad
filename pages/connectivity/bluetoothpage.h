#pragma once

#include "common/translatedwidget.h"

#include <QList>

#include <array>
#include <memory>

namespace Ui {
class c20_060_setup_bt_root;
}

namespace settings {

class PageScroller;
class SwitchRow;

/// The Bluetooth tab's page. It only shows and reports: the root, which owns the form, talks to the
/// service and decides which lines can be used.
class c20_060_setup_bt_root_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    enum Line {
        ConnectLine,
        AutoConnectLine,
        AutoAnswerLine,
        NameLine,
        AddressLine,
        ResetLine,
        LineCount
    };

    c20_060_setup_bt_root_widget(QWidget *parent, Ui::c20_060_setup_bt_root *ui);
    ~c20_060_setup_bt_root_widget() override;

    /// All other lines are shown only while Bluetooth is on.
    void setConnectionOnOff(bool on);
    void setAutoConnectOnOff(bool on);
    void setAutoAnswerOnOff(bool on);
    void setDeviceNameText(const QString &name);
    void setBtAddressText(const QString &address);
    void setCarplayWarningHidden(bool hidden);
    void setLineEnbled(int id, bool enabled);
    void retranslateUi() override;

signals:
    void trigConnectionToggle(bool isOn);
    void trigAutoConnectToggle(bool isOn);
    void trigAutoAnswerToggle(bool isOn);
    void trigReqClearRecordsUi();

private slots:
    void onConnectionClicked();
    void onAutoConnectClicked();
    void onAutoAnswerClicked();
    void onClearRecordsClicked();
    void onSetupPrevPage();
    void onSetupNextPage();

private:
    using Page = c20_060_setup_bt_root_widget;

    void init();
    void resetGeometry();
    const QList<QWidget *> *lineWidgets(int id) const;

    Ui::c20_060_setup_bt_root *m_ui;
    std::unique_ptr<PageScroller> m_scroller;
    std::unique_ptr<SwitchRow> m_connection;
    std::unique_ptr<SwitchRow> m_autoConnect;
    std::unique_ptr<SwitchRow> m_autoAnswer;
    std::array<QList<QWidget *>, LineCount> m_lines;
};

} // namespace settings
