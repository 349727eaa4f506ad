#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

class QLabel;
class QPushButton;

/// The theme's text styles, by the name of their group and the state of their row.
class ColorGroup
{
public:
    enum State : unsigned { Normal = 0, Selected = 1, Disabled = 2, Checked = 3 };

    static void setFontColor(QFont &font, const QString &group, int size, unsigned state);
    static QColor colorNotOutLine(const QString &group, unsigned state);
};

namespace cm {

/// Colours a caption by the state of the key beneath it. It makes itself a child of the key.
class ColorControl : public QObject
{
    Q_OBJECT

public:
    ColorControl(QPushButton *key, QLabel *caption);

    /// Colours a label by the group that its accessible description names.
    static void setDescription(QLabel *label);
};

/// The same for a caption without an outline, in the colours of a given group.
class ColorControlNoOutLine : public QObject
{
    Q_OBJECT

public:
    ColorControlNoOutLine(QPushButton *key, QLabel *caption, const QString &group);
};

} // namespace cm
