#include "browsertargets.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cmath>

namespace {

class FingerSizedMenus : public QProxyStyle
{
public:
    // The page passes its scale to Qt as QT_SCALE_FACTOR: one of the game's pixels is that
    // many CSS pixels.
    FingerSizedMenus()
        : itemHeight(int(std::ceil(24 / qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble())))
    {
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
            size.setHeight(std::max(size.height(), itemHeight));
        return size;
    }

private:
    const int itemHeight;
};

} // namespace

void BrowserTargets::enlargeMenuItems()
{
    QApplication::setStyle(new FingerSizedMenus);
}
