#pragma once

#include <QBasicTimer>
#include <QWidget>

#include <bitset>
#include <memory>

class QButtonGroup;

namespace Ui {
class q7u_setup_general_swc_learning;
}

namespace mem {
class SettingsExe;
}

/// The functions that a steering-wheel button can stand for. The values are part of stored keys.
enum UsrDefinedButtonID : int {
    SwcPower,
    SwcMute,
    SwcMode,
    SwcVolumeUp,
    SwcVolumeDown,
    SwcNext,
    SwcPrevious,
    SwcBand,
    SwcPlayPause,
    SwcAnswer,
    SwcHangUp,
    SwcPresetDown,
    SwcPresetUp,
    SwcVoice,
    SwcNavigation,
    SwcCamera,
    SwcFunctionCount,
    SwcNoFunction = SwcFunctionCount,
};

enum UsrDefinedKeyStateSwc : int { SwcKeyNormal, SwcKeyPressed, SwcKeyReleased };

enum StrPromptState : int {
    PromptBegin,
    PromptHoldButton,
    PromptAlreadyAssigned,
    PromptLearned,
    PromptSaved,
    PromptChooseFunction,
    PromptRangeChanged,
};

/// Teaches the MCU the buttons of the steering wheel: Reset arms the page, a tapped function
/// flashes until the MCU reports a held button, and Confirm ends the learning. The root builds a
/// new page for every opening.
class q7u_setup_general_swc_learning : public QWidget
{
    Q_OBJECT

public:
    explicit q7u_setup_general_swc_learning(QWidget *parent);
    ~q7u_setup_general_swc_learning() override;

    void retranslateUi();
    void updateKeyIcon(UsrDefinedButtonID id, UsrDefinedKeyStateSwc keyState);
    /// Every other key comes up.
    void setDown(UsrDefinedButtonID id, bool on);

signals:
    void triShowGeneralRoot();

public slots:
    void onStudyState(int state, int nn);
    void onButtonClicked(int index);
    void on_back_btn_clicked();
    void on_confirm_btn_clicked();
    void on_cancle_btn_clicked();
    void onGeneralHLResistanceIncreaseClicked() { stepResistance(+1); }
    void onGeneralHLResistanceDecreaseClicked() { stepResistance(-1); }

protected:
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    using Page = q7u_setup_general_swc_learning;

    void init();
    void initUI();
    void initFunctionKeys();

    void selectFunction(UsrDefinedButtonID id);
    void stepResistance(int direction);
    void resetStudy();
    void confirmStudy();
    void swcButtonReset();

    void updateKeyState(UsrDefinedButtonID id, bool on);
    void updateKeyIcons();
    void updateResistanceTextButton(int range);
    void updatePromptShowState(StrPromptState state);
    void updatePresetIcon();

    bool isDown(UsrDefinedButtonID id) const;
    /// Whether anything was learned since the last reset. Keys that were not come up.
    bool isStudied();
    bool isStudied(UsrDefinedButtonID id) const;
    void setStudied(UsrDefinedButtonID id, bool studied);

    int curentSteerState() const;
    void setSteerState(int range);
    bool currentSWCKeyStudied(int id) const;
    void setSWCKeyStudied(bool studied, int id);

    std::unique_ptr<Ui::q7u_setup_general_swc_learning> m_ui;
    mem::SettingsExe *m_store;
    QButtonGroup *m_keys;
    QBasicTimer m_blinkTimer;
    UsrDefinedButtonID mcurrent = SwcNoFunction;
    // What outlasts the page is in the store alone, so a factory reset leaves no key lit.
    std::bitset<SwcFunctionCount> m_down;
    std::bitset<SwcFunctionCount> m_studied;
    bool m_blinkPhase = false;
    bool m_armed = false;
    bool m_studyMode = false;
    bool m_skipAssignedReply = true;
    StrPromptState m_prompt = PromptBegin;
};
