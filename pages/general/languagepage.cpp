/*
 * Fills the language list and carries out a tap in two stages. The tap itself writes the choice to
 * the store and starts a timer; when the timer fires, the translator and code page switch and the
 * row names are loaded again. Hiding or destroying the page runs the second stage early if it is
 * still waiting. The running timer is the only record that a choice is pending.
 */
#include "pages/general/languagepage.h"
#include "ui_languagepage.h"

#include "common/beep.h"
#include "common/itemdelegate.h"
#include "common/log.h"
#include "common/settingkeys.h"
#include "common/widgets.h"
#include "platform/camera.h"
#include "platform/scrolling.h"

#include <iterator>

namespace settings {
namespace {

// Each tap restarts this delay, so several quick taps end in a single switch of the translator, to
// the last language chosen.
constexpr int ApplyDelayMs = 400;
// The bar stays hidden for up to eight rows and appears with the ninth.
constexpr int MostRowsWithoutBar = 8;

// The modulo wraps a row past the end back into the table: with 10 entries, row 12 would read
// entry 2.
int languageInRow(int row) { return cm::LulangOrder[row % std::size(cm::LulangOrder)].languageId; }

} // namespace

LuLanguageModel::LuLanguageModel(QObject *parent)
    : ChoiceModel(parent)
{
    initLangString();
}

void LuLanguageModel::initLangString() { loadNames(cm::LulangOrder); }

bool LuLanguageModel::isInForce(int row) const
{
    return languageInRow(row) == Translator::getLanguage();
}

LuLanguageSetting::LuLanguageSetting(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::c50_003_lu_language_list>())
    , m_model(new LuLanguageModel(this))
    , m_langKind(stored::language.read())
{
    LOG_DEBUG << (parent ? parent->size() : QSize()) << parent;
    m_ui->setupUi(this);
    init();
}

LuLanguageSetting::~LuLanguageSetting() { applyPendingChoice(); }

void LuLanguageSetting::init()
{
    setAllVisible(false, {m_ui->Key_back, m_ui->Txt_item_list_01, m_ui->Key_item_list_01});
    m_ui->stackedWidget_setting_list->setCurrentWidget(m_ui->page_language_list_lu_01);
    initList();
    connect(&m_applyTimer, &QTimer::timeout, this, &LuLanguageSetting::onTimer);
    connect(m_ui->Key_back, &QPushButton::clicked, this, &LuLanguageSetting::on_back_clicked);
}

void LuLanguageSetting::initList()
{
    auto *delegate = new ItemDelegate(this, false, 0);
    delegate->setCheckAble(true);
    // The hidden text item still matters: its accessible description supplies the colour group for
    // the rows, so it must stay in the form.
    delegate->setColorGroup(m_ui->Txt_item_list_01->accessibleDescription());

    QListView *list = m_ui->Lst_item_list_01;
    list->setModel(m_model);
    list->setItemDelegate(delegate);
    connect(makeScrollable(list, m_ui->list_scroll_bar, this), &cm::ListviewScroller::clicked, this,
            &LuLanguageSetting::itemClicked);
    m_ui->list_scroll_bar->setVisible(m_model->rowCount() > MostRowsWithoutBar);
}

void LuLanguageSetting::itemClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;

    keyClick();
    m_langKind = languageInRow(index.row());
    stored::language.write(m_langKind);
    store()->setLanguage(m_langKind, true);
    LOG_DEBUG << "m_langKind=" << m_langKind;
    m_applyTimer.start(ApplyDelayMs);
    m_ui->Lst_item_list_01->reset();
}

void LuLanguageSetting::onTimer()
{
    Translator::setLanguage(m_langKind);
    Translator::setCodecPage();
    // The timer is not single-shot, so without this stop the switch would be repeated every 400
    // ms.
    m_applyTimer.stop();
    m_model->initLangString();
    // The camera overlay has a text of its own.
    if (auto *overlay = cm::ReverserVideoInService::getInstance())
        overlay->draw_no_signal(true);
}

void LuLanguageSetting::applyPendingChoice()
{
    // Since onTimer() stops the timer, a hide followed by destruction applies the choice once, not
    // twice.
    if (m_applyTimer.isActive())
        onTimer();
}

void LuLanguageSetting::hideEvent(QHideEvent *) { applyPendingChoice(); }

void LuLanguageSetting::on_back_clicked()
{
    keyClick();
    emit languageSignalShowPage(GeneralSubPageBack);
}

} // namespace settings
