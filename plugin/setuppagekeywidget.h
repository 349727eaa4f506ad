#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SetupPageKeyWidget;
}

/// The strip with the previous-page and next-page keys, which the root lays over the pages that
/// scroll. It knows no page: the host's station relays each press to all of them.
class SetupPageKeyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SetupPageKeyWidget(QWidget *parent);
    ~SetupPageKeyWidget() override;

private slots:
    void on_Key_prev_page_clicked();
    void on_Key_next_page_clicked();

private:
    std::unique_ptr<Ui::SetupPageKeyWidget> m_ui;
};
