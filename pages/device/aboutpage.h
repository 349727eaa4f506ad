#pragma once

#include "common/translatedwidget.h"

#include <QTimer>

#include <memory>

class QScrollBar;

namespace Ui {
class c20_060_setup_about_root;
}

namespace settings {

class PageScroller;
class SetupIdataSNCde;

/// The About tab's page: the versions that the root gives it, and the ways to the GPS page and the
/// software update. It takes over its form, and opens the scanner page as a child of its own.
class c20_060_setup_about_root_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    c20_060_setup_about_root_widget(QWidget *parent, Ui::c20_060_setup_about_root *ui);
    ~c20_060_setup_about_root_widget() override;

    void setMcuVerItemText(const QString &text);
    void setSocVerItemText(const QString &text);
    void setHwVerItemText(const QString &text);
    void setSwVerItemText(const QString &text);
    void setSdkVerItemText(const QString &text);

    // The first two with their captions, the others without.
    QString mcuVerText() const { return m_mcuText; }
    QString socVerText() const { return m_socText; }
    QString hardwareVerText() const { return m_hardwareText; }
    QString softwareVerText() const { return m_softwareText; }

    // During the service minute the row is shown and enabled regardless, but only for a long press.
    void setSwUpgradeItemVisible(bool visible);
    void setSwUpgradeItemEnabled(bool enabled);

    void retranslateUi() override;

signals:
    void trigQrCodeUi();
    void trigUpgradeSwUi();
    void trigNcmUi();
    void canBusBoxClicked();
    void gpsInformationClicked();

private slots:
    void onCanbusClicked();
    void onIdlSnClicked();
    void onUpgradeItemClicked();
    void onUpgradeItemLongClicked();
    void on_sntime_timeout();
    void onBcakClickSig();
    void onUpdateSNCode();
    void onSetupPrevPage();
    void onSetupNextPage();
    void onKey_gps_information_clicked();

private:
    using Page = c20_060_setup_about_root_widget;

    void init();
    void initSerialNumberRow();
    void updateHwVerItem(const QString &text);
    void updateSwVerItem(const QString &text);
    void updateSdkVerItem(const QString &text);
    void onShowIdataSnWidget();
    static bool isNcmEntryDateTime();

    std::unique_ptr<Ui::c20_060_setup_about_root> m_ui;
    std::unique_ptr<PageScroller> m_scroller;
    SetupIdataSNCde *m_scannerPage = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    QString m_hardwareText;
    QString m_softwareText;
    QString m_sdkText;
    QString m_socText;
    QString m_mcuText;
    QTimer m_tapTimer;
    bool m_upgradeEnabled = true;
    bool m_upgradeVisible = true;
    int m_taps = 0;
};

} // namespace settings
