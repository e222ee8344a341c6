#include "browserkeyboard.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QWidget>

#include <emscripten/val.h>

namespace {

const char *boxKind(QObject *focus)
{
    if (!focus)
        return "none";
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    QCoreApplication::sendEvent(focus, &query);
    if (!query.value(Qt::ImEnabled).toBool())
        return "none";
    // A password box (the word's) hides its text; so must the on-screen keyboard.
    return query.value(Qt::ImHints).toInt() & Qt::ImhHiddenText ? "password" : "text";
}

void tell(QObject *focus)
{
    using emscripten::val;
    val detail = val::object();
    detail.set("box", val(boxKind(focus)));
    if (const auto *widget = qobject_cast<QWidget *>(focus)) {
        const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
        detail.set("left", corner.x());
        detail.set("top", corner.y());
        detail.set("width", widget->width());
        detail.set("height", widget->height());
    }
    val options = val::object();
    options.set("detail", detail);
    val::global("window").call<void>(
            "dispatchEvent",
            val::global("CustomEvent").new_(val("quadreltextbox"), options));
}

} // namespace

void BrowserKeyboard::tellPage()
{
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, tell);
}
