#pragma once

#include "common/translatedwidget.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class c20_060_setup_tab;
}

namespace cm {
class ScrollManage;
}

namespace settings {

/// The scrolling column of tab keys. It reports a tapped key by its page id and leaves the rest to
/// the root, which owns the form.
class c20_060_setup_tab_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    /// For scrollTo(): whichever key is checked.
    static constexpr int CheckedKey = 104;

    c20_060_setup_tab_widget(QWidget *parent, Ui::c20_060_setup_tab *ui);
    ~c20_060_setup_tab_widget() override;

    /// Brings a key to the top, as far as the column reaches.
    void scrollTo(int id);
    void setItemsEnabled(bool enabled);
    void resume() {}
    void retranslateUi() override {}

signals:
    void itemClicked(int id);

public slots:
    /// Checks a key without reporting it.
    void setItemSelect(int id);
    void DisableAllKeys() { setItemsEnabled(false); }
    void onLanguageChanged() { retranslateUi(); }
    void onFillButtonsTimerout() {}

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onPageKeyClicked(int id) { emit itemClicked(id); }

private:
    void init();

    Ui::c20_060_setup_tab *m_ui;
    QButtonGroup *m_buttonGroup = nullptr;
    std::unique_ptr<cm::ScrollManage> m_scrollManage;
};

} // namespace settings
