/*
 * Builds the licence screen in code, without a form. The constructor reads the whole text into
 * memory, and a timer then feeds it to a read-only text view piece by piece while the page is
 * visible. A read position survives hiding, so the feed resumes where it stopped. Independently of
 * that, the driving restriction decides whether the text or the notice is shown.
 */
#include "pages/general/licenseviewer.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/setting.h"
#include "common/unitpaths.h"
#include "common/widgets.h"
#include "pages/general/textscroller.h"
#include "platform/buttons.h"
#include "platform/scrolling.h"
#include "platform/station.h"
#include "platform/translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTextEdit>
#include <QTimerEvent>

namespace settings {
namespace {

// A slice of 2000 characters every 200 ms gives about 10,000 characters a second, so a text of
// 45,000 needs 23 slices, or roughly 4.6 seconds.
constexpr int SliceMs = 200;
constexpr int SliceLength = 2000;
constexpr int JapaneseMarket = 7;
constexpr char HostFolderVariable[] = "KELMORA_DIR";

constexpr QRect PageRect(0, 0, 1024, 600);
constexpr QRect TextRect(63, 115, 840, 440);
constexpr QRect ScrollBarRect(925, 126, 50, 447);
// Starts at y = 100, below the buttons, which end at y = 85, so the notice does not cover them.
constexpr QRect NoticeRect(0, 100, 1024, 500);
// The x of 0 is a placeholder for the offset that newButton() adds.
constexpr QRect ButtonRect(0, 15, 143, 70);
constexpr int TextFontSize = 20;
constexpr int ButtonFontSize = 27;
constexpr qreal LineHeight = 37.5;

struct ButtonPlaces {
    int previousX;
    int nextX;
};

// The page itself asks only for "JP_HEADER" and "EN"; the other entries are reached through the
// public getLicenseTxt().
constexpr std::pair<const char *, const char *> licenseFiles[] = {
    {"EN", "license_en.txt"},
    {"CA", "license_ca.txt"},
    {"FR", "license_fr.txt"},
    {"Other_EN", "license_other_en.txt"},
    {"JP_HEADER", "license_jp_header.txt"},
    {"JP", "license_jp.txt"},
};

// Three of the host's languages have the buttons on the left.
ButtonPlaces buttonPlaces(int language)
{
    // Both placements keep the buttons 165 pixels apart, which leaves a gap of 22 beside a button
    // 143 wide.
    const bool left = language == 16 || language == 21 || language == 23;
    return left ? ButtonPlaces{139, 304} : ButtonPlaces{507, 672};
}

QString licenseFolder()
{
    // When the variable is set it wins outright, with no check that the folder exists. Otherwise
    // the path is relative to the executable: a program in /opt/app/bin reads from
    // /opt/app/bin/../etc/.
    if (qEnvironmentVariableIsSet(HostFolderVariable))
        return QString::fromLatin1(qgetenv(HostFolderVariable)) + "/etc/";
    return QCoreApplication::applicationDirPath() + "/../etc/";
}

// Up to the first NUL byte.
QString readText(const QString &path)
{
    QFile file(unitPath(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().constData())
                                          : QString();
}

} // namespace

License::License(QWidget *parent)
    : QWidget(parent)
{
    init();
}

// Defaulted here and not in the header, where Scroller is only forward declared and the unique_ptr
// could not delete it.
License::~License() = default;

void License::init()
{
    setGeometry(PageRect);
    setTextColor(this, Qt::white);

    // The order matters. Scrolling needs the text view, and the notice comes last because setting
    // it up immediately shows or hides the text, the bar and both buttons, which must exist by
    // then. Being the newest child also puts it on top of them.
    initTextView();
    initScrolling();
    initButtons();
    loadText();
    initNotice();
}

void License::initTextView()
{
    m_textView = new QTextEdit(this);
    m_textView->setObjectName("Oth_0006_licenses");
    m_textView->setGeometry(TextRect);
    setFontSize(m_textView, TextFontSize);
    m_textView->setReadOnly(true);
    m_textView->setEnabled(false); // Keeps fingers from selecting text.

    // Set while the document is still empty: the paragraphs created by text inserted later inherit
    // the fixed line height from this first block.
    QTextBlockFormat format;
    format.setLineHeight(LineHeight, QTextBlockFormat::FixedHeight);
    m_textView->textCursor().setBlockFormat(format);
}

void License::initScrolling()
{
    m_scrollBar = new cm::ZemScrollBar(this);
    m_scrollBar->setObjectName("Oth_0023_scroll_bar");
    m_scrollBar->setGeometry(ScrollBarRect);
    m_scrollBar->setOrientation(Qt::Vertical);
    m_scroller = std::make_unique<Scroller>(m_textView, false);

    m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    attachScrollBar(m_textView, m_scrollBar, this);
}

void License::initButtons()
{
    // The language is read once, so a later change of language does not move the buttons of an
    // existing page.
    const ButtonPlaces places = buttonPlaces(store()->getLanguage());
    m_nextButton = newButton(Text::NextPage, places.nextX);
    m_prevButton = newButton(Text::PreviousPage, places.previousX);
    m_prevButton->autoFontStretch();
    connect(m_nextButton, &cm::CommBaseButton::clicked, this, &License::onNextClicked);
    connect(m_prevButton, &cm::CommBaseButton::clicked, this, &License::onPrevClicked);
}

cm::TextButton *License::newButton(Text caption, int x)
{
    auto *button = new cm::TextButton(this);
    setFontSize(button, ButtonFontSize);
    button->setText(translate(caption));
    button->setImageDir(":/generalicon/button/btn_143_n.png", ":/generalicon/button/btn_143_p.png",
                        "");
    button->setGeometry(ButtonRect.translated(x, 0));
    return button;
}

void License::initNotice()
{
    m_notice = new QLabel("\n        " + translate(Text::NotWhileDriving), this);
    m_notice->setGeometry(NoticeRect);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontSize(m_notice, TextFontSize);

    cm::V6TransferStation *station = cm::TransferFunction::instance()->getTS();
    connect(station, &cm::V6TransferStation::operationRestChanged, this,
            &License::onParkingStateChanged);
    // The signal reports later changes only, so the present state is fetched and applied by hand.
    // Without this the page would open with both notice and text showing.
    onParkingStateChanged(station->getRestrictionState(cm::DrivingRestriction));
}

void License::loadText()
{
    // For this market the header goes in front of the English text; elsewhere m_text is still
    // empty and the English text stands alone.
    if (store()->getDestination(0) == JapaneseMarket)
        m_text = getLicenseTxt("JP_HEADER");
    m_text += getLicenseTxt("EN");
}

QString License::getLicenseTxt(const QString &key) const
{
    for (const auto &[fileKey, name] : licenseFiles) {
        if (key == fileKey)
            return readText(licenseFolder() + name);
    }
    return {};
}

// Showing the page again after the text is complete costs one tick, which finds nothing left and
// stops the timer.
void License::showEvent(QShowEvent *) { m_streamTimer.start(SliceMs, this); }
void License::hideEvent(QHideEvent *) { m_streamTimer.stop(); }

void License::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_streamTimer.timerId())
        return;
    // The end is noticed one tick late. A text of 4500 characters takes slices of 2000, 2000 and
    // 500, leaves the position at 6000, and the fourth tick stops the timer.
    if (m_position >= m_text.size()) {
        m_streamTimer.stop();
        return;
    }
    // Inserts at the view's text cursor, which moves along with the insertion, so the slices join
    // up in order. mid() shortens the last slice by itself.
    m_textView->insertPlainText(m_text.mid(m_position, SliceLength));
    m_position += SliceLength;
}

void License::onNextClicked()
{
    mcuBeep();
    // Works through the scroll bar, so the distance is the bar's page step and the movement stops
    // at either end of its range.
    m_scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void License::onPrevClicked()
{
    mcuBeep();
    m_scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void License::onParkingStateChanged(int state)
{
    LOG_DEBUG << state;
    // Any state other than zero counts as restricted. The text keeps streaming in behind the
    // notice, because the timer depends on the page being shown and not on this state.
    const bool restricted = state != 0;
    m_notice->setVisible(restricted);
    setAllVisible(!restricted, {m_textView, m_scrollBar});
    m_nextButton->setEnabled(!restricted);
    m_prevButton->setEnabled(!restricted);
}

void License::onDisplayText()
{
    if (isVisible())
        setAllVisible(true, {m_textView, m_scrollBar});
}

} // namespace settings
