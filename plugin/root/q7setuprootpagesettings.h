#pragma once

#include "common/pageids.h"
#include "common/translatedwidget.h"

#include <QList>
#include <QTimer>

#include <memory>

class SetupPageKeyWidget;
class q7u_setup_general_swc_learning;

namespace Ui {
class c20_060_setup_about_root;
class c20_060_setup_audio_root;
class c20_060_setup_bt_root;
class c20_060_setup_camera_root_new;
class c20_060_setup_container;
class c20_060_setup_dab_root;
class c20_060_setup_display_root;
class c20_060_setup_factory_reset;
class c20_060_setup_general_root;
class c20_060_setup_radio_region;
class c20_060_setup_radio_root;
class c20_060_setup_tab;
class c20_060_setup_wifi_info;
class gps_Information_Widget;
} // namespace Ui

namespace settings {

class BTReset;
class CanBusBox;
class CanbusInfo;
class ChangeLogo;
class DateTimeSet;
class FileList;
class GeneralFunctionHandler;
class GpsInformationWidget;
class LuAduioInputGain;
class LuAduioVolume;
class LuLanguageSetting;
class LuTimeZoneSetting;
class OEMSettings;
class RearCameraEdit;
class c20_060_setup_about_root_widget;
class c20_060_setup_audio_root_widget;
class c20_060_setup_bt_root_widget;
class c20_060_setup_camera_root_widget;
class c20_060_setup_container_widget;
class c20_060_setup_dab_root_widget;
class c20_060_setup_display_root_widget;
class c20_060_setup_factory_reset_widget;
class c20_060_setup_general_root_widget;
class c20_060_setup_radio_region_widget;
class c20_060_setup_radio_root_widget;
class c20_060_setup_tab_widget;
class c20_060_setup_wifi_info_widget;

/// The application's one controller. It builds each page when it is first opened, shows one at a
/// time, and applies and stores what the pages report. Navigation is in the source of the same
/// name; each tab has a source of its own beside it.
///
/// Pages are its descendants. It owns their forms too, except those of the About and GPS pages.
class Q7SetupRootPageSettings : public TranslatedWidget
{
    Q_OBJECT

public:
    explicit Q7SetupRootPageSettings(QWidget *parent);
    ~Q7SetupRootPageSettings() override;

    /// Shows the root page of the tab that was chosen last.
    void resume();
    /// True if there was a sub-page to go back from.
    bool backEvent();
    /// The application is left, and no page of it may keep the status bar's back arrow.
    void suspend() { reclaimBackArrow(); }
    void retranslateUi() override;

protected:
    void showEvent(QShowEvent *event) override;

    // Navigation

private slots:
    void onPageChanged(int id);

private:
    using Root = Q7SetupRootPageSettings;

    /// Never shared: unlike a unique_ptr, it can be destroyed where the form's class is unknown.
    template <typename Form>
    using FormPtr = std::shared_ptr<Form>;

    void initContainerUi();
    void showPage(SettingPageType id, bool scrollTab);
    bool showTab(int id, bool scrollTab);
    void hideContainerChilds();
    void showUnderTab(QWidget *page, SettingPageType tab, bool scrollTab);
    void scrollTabWidget(bool scroll);
    void showSetupPageKeyWidget();
    void hideSetupPageKeyWidget();
    QWidget *pageArea() const;

    /// Has hideContainerChilds() hide a page that lives as long as the root.
    template <typename Page>
    Page *keep(Page *page)
    {
        m_keptPages.append(page);
        return page;
    }

    /// Builds a page in the page area on a new form, and keeps both.
    template <typename Page, typename Form>
    void buildPage(Page *&page, FormPtr<Form> &form)
    {
        form = std::make_shared<Form>();
        page = keep(new Page(pageArea(), form.get()));
    }

    /// Hides all pages, and builds a sub-page the first time. It is for the caller to show it.
    template <typename Page, typename Signal>
    void prepareSubPage(Page *&page, QWidget *parent, Signal back, void (Root::*showTabRoot)())
    {
        hideContainerChilds();
        if (!page) {
            page = keep(new Page(parent));
            connect(page, back, this, showTabRoot);
        }
    }

    /// These two pass over the pages that have not been built.
    template <typename... Pages>
    static bool anyVisible(const Pages *...pages)
    {
        return ((pages && pages->isVisible()) || ...);
    }
    template <typename... Pages>
    static void retranslate(Pages *...pages)
    {
        ((pages ? pages->retranslateUi() : void()), ...);
    }

    FormPtr<Ui::c20_060_setup_container> m_containerUi;
    FormPtr<Ui::c20_060_setup_tab> m_tabUi;
    c20_060_setup_container_widget *m_containerWidget = nullptr;
    c20_060_setup_tab_widget *m_tabWidget = nullptr;
    SetupPageKeyWidget *m_pageKeyWidget = nullptr;
    QList<QWidget *> m_keptPages;
    QTimer m_throttleTimer; // One for all sliders, so a drag also holds back the next one's moves.
    int m_currentpage = NoPage;
    int m_currid = GeneralPage;

    // General tab

private slots:
    void onShowGeneralRoot() { showGeneralRoot(false); }
    bool backOnGeneralPage();
    void onLanguageClicked();
    void onTimeZoneClicked();
    void onDateTimeClicked();
    void onCanBusBoxClicked();
    void onLogoSettingClicked();
    void onFactoryResetClicked() { showGeneralFactoryReset(false); }
    void OnShowSWCLearningSetup();
    void onOemSettingsClicked();
    void onShowOEMsettings();
    void onHideOEM();
    void onDaylightSavingTimeClicked();
    void onKeyBeepClicked();
    void onTrigPowerOffDelayValue(int value);
    void onTimeSyncTypeValue(int value);

private:
    void showGeneralRoot(bool scrollTab);
    void buildGeneralPage();
    void connectGeneralPage();
    void showGeneralFactoryReset(bool scrollTab);
    void hideGeneralTransients();
    void setDayLightTime(bool on);
    void setSystemTime(const QDateTime &dateTime) const;
    QString toTimeSyncString(int type) const;
    QString toPowerOffDelayString(int delay) const;
    void showGeneralValueNames();
    void retranslateGeneralTab();

    FormPtr<Ui::c20_060_setup_general_root> m_generalUi;
    FormPtr<Ui::c20_060_setup_factory_reset> m_factoryResetUi;
    c20_060_setup_general_root_widget *m_generalPage = nullptr;
    c20_060_setup_factory_reset_widget *m_factoryResetPage = nullptr;
    LuLanguageSetting *m_languagePage = nullptr;
    LuTimeZoneSetting *m_timeZonePage = nullptr;
    DateTimeSet *m_dateTimePage = nullptr;
    CanBusBox *m_canBusBoxPage = nullptr;
    ChangeLogo *m_logoPage = nullptr;
    q7u_setup_general_swc_learning *m_swcLearningPage = nullptr; // Only while it is open.
    OEMSettings *m_oemPage = nullptr; // Until the General page is shown again.
    GeneralFunctionHandler *m_functionHandler = nullptr;

    // Display tab

private slots:
    void onShowDisplayRoot() { showDisplayRoot(false); }
    bool backOnDisplayPage();
    void onDispTrigScreenIlluminationOnOff(bool on);
    void onDispTrigScreenGammaDayValue(int value, bool moving);
    void onDispTrigScreenGammaNightValue(int value, bool moving);
    void onDispTrigScreenDayBrightValue(int value, bool moving);
    void onDispTrigScreenNightBrightValue(int value, bool moving);
    void onDispTrigBgBrightValue(int value, bool moving);
    void onDispTrigLedPanelLightValue(int color);
    void onDispTrigAnimationOnOff(bool on);
    void onDispTrigWallpaperUi();
    void onDispSaveWallPaper(const QString &suffix, int size);
    void onDispScreenIlluCtrlChanged(int level);
    void onDispLedAnimationEffectChanged(bool on);
    void onDispTrigLedDayColorValue(int, bool) {}
    void onDispTrigLedNightColorValue(int, bool) {}
    void onDispTrigLedDayBrightValue(int, bool) {}
    void onDispTrigLedNightBrightValue(int, bool) {}

private:
    void showDisplayRoot(bool scrollTab);
    void buildDisplayPage();
    void connectDisplayPage();
    void refreshScreenBrightness();
    void refreshBackgroundBrightness();
    void retranslateDisplayTab();

    FormPtr<Ui::c20_060_setup_display_root> m_displayUi;
    c20_060_setup_display_root_widget *m_displayPage = nullptr;
    FileList *m_wallpaperPage = nullptr;

    // Audio tab

private slots:
    // Reached by the sub-pages' own back, after which they hand the arrow back themselves.
    void onShowAudioRoot()
    {
        m_backArrowLent = false;
        showAudioRoot(false);
    }
    void onAudioReqFadeBalanceUi();
    void onAudioReqEqAdjustUi();
    void onAudioReqEqPresetsUi();
    void onAudioReqEqCrossoverUi();
    void onAudioReqEqAudioLevelsUi();
    void onAudioReqTimeAlignmentUi();
    void onAudioReqDefaultVolUi();
    void onAudioReqSourceLevelUi();
    void onAudiotrigMicGainValue(int value, bool isProcess);
    void onAudioTrigSubwooferOutputOnOff(bool isOn);
    void onAudioTrigSubwooferLevelValue(int value, bool isProcess);
    void onAudioTigSubwooferFilterValue(int value);
    void onAudioTrigLoudnessOnOff(bool isOn);
    void onAudioTrigInternalAmpOnOff(bool isOn);
    void onAudioSubOutputChanged(int) {}
    void onAudioSubFilterChanged(int value);
    void onAudioLoudnessChanged(bool isOn);
    void onAudioInterAmpChnaged(bool isOn);

private:
    void showAudioRoot(bool scrollTab);
    void buildAudioPage();
    void connectAudioPage();
    QString toLpfString(int filter) const;
    void retranslateAudioTab();
    /// The host sends the status bar's back arrow to the store, for the open sub-page, until it
    /// is told otherwise: a sub-page left in any other way than by the arrow must give it back.
    void lendBackArrow();
    void reclaimBackArrow();

    FormPtr<Ui::c20_060_setup_audio_root> m_audioUi;
    c20_060_setup_audio_root_widget *m_audioPage = nullptr;
    LuAduioVolume *m_volumePage = nullptr;
    LuAduioInputGain *m_inputGainPage = nullptr;
    bool m_backArrowLent = false;

    // Wi-Fi tab

private slots:
    void onShowWifiRootPage();

private:
    void showWifiRoot(bool scrollTab) { showWifiInfo(scrollTab); }
    void showWifiInfo(bool scrollTab);

    FormPtr<Ui::c20_060_setup_wifi_info> m_wifiUi;
    c20_060_setup_wifi_info_widget *m_wifiPage = nullptr;

    // Bluetooth tab

private slots:
    void onShowBtRoot() { showBtRoot(false); }
    void onBtTrigConnectionToggle(bool on);
    void onBtTrigAutoConnectToggle(bool on);
    void onBtTrigAutoAnswerToggle(bool on);
    void onBtCarPlayAaChanged();
    void onBtTrigReqClearRecordsUi();
    void onBtResetProcess(bool) {}

private:
    void showBtRoot(bool scrollTab);
    void buildBtPage();
    void closeBtResetPage();
    void retranslateBtTab();

    FormPtr<Ui::c20_060_setup_bt_root> m_btUi;
    c20_060_setup_bt_root_widget *m_btPage = nullptr;
    BTReset *m_btResetPage = nullptr;

    // Camera tab

private slots:
    void onShowCameraRoot() { showCameraRoot(false); }
    bool backOnCameraPage();
    void onCameraTrigCameraInputToggle(bool on);
    void onCameraTrigFrontCameraInputToggle(bool on);
    void onCameraTrigCameraViewReverseToggle(bool on);
    void onCameraTrigFrontCameraViewReverseToggle(bool on);
    void onCameraTrigAssistGuideToggle(bool on);
    void onCameraFlushTimeout();
    void onCameraTrigViewDelayValue(int delay);
    void onCameraViewDelayChanged(int delay);
    void onCameraTrigAssistGuideAdjustUi();
    void onCameraTrigCameraPowerToggle(bool) {}
    void onCameraTrigFrontCameraPowerToggle(bool) {}
    void onCameraInputChanged(int) {}
    void onCameraReverseChanged(bool) {}

private:
    void showCameraRoot(bool scrollTab);
    void buildCameraPage();
    void connectCameraPage();
    void closeRearCameraEditPage();
    void retranslateCameraTab();

    FormPtr<Ui::c20_060_setup_camera_root_new> m_cameraUi;
    c20_060_setup_camera_root_widget *m_cameraPage = nullptr;
    RearCameraEdit *m_rearCameraEditPage = nullptr;
    QTimer m_cameraFlushTimer;

    // Radio tab

private slots:
    void onShowRadioRoot() { showRadioRoot(false); }
    bool backOnRadioPage();
    void onRadioTigRegionSelectionUi() { showRadioRegion(false); }
    void onRadioTigRdsRbdsToggle(bool on);
    void onRadioTigTaToggle(bool on);
    void onRadioTigAfToggle(bool on);
    void onRadioTigRtToggle(bool on);
    void onRadioTrigRegion(int index);

private:
    void showRadioRoot(bool scrollTab);
    void buildRadioPage();
    void showRdsFeatures();
    void showRadioRegion(bool scrollTab);
    void retranslateRadioTab();

    FormPtr<Ui::c20_060_setup_radio_root> m_radioUi;
    FormPtr<Ui::c20_060_setup_radio_region> m_regionUi;
    c20_060_setup_radio_root_widget *m_radioPage = nullptr;
    c20_060_setup_radio_region_widget *m_regionPage = nullptr;
    bool m_radioRds = false;
    // What the user chose, which the store forgets while RDS is off.
    bool m_radioAf = false;
    bool m_radioTa = false;
    bool m_radioRt = false;

    // DAB tab

private:
    void showDABRoot(bool scrollTab);
    void buildDabPage();
    void retranslateDabTab();

    FormPtr<Ui::c20_060_setup_dab_root> m_dabUi;
    c20_060_setup_dab_root_widget *m_dabPage = nullptr;

    // About tab

private slots:
    void onShowAboutRoot() { showAboutRoot(false); }
    bool backOnAboutPage();
    void onUpdateAboutUpgradeItem();
    void onAboutTrigUpgradeSwUi();
    void onAboutCanbusClicked();
    void onGPSInformationClicked() { showGPSInformationReset(false); }

private:
    void showAboutRoot(bool scrollTab);
    void buildAboutPage();
    void showGPSInformationReset(bool scrollTab);
    void retranslateAboutTab();

    Ui::c20_060_setup_about_root *m_aboutUi = nullptr;
    c20_060_setup_about_root_widget *m_aboutPage = nullptr;
    CanbusInfo *m_canbusInfoPage = nullptr;
    Ui::gps_Information_Widget *m_gpsUi = nullptr;
    GpsInformationWidget *m_gpsPage = nullptr;
};

} // namespace settings
