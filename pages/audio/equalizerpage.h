#pragma once

#include "common/pageids.h"
#include "platform/audio.h"
#include "platform/textids.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class Ui_eq_adjust_fragment;

namespace cm {

class SliderBarWidget;

constexpr int EqBandCount = 13;

/// An equaliser type, with the gains that its bars show.
struct tagAudioEQItem_T {
    AudioEQType type;
    Text name;
    int gains[EqBandCount];
};

/// The equaliser: a bar for each band, two keys that step through the types, and a reset key. The
/// audio service keeps the type and the custom gains.
///
/// No page opens it, for the Audio tab leads to the host's own screen. An owner that does has to
/// settle the layout: the thirteen bars do not stand on the form's ten tracks.
class EQWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EQWidget(QWidget *parent);
    ~EQWidget() override;

signals:
    void touchBack();
    // Never emitted.
    void eqSignalShowPage(SettingPageType id);
    void eqsignaltohome();

public slots:
    /// The finger is on a band's bar, at that level.
    void update_eq_section_drag(int section, int value);
    /// It has lifted.
    void save_eq_section_drag(int section, int value);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onBackKeyClicked();
    void on_key_left_clicked();
    void on_key_right_clicked();
    void onEqTypeChanged(int type);
    void onSaveCustomEqValue();
    void onUpdateCustomEqData();
    void onResetEqValue();

private:
    void init();
    void addBar(int band, const QRect &place);
    void addGainLabel(int band, const QRect &bar);

    void updateEqVal();
    void updateCustomEQ();
    void updateEqBar(const tagAudioEQItem_T &item);
    void updateAllEqLabels(const tagAudioEQItem_T &item);
    void updateEqLabel(int band, int gain);
    void updateEqName();
    void setEqBarValue(int section, int level);
    static QString toEQString(const int &gain);
    static QString getEQName();

    void dragBand(int section, int level, bool moving);
    void eq_section_drag_event(int section, int level, bool moving);
    static void nextEQType();
    static void prevEQType();
    void showSteppedType();

    std::unique_ptr<Ui_eq_adjust_fragment> m_ui;
    std::array<SliderBarWidget *, EqBandCount> m_bars{};
    QImage m_handle; // Shared by all bars.
    QTimer m_throttleTimer;
    std::array<int, EqBandCount> m_customGains{};
};

} // namespace cm
