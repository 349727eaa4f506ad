#pragma once

#include <QEvent>
#include <QWidget>

namespace settings {

/// A widget that answers a change of language by relabelling itself. The event goes no further, so
/// its children do not hear of it.
class TranslatedWidget : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void retranslateUi() = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::LanguageChange)
            return QWidget::event(event);
        retranslateUi();
        return true;
    }
};

} // namespace settings
