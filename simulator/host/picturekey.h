#pragma once

#include <QPushButton>

namespace sim {

/// One of the host's own keys. `name` names its pictures, and as `host_<name>` the key itself.
inline QPushButton *newPictureKey(const QString &name, const QRect &rect, QWidget *parent)
{
    QIcon icon(QString(":/simulator/%1_n.png").arg(name));
    icon.addFile(QString(":/simulator/%1_p.png").arg(name), rect.size(), QIcon::Selected);

    auto *key = new QPushButton(icon, {}, parent);
    key->setObjectName("host_" + name);
    key->setIconSize(rect.size());
    key->setGeometry(rect);
    return key;
}

} // namespace sim
