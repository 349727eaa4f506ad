#pragma once

#include "common/pageids.h"
#include "pages/general/choicelist.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class c50_003_lu_language_list;
}

namespace settings {

/// The unit's languages. The checked one is the translator's, which lags behind the stored one.
class LuLanguageModel : public ChoiceModel
{
    Q_OBJECT

public:
    explicit LuLanguageModel(QObject *parent);

    void initLangString();

protected:
    bool isInForce(int row) const override;
};

/// The list of languages, kept by the root. A tap stores a language at once; the translator follows
/// a moment later, or when the page is left.
class LuLanguageSetting : public QWidget
{
    Q_OBJECT

public:
    explicit LuLanguageSetting(QWidget *parent);
    ~LuLanguageSetting() override;

    void retranslateUi() {}

signals:
    void languageSignalShowPage(SettingPageType page);

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void itemClicked(const QModelIndex &index);
    void on_back_clicked();
    void onTimer();

private:
    void init();
    void initList();
    void applyPendingChoice();

    std::unique_ptr<Ui::c50_003_lu_language_list> m_ui;
    LuLanguageModel *m_model;
    QTimer m_applyTimer;
    int m_langKind;
};

} // namespace settings
