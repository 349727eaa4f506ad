#pragma once

#include <QObject>

class QLabel;
class QPushButton;

namespace settings {

/// Puts the on or off picture of a switch on a form's key, and the matching text on an optional
/// label. It keeps no state and leaves the key's checked state alone. Its page owns it.
class LuSetupToggleKey : private QObject
{
    Q_OBJECT

public:
    LuSetupToggleKey(QPushButton *button, QLabel *label, QString onText, QString offText);
    explicit LuSetupToggleKey(QPushButton *button);

    void showToggleKey(bool on);
    void showToggleSWKey(bool on) { showToggleKey(on); }
    /// The label follows at the next showToggleKey().
    void setLabelsString(const QString &onText, const QString &offText);

private:
    QPushButton *button;
    QLabel *label;
    QString onText;
    QString offText;
};

} // namespace settings
