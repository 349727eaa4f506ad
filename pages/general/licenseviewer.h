#pragma once

#include "platform/textids.h"

#include <QBasicTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollBar;
class QTextEdit;

namespace cm {
class TextButton;
}

namespace settings {

class Scroller;

/// The unit's licence text on a whole screen, or a notice while driving. The text arrives in
/// slices, as laying it out at once would stall the screen. No page opens it, and it has no way
/// back: whoever makes it hides or deletes it.
class License : public QWidget
{
    Q_OBJECT

public:
    explicit License(QWidget *parent);
    ~License() override;

    /// Empty for an unknown key, and for a file that cannot be read.
    QString getLicenseTxt(const QString &key) const;
    void retranslateUi() {}

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private slots:
    void onDisplayText();
    void onNextClicked();
    void onPrevClicked();
    void onNextLongPressed() {}
    void onParkingStateChanged(int state);

private:
    void init();
    void initTextView();
    void initScrolling();
    void initButtons();
    void initNotice();
    cm::TextButton *newButton(Text caption, int x);
    void loadText();

    std::unique_ptr<Scroller> m_scroller;
    QBasicTimer m_streamTimer;
    QString m_text;
    QTextEdit *m_textView = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    int m_position = 0;
    cm::TextButton *m_nextButton = nullptr;
    cm::TextButton *m_prevButton = nullptr;
    QLabel *m_notice = nullptr;
};

} // namespace settings
