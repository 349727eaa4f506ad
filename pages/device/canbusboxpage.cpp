#include "pages/device/canbusboxpage.h"

#include "common/beep.h"
#include "common/hostrequests.h"
#include "common/itemdelegate.h"
#include "common/log.h"
#include "common/setting.h"
#include "common/tables.h"
#include "common/widgets.h"
#include "pages/device/canbuswidgets.h"
#include "pages/device/stringlistmodel.h"
#include "platform/scrolling.h"

#include <QListView>

#include <utility>

namespace settings {
namespace {

using canservice::HwdCarBusBoxInfo;
using canservice::HwdCarBusBoxItem;

constexpr QRect PageRect(0, 10, 800, 600);
constexpr QRect BackgroundRect(0, 64, 610, 425);
constexpr QRect TopBackgroundRect(0, 0, 1024, 100);
constexpr QRect TitleRect(20, 70, 480, 64);
constexpr QRect BackKeyRect(520, 70, 54, 47);
constexpr QRect CloseKeyRect(892, 5, 116, 90);
constexpr QRect ListRect(20, 140, 568, 350);
constexpr QRect ScrollBarRect(562, 0, 6, 340); // In the list.
constexpr QPoint SearchBarPosition(751, 100);
constexpr QRect ConnectKeyRect(183, 350, 244, 66);
constexpr QRect detailsRect(int line) { return {0, 174 + 55 * line, 610, 40}; }

constexpr QSize RowSize(550, 89);
constexpr int ScrollStep = 100;
constexpr int RowsInView = 3;
constexpr int DetailsFontSize = 32;

constexpr int Unset = -1; // In the store and to the service alike.
constexpr int LearnedWheelKeys = 13;

// By CanBoxFamily.
constexpr Text familyNames[] = {Text::HwdBoxes, Text::RaiseBoxes, Text::SimpleBoxes, Text::NoBox};

CanBusManager *canBus() { return CanBusManager::instance(); }

// The steering-wheel keys that were learned through one box mean nothing to the next.
void announceChangeOfBox()
{
    emit store()->canbusChange();
    store()->setCanbusLearnSwcAdc(QVector<int>(LearnedWheelKeys, Unset).toList());
}

void addBackgrounds(QWidget *page)
{
    auto *background = placed(new QLabel(page), "Icn_background", BackgroundRect);
    background->setPixmap(QPixmap(":/pelo_icon/setup_bg_timeset.png").scaled(background->size()));
    background->setScaledContents(true);

    auto *top = placed(new QLabel(page), "Icn_top_background", TopBackgroundRect);
    top->setPixmap(QPixmap(":/generalicon/topbg.png"));
    top->hide();
}

ItemDelegate *newRowDelegate(QObject *parent)
{
    auto *delegate = new ItemDelegate(parent, false, 0);
    delegate->setCheckIconLayout(ItemDelegate::CheckAtLeft);
    delegate->setHeight(RowSize.height());
    delegate->setWidth(RowSize.width());
    delegate->setColorGroup("MediaListItem");
    return delegate;
}

} // namespace

CanBusBox::CanBusBox(QWidget *parent)
    : QWidget(parent)
    , m_configurations(canBus()->getCanConfig(HwdFamily))
    , m_hwdSeries(canBus()->getHwdCarBusBoxInfoList())
    , m_simpleSeries(canBus()->getSimpleCarBusBoxInfoList())
    , m_raiseSeries(canBus()->getRaiseCarBusBoxInfoList())
{
    setGeometry(PageRect);
    setTextColor(this, Qt::white);
    initList();
    initTextEdit();
    connect(canBus(), &CanBusManager::pluginLoaderStatus, this,
            &CanBusBox::onCanBoxPluginLoaderStatus);
}

void CanBusBox::initList()
{
    addBackgrounds(this);
    initTitleRow();
    initListView();
    initScrolling();

    m_searchBar = new cm::ZemSearchBar(this, 0);
    m_searchBar->setObjectName("searchBar");
    m_searchBar->move(SearchBarPosition);
    m_searchBar->raise();
    m_searchBar->show();
    connect(m_searchBar, &cm::ZemSearchBar::selectValue, this, &CanBusBox::_onSearchResult);
}

void CanBusBox::initTitleRow()
{
    m_title = addCanTitle(this, TitleRect);
    const cm::IconButton *backKey = addCanBackKey(this, BackKeyRect);
    connect(backKey, &cm::IconButton::clicked, this, &CanBusBox::onBackClicked);

    auto *closeKey = placed(new cm::IconButton(this, IconButtonType), "Key_close", CloseKeyRect);
    closeKey->setImageDir(":/generalicon/button/Close.png", ":/generalicon/button/Close_press.png");
    closeKey->hide();
    connect(closeKey, &cm::IconButton::clicked, this, &CanBusBox::onCloseClicked);
}

void CanBusBox::initListView()
{
    m_listView = placed(new QListView(this), "listView", ListRect);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_model = new StringListMode(this);
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(newRowDelegate(this));
}

void CanBusBox::initScrolling()
{
    m_scrollBar = new cm::ScrollBar(m_listView, ScrollBarRect, 0);
    m_scrollBar->setObjectName("scrollBar");
    attachScrollBar(m_listView, m_scrollBar, m_listView);
    m_scrollBar->show();

    auto *scroller = new cm::ListviewScroller(m_listView, this);
    scroller->setItemHeight(ScrollStep);
    connect(scroller, &cm::ListviewScroller::clicked, this, &CanBusBox::onItemClicked);
}

void CanBusBox::initTextEdit()
{
    m_familyLine = addCanLine(this, "Txt_family", detailsRect(0));
    m_seriesLine = addCanLine(this, "Txt_series", detailsRect(1));
    m_modelLine = addMovingCanLine(this, "Txt_model", detailsRect(2));
    m_spareLine = addCanLine(this, "Txt_spare", detailsRect(3));

    int number = 0;
    for (QLabel *line : QList<QLabel *>{m_familyLine, m_seriesLine, m_modelLine, m_spareLine}) {
        line->setStyleSheet("color: rgb(255, 255, 255);");
        setFontSize(line, DetailsFontSize);
        line->setText(QString("Test %1").arg(++number));
    }
    initConnectKey();
    setDetailsVisible(false);
}

void CanBusBox::initConnectKey()
{
    m_connectKey = placed(new cm::TextButton(this), "Key_connect", ConnectKeyRect);
    m_connectKey->setImageDir(":/generalicon/button/btn_244X66_nor.png",
                              ":/generalicon/button/btn_244X66_pre.png",
                              ":/generalicon/button/btn_244X66_dis.png");
    setFontSize(m_connectKey, DetailsFontSize);
    connect(m_connectKey, &cm::TextButton::clicked, this, &CanBusBox::onConnectButtonClicked);
}

void CanBusBox::showEvent(QShowEvent *) { onShowCanBox1(); }
void CanBusBox::hideEvent(QHideEvent *) { m_level = FamilyLevel; }

void CanBusBox::onItemClicked(const QModelIndex &index)
{
    mcuBeep();
    LOG_DEBUG << "onItemClicked >>>>>" << m_level << index.row();
    if (m_level == FamilyLevel)
        onCurrCanBox1(index.row());
    else if (m_level == SeriesLevel)
        onCurrCanBox2(index.row());
    else if (m_level == ModelLevel)
        onCurrCanBox3(index.row());
}

void CanBusBox::onBackClicked()
{
    LOG_DEBUG << m_level;
    if (m_level == FamilyLevel) {
        emit backClicked();
        return;
    }

    mcuBeep();
    if (m_level == SeriesLevel)
        onShowCanBox1();
    else if (m_level == ModelLevel)
        onShowCanBox2();
    else
        onShowCanBox3();
}

void CanBusBox::onCloseClicked()
{
    mcuBeep();
    sendTouch(Qx::TouchCanBoxClose);
}

void CanBusBox::onCurrCanBox1(int row)
{
    m_choice.family = row;
    if (row == NoFamily) {
        dropBox();
    } else if (hasRow(familyNames, row)) {
        m_choice.familyName = translate(familyNames[row]);
        onShowCanBox2();
    }
}

void CanBusBox::onCurrCanBox2(int row)
{
    const SeriesList seriesList = seriesOfFamily();
    LOG_DEBUG << "m_canBox1Id size " << seriesList.size() << "2Id--" << row;
    m_choice.seriesRow = row;
    if (row >= 0 && row < seriesList.size())
        m_choice.seriesName = seriesList.at(row).name;
    onShowCanBox3();
}

void CanBusBox::onCurrCanBox3(int row)
{
    m_choice.modelRow = row;
    refreshConfigurations();
    if (const auto models = modelsOfSeries(); row >= 0 && row < models.size()) {
        m_choice.modelName = models.at(row).displayName;
        m_choice.modelCode = models.at(row).modelCode;
    }
    onShowCanBox4();
}

void CanBusBox::onShowCanBox1()
{
    m_level = FamilyLevel;
    QVector<unsigned int> textIds;
    for (const Text name : familyNames)
        textIds.append(unsigned(name));
    m_model->initStringId(textIds);

    const int storedFamily = store()->getCanBoxSupplierIndex();
    LOG_DEBUG << "curr supplier--" << storedFamily;
    m_model->setCurrentIndex(storedFamily == Unset ? NoFamily : storedFamily);
    m_title->setText(translate(Text::CanBusInterface));
    showList();
}

void CanBusBox::onShowCanBox2()
{
    m_level = SeriesLevel;
    if (m_choice.family == HwdFamily)
        onShowHwdCanBox2();
    else if (m_choice.family == RaiseFamily)
        onShowRaiseCanBox2();
    else if (m_choice.family == SimpleFamily)
        onShowSimpleCanBox2();
}

void CanBusBox::onShowCanBox3()
{
    m_level = ModelLevel;
    if (m_choice.family == HwdFamily)
        onShowHwdCanBox3();
    else if (m_choice.family == RaiseFamily)
        onShowRaiseCanBox3();
    else if (m_choice.family == SimpleFamily)
        onShowSimpleCanBox3();
}

void CanBusBox::onShowCanBox4()
{
    m_level = DetailsLevel;
    m_familyLine->setText(m_choice.familyName);
    m_seriesLine->setText(m_choice.seriesName);
    refreshConfigurations();
    m_modelLine->setText(m_choice.modelName);
    m_spareLine->clear();
    m_title->setText(
        m_title->fontMetrics().elidedText(m_choice.modelName, Qt::ElideRight, m_title->width()));
    m_connectKey->setText(translate(Text::Connect));

    setAllVisible(false, {m_searchBar, m_listView});
    setDetailsVisible(true);
}

void CanBusBox::showSeries(const SeriesList &seriesList)
{
    QStringList names;
    for (const HwdCarBusBoxInfo &series : seriesList)
        names.append(series.name);

    const bool isStoredFamily = store()->getCanBoxSupplierIndex() == m_choice.family;
    const int storedRow = store()->getCanBoxActiveConfigIndex();
    LOG_DEBUG << "curr activeConfigIndex--" << storedRow;
    fillList(m_choice.familyName, names, isStoredFamily ? storedRow : Unset);
}

void CanBusBox::showModels(const SeriesList &seriesList)
{
    const HwdCarBusBoxInfo series = seriesList.value(m_choice.seriesRow);
    QStringList names;
    for (const HwdCarBusBoxItem &model : series.items)
        names.append(model.displayName);

    const int storedSeries = store()->getCanBoxActiveConfigIndex();
    const int storedRow = store()->getCanBoxCarModelIndex();
    const bool isStoredSeries =
        store()->getCanBoxSupplierIndex() == m_choice.family && storedSeries == m_choice.seriesRow;
    LOG_DEBUG << "curr hwd 3 --" << m_choice.family << " carmode --> " << storedRow
              << " active --> " << storedSeries;
    fillList(series.name, names, isStoredSeries ? storedRow : Unset);
}

// An empty list keeps the title of the level above.
void CanBusBox::fillList(const QString &title, const QStringList &names, int checkedRow)
{
    m_model->initListString(names);
    if (!names.isEmpty()) {
        m_model->setCurrentIndex(checkedRow);
        m_title->setText(title);
    }
    showList();
}

void CanBusBox::showList()
{
    LOG_DEBUG << "curr rowCount--" << m_model->rowCount();
    const bool isLong = m_model->rowCount() > RowsInView;
    m_scrollBar->setVisible(isLong);
    m_searchBar->setVisible(isLong && m_level == ModelLevel);
    setDetailsVisible(false);

    m_listView->reset();
    m_listView->scrollToTop();
    m_listView->viewport()->update();
    m_listView->show();
}

void CanBusBox::setDetailsVisible(bool visible)
{
    setAllVisible(visible, {m_connectKey, m_familyLine, m_seriesLine, m_modelLine, m_spareLine});
}

void CanBusBox::refreshConfigurations()
{
    m_configurations = canBus()->getCanConfig(m_choice.family);
    LOG_DEBUG << "curr supplier mun--" << m_configurations.size();
}

CanBusBox::SeriesList CanBusBox::seriesOfFamily() const
{
    // By CanBoxFamily.
    return QList<SeriesList>{m_hwdSeries, m_raiseSeries, m_simpleSeries}.value(m_choice.family);
}

QList<HwdCarBusBoxItem> CanBusBox::modelsOfSeries() const
{
    return seriesOfFamily().value(m_choice.seriesRow).items;
}

void CanBusBox::_onSearchResult(const QString &name)
{
    if (name.isEmpty() || !_isLetter(name.at(0).unicode())) {
        m_listView->scrollToTop();
        return;
    }

    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (index.data().toString().left(1).compare(name, Qt::CaseInsensitive) == 0) {
            m_listView->scrollTo(index, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

bool CanBusBox::_isLetter(ushort code) const
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

void CanBusBox::onConnectButtonClicked()
{
    mcuBeep();
    if (m_choice.family >= HwdFamily && m_choice.family < NoFamily) {
        const HwdCarBusBoxItem model = modelsOfSeries().value(m_choice.modelRow);
        LOG_DEBUG << "2Id" << m_choice.seriesRow << "protocol --" << model.protocolName
                  << model.protocolId;
        request(m_choice, model.protocolId);
    }
    store()->setCanBusTestCmdType(Unset, true);
    announceChangeOfBox();
}

void CanBusBox::dropBox()
{
    if (store()->getCanBoxSupplierIndex() == Unset)
        return;
    request(noBox(), Unset);
    announceChangeOfBox();
    m_model->setCurrentIndex(NoFamily);
    m_listView->viewport()->update();
}

void CanBusBox::request(const Choice &choice, int protocolId)
{
    m_lastSent = choice;
    m_showModelOnceLoaded = choice.family != Unset;
    canBus()->resetCanConfig(choice.family, protocolId);
}

// The user may have browsed on since the request. The service may answer it any number of times,
// and also reports loads of its own.
void CanBusBox::onCanBoxPluginLoaderStatus(bool status)
{
    LOG_DEBUG << "can bus box plugin state--" << status;
    if (!status) {
        storeChoice(noBox());
        store()->setCanBoxCarModelFixId({Unset, Unset, Unset});
        return;
    }

    if (m_lastSent)
        storeChoice(*m_lastSent);
    store()->setCanBoxCarModelFixId(
        {canBus()->getCarSeriesId(), canBus()->getCarProtocolId(), canBus()->getCarModelId()});
    if (std::exchange(m_showModelOnceLoaded, false)) {
        m_choice = *m_lastSent;
        onShowCanBox3();
    }
}

CanBusBox::Choice CanBusBox::noBox() { return {Unset, Unset, Unset, Unset}; }

void CanBusBox::storeChoice(const Choice &choice)
{
    store()->setCanBoxSupplierIndex(choice.family, true);
    store()->setCanBoxCarModelIndex(choice.modelRow, true);
    store()->setCanBoxActiveConfigIndex(choice.seriesRow, true);
    store()->setCanBoxHwdCarModelIndex(choice.modelCode, true);
}

} // namespace settings
