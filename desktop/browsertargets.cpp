#include "browsertargets.h"

#include <QApplication>
#include <QMenu>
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

// Gives each popup menu the style as Qt first polishes it, before it measures its items. As the
// program's own style it would be asked about everything every window draws: in the page that
// put off the first name box by some 25 ms.
class MenuStyler : public QObject
{
public:
    explicit MenuStyler(QObject *parent)
        : QObject(parent), style(new FingerSizedMenus)
    {
        style->setParent(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *menu = qobject_cast<QMenu *>(watched); menu && menu->style() != style)
                menu->setStyle(style);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStyle *const style;
};

} // namespace

void BrowserTargets::enlargeMenuItems()
{
    qApp->installEventFilter(new MenuStyler(qApp));
}
