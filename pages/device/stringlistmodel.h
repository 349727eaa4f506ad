#pragma once

#include <QAbstractItemModel>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <map>
#include <memory>

namespace settings {

enum ItemRole {
    ItemTypeRole = Qt::UserRole + 100,
    ItemState1Role,
    ItemState2Role,
    ItemIconRole,
    ItemEnableRole,
    ItemSlideValueRole,
    ItemIntRole,
    ItemCpStateRole,
    ItemTextColorRole,
    ItemIconPathRole,
};

/// What a row can carry besides its text. The model only keeps and serves it.
struct ComPlxItemInfo {
    QString iconPath;
    int type = 0;
    int intValue = 0;
    int slideValue = 0;
    QString value;
    bool enabled = false;
    bool state1 = false;
    bool state2 = false;
    int cpState = 0;

    void setIconPath(const QString &path) { iconPath = path; }
    void setSlideValue(int newValue, bool enable);
    void setValue(const QString &newValue, bool enable);
    /// Sets state 1 or 2.
    void setState(int which, bool on);
    void setCPState(int state) { cpState = state; }
};

/// A flat list of plain texts or of the host's text ids, of which one row can be checked.
///
/// It tells its views of no change: whoever changes it resets or repaints them.
class StringListMode : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit StringListMode(QObject *parent);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &) const override { return {}; }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex & = {}) const override { return 1; }
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Both clear the model first.
    void initListString(const QStringList &texts);
    void initStringId(QVector<unsigned int> textIds);
    /// Forgets all but the property lists.
    void clear();

    void initIconPath(const QStringList &paths) { m_iconPaths = paths; }
    /// What follows the translation in a row that has a text id.
    void setAppendString(int row, const QString &text);
    void setCurrentIndex(int row) { m_currentRow = row; }
    void setTextColor(int row, int color);
    void setCannotCheckAble(int row, bool cannot);
    /// Empty for a row that has a text id.
    QString getString(int row) const { return m_texts.value(row); }
    int getListCount() const;

    void setPropertyList(const QString &name, const QList<QVariant> &values);
    QList<QVariant> getPropertyList(const QString &name) const { return m_properties.value(name); }

    /// Takes the item over, and deletes the one that it replaces.
    void setItemIsComplx(int row, ComPlxItemInfo *item);
    // These pass over a row without such an item.
    void setButtonIconPath(int row, const QString &path);
    void updateButtonState(int row, bool state1, bool state2);
    void updateCurrentValue(int row, const QString &value, bool enabled);
    void updateCurrentSlideValue(int row, int value, bool enabled);
    void updateCurrentCPState(int row, int state);

private:
    static constexpr int None = -1;

    QVariant rowText(int row) const;
    ComPlxItemInfo *complexItem(int row) const;

    QStringList m_texts;
    QVector<unsigned int> m_textIds;
    QStringList m_appendedTexts; // One for each text id.
    QStringList m_iconPaths;
    QSet<int> m_uncheckableRows;
    std::map<int, std::unique_ptr<ComPlxItemInfo>> m_complexItems;
    QMap<QString, QList<QVariant>> m_properties;
    int m_currentRow = None;
    int m_coloredRow = None;
    int m_textColor = None;
};

} // namespace settings
