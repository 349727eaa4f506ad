#include "pages/device/stringlistmodel.h"

#include "platform/translator.h"

#include <utility>

namespace settings {
namespace {

constexpr int PlainType = 0;

QVariant complexData(const ComPlxItemInfo &item, int role)
{
    // clang-format off
    switch (role) {
    case Qt::StatusTipRole:  return item.value;
    case ItemTypeRole:       return item.type;
    case ItemState1Role:     return item.state1;
    case ItemState2Role:     return item.state2;
    case ItemIconRole:       return item.iconPath;
    case ItemEnableRole:     return item.enabled;
    case ItemSlideValueRole: return item.slideValue;
    case ItemIntRole:        return item.intValue;
    case ItemCpStateRole:    return item.cpState;
    default:                 return {};
    }
    // clang-format on
}

QVariant plainData(int role)
{
    if (role == ItemTypeRole)
        return PlainType;
    return role == ItemEnableRole ? QVariant(true) : QVariant();
}

} // namespace

void ComPlxItemInfo::setSlideValue(int newValue, bool enable)
{
    slideValue = newValue;
    enabled = enable;
}

void ComPlxItemInfo::setValue(const QString &newValue, bool enable)
{
    value = newValue;
    enabled = enable;
}

void ComPlxItemInfo::setState(int which, bool on)
{
    if (which == 1)
        state1 = on;
    else if (which == 2)
        state2 = on;
}

StringListMode::StringListMode(QObject *parent)
    : QAbstractItemModel(parent)
{}

QModelIndex StringListMode::index(int row, int column, const QModelIndex &) const
{
    return createIndex(row, column);
}

int StringListMode::rowCount(const QModelIndex &parent) const
{
    return parent.row() == None ? getListCount() : 0;
}

int StringListMode::getListCount() const
{
    return m_textIds.isEmpty() ? m_texts.size() : m_textIds.size();
}

QVariant StringListMode::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0)
        return {};

    switch (role) {
    case Qt::DisplayRole:
        return rowText(row);
    case Qt::CheckStateRole:
        return int(row == m_currentRow ? Qt::Checked : Qt::Unchecked);
    case ItemTextColorRole:
        return row == m_coloredRow ? m_textColor : None;
    case ItemIconPathRole:
        return row < m_iconPaths.size() ? QVariant(m_iconPaths.at(row)) : QVariant(None);
    default:
        const ComPlxItemInfo *item = complexItem(row);
        return item ? complexData(*item, role) : plainData(role);
    }
}

QVariant StringListMode::rowText(int row) const
{
    if (row < m_texts.size())
        return m_texts.at(row);
    if (row < m_textIds.size())
        return QString(Translator::translate(int(m_textIds.at(row))) + m_appendedTexts.at(row));
    return {};
}

Qt::ItemFlags StringListMode::flags(const QModelIndex &index) const
{
    if (!index.isValid() || m_uncheckableRows.contains(index.row()))
        return Qt::NoItemFlags;

    const Qt::ItemFlags plain = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    const bool isPlain = data(index, ItemTypeRole).toInt() == PlainType;
    return isPlain ? plain : plain | Qt::ItemNeverHasChildren;
}

void StringListMode::initListString(const QStringList &texts)
{
    clear();
    m_texts = texts;
}

void StringListMode::initStringId(QVector<unsigned int> textIds)
{
    clear();
    m_textIds = std::move(textIds);
    m_appendedTexts = QVector<QString>(m_textIds.size()).toList();
}

void StringListMode::clear()
{
    m_complexItems.clear();
    m_uncheckableRows.clear();
    m_texts.clear();
    m_textIds.clear();
    m_appendedTexts.clear();
    m_iconPaths.clear();
    m_currentRow = m_coloredRow = m_textColor = None;
}

void StringListMode::setAppendString(int row, const QString &text)
{
    if (row >= 0 && row < m_appendedTexts.size())
        m_appendedTexts[row] = text;
}

void StringListMode::setTextColor(int row, int color)
{
    m_coloredRow = row;
    m_textColor = color;
}

void StringListMode::setCannotCheckAble(int row, bool cannot)
{
    if (cannot)
        m_uncheckableRows.insert(row);
    else
        m_uncheckableRows.remove(row);
}

void StringListMode::setPropertyList(const QString &name, const QList<QVariant> &values)
{
    m_properties.insert(name, values);
}

ComPlxItemInfo *StringListMode::complexItem(int row) const
{
    const auto found = m_complexItems.find(row);
    return found == m_complexItems.end() ? nullptr : found->second.get();
}

void StringListMode::setItemIsComplx(int row, ComPlxItemInfo *item)
{
    if (item != complexItem(row))
        m_complexItems[row].reset(item);
}

void StringListMode::setButtonIconPath(int row, const QString &path)
{
    if (ComPlxItemInfo *item = complexItem(row))
        item->setIconPath(path);
}

void StringListMode::updateButtonState(int row, bool state1, bool state2)
{
    if (ComPlxItemInfo *item = complexItem(row)) {
        item->setState(1, state1);
        item->setState(2, state2);
    }
}

void StringListMode::updateCurrentValue(int row, const QString &value, bool enabled)
{
    if (ComPlxItemInfo *item = complexItem(row))
        item->setValue(value, enabled);
}

void StringListMode::updateCurrentSlideValue(int row, int value, bool enabled)
{
    if (ComPlxItemInfo *item = complexItem(row))
        item->setSlideValue(value, enabled);
}

void StringListMode::updateCurrentCPState(int row, int state)
{
    if (ComPlxItemInfo *item = complexItem(row))
        item->setCPState(state);
}

} // namespace settings
