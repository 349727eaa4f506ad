#pragma once

#include <QWidget>

namespace settings {

class Q7SetupRootPageSettings;

/// The top of the widget tree, which the host places on the screen. Its only page is the root
/// controller.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    enum PageID : int { NoPageYet = 0, SettingsRootPage = 5 };

    explicit MainWidget(QWidget *parent);

    void showPage(MainWidget::PageID id);
    void resume();
    void suspend();
    /// Always takes the key: where there is no page to go back to, it asks the host to leave.
    bool backEvent();
    void retranslateUi() {}
    void hideAllPage() {}

signals:
    void enterUpgradePage();
    int backKey_clicked();
    void touch(int touchId);
    void pageChanged(MainWidget::PageID id);
    void fullscreen(bool on);
    void showclock(bool on);

public slots:
    void onClicked(int index) { showPage(PageID(index)); }

private:
    PageID m_currentPageId = NoPageYet;
    Q7SetupRootPageSettings *m_rootPage = nullptr;
};

} // namespace settings
