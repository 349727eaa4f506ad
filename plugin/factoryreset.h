#pragma once

#include <QObject>

namespace mem {
class SettingsExe;
}

/// The guide points of a new unit, as x and y of left top, left bottom, right top, right bottom.
/// Other libraries of the unit find them by this name.
extern Q_DECL_EXPORT const qint32 RevLineInit_[8];

namespace settings {

/// Carries out the factory reset. A child of the root.
class GeneralFunctionHandler : public QObject
{
    Q_OBJECT

public:
    explicit GeneralFunctionHandler(QObject *parent);

    void resetCameraLine();

public slots:
    /// A step that fails does not hold up the others. The unit restarts soon after the last.
    void onFactoryReset();

private:
    void eraseFiles();

    mem::SettingsExe *m_store;
};

} // namespace settings
