#pragma once

#include "platform/vehiclebus.h"

#include <QWidget>

#include <optional>

class QLabel;
class QListView;
class QModelIndex;
class QScrollBar;
class ScrollLabel;

namespace cm {
class TextButton;
class ZemSearchBar;
} // namespace cm

namespace settings {

class StringListMode;

/// Leads through box family, car series and car model to a Connect key. A choice is stored only
/// once the CAN-bus service reports that it is loaded. The root keeps the page.
class CanBusBox : public QWidget
{
    Q_OBJECT

public:
    explicit CanBusBox(QWidget *parent);

    void retranslateUi() {}

signals:
    void backClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void onCanBoxPluginLoaderStatus(bool status);
    void onItemClicked(const QModelIndex &index);
    void onBackClicked();
    void onCloseClicked();
    void onConnectButtonClicked();
    void _onSearchResult(const QString &name);
    bool _isLetter(ushort code) const;

private:
    using SeriesList = QList<canservice::HwdCarBusBoxInfo>;

    enum Level { FamilyLevel, SeriesLevel, ModelLevel, DetailsLevel };
    /// The rows of the first list, and the numbers by which the service knows the families.
    enum CanBoxFamily { HwdFamily, RaiseFamily, SimpleFamily, NoFamily };

    struct Choice {
        int family = HwdFamily;
        int seriesRow = 0;
        int modelRow = 0;
        int modelCode = 0;
        QString familyName{};
        QString seriesName{};
        QString modelName{};
    };

    void initList();
    void initTitleRow();
    void initListView();
    void initScrolling();
    void initTextEdit();
    void initConnectKey();

    // A row was chosen: a family, a series, a model.
    void onCurrCanBox1(int row);
    void onCurrCanBox2(int row);
    void onCurrCanBox3(int row);

    // Each goes to its level: the families, the series, the models, the details.
    void onShowCanBox1();
    void onShowCanBox2();
    void onShowCanBox3();
    void onShowCanBox4();

    void onShowHwdCanBox2() { showSeries(m_hwdSeries); }
    void onShowRaiseCanBox2() { showSeries(m_raiseSeries); }
    void onShowSimpleCanBox2() { showSeries(m_simpleSeries); }
    void onShowHwdCanBox3() { showModels(m_hwdSeries); }
    void onShowRaiseCanBox3() { showModels(m_raiseSeries); }
    void onShowSimpleCanBox3() { showModels(m_simpleSeries); }

    void showSeries(const SeriesList &seriesList);
    void showModels(const SeriesList &seriesList);
    void fillList(const QString &title, const QStringList &names, int checkedRow);
    void showList();
    void setDetailsVisible(bool visible);
    void refreshConfigurations();

    SeriesList seriesOfFamily() const;
    /// Empty if the chosen series lies outside its list.
    QList<canservice::HwdCarBusBoxItem> modelsOfSeries() const;

    void dropBox();
    void request(const Choice &choice, int protocolId);
    static Choice noBox();
    static void storeChoice(const Choice &choice);

    StringListMode *m_model = nullptr;
    QListView *m_listView = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    cm::ZemSearchBar *m_searchBar = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_familyLine = nullptr;
    QLabel *m_seriesLine = nullptr;
    ScrollLabel *m_modelLine = nullptr;
    QLabel *m_spareLine = nullptr;
    cm::TextButton *m_connectKey = nullptr;

    Level m_level = FamilyLevel;
    Choice m_choice; // Where the user has browsed to.
    std::optional<Choice> m_lastSent;
    bool m_showModelOnceLoaded = false;
    QList<canservice::CanConfig> m_configurations;
    SeriesList m_hwdSeries;
    SeriesList m_simpleSeries;
    SeriesList m_raiseSeries;
};

} // namespace settings
