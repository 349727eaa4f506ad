#pragma once

#include <QObject>

namespace cm {

enum RestrictionType { DrivingRestriction = 0 };

/// Relays requests between widgets that do not know each other.
class V6TransferStation : public QObject
{
    Q_OBJECT

public:
    /// Not 0 while operation is restricted.
    int getRestrictionState(RestrictionType type);

signals:
    /// The page keys. Every connected page hears them, visible or not.
    void setupPrevPage();
    void setupNextPage();
    void operationRestChanged(int state);
};

/// Hands out the station.
class TransferFunction
{
public:
    static TransferFunction *instance();

    V6TransferStation *getTS();
};

/// Tells the status bar which screen is open.
class StatusBarControl
{
public:
    static StatusBarControl *instance();

    void option_key_change(int option);
};

} // namespace cm
