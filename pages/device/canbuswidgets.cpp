#include "pages/device/canbuswidgets.h"

#include "common/widgets.h"
#include "platform/translator.h"

namespace settings {
namespace {

constexpr Qt::Alignment LineAlignment = Qt::AlignHCenter | Qt::AlignTop;

} // namespace

QLabel *addCanTitle(QWidget *page, const QRect &geometry)
{
    auto *title = placed(new QLabel(translate(Text::CanBusInterface), page), "Txt_title", geometry);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFontSize(title, CanTitleFontSize);
    return title;
}

cm::IconButton *addCanBackKey(QWidget *page, const QRect &geometry)
{
    auto *key = placed(new cm::IconButton(page, IconButtonType), "Key_back", geometry);
    key->setImageDir(":/pelo_icon/setup_btn_Return_n.png", ":/pelo_icon/setup_btn_Return_p.png");
    return key;
}

QLabel *addCanLine(QWidget *page, const char *name, const QRect &geometry)
{
    auto *line = placed(new QLabel(page), name, geometry);
    line->setAlignment(LineAlignment);
    return line;
}

ScrollLabel *addMovingCanLine(QWidget *page, const char *name, const QRect &geometry)
{
    auto *line = placed(new ScrollLabel(page), name, geometry);
    line->setAlignment(LineAlignment);
    (new SLabelManager(page))->addLabel(line);
    return line;
}

} // namespace settings
