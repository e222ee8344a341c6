#include "browserkeyboard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>

#include <emscripten/val.h>

namespace {

// The game's text boxes are line edits; a password box (the word's) hides its text, and so must
// the on-screen keyboard.
const char *boxKind(QObject *focus)
{
    const auto *edit = qobject_cast<QLineEdit *>(focus);
    if (!edit || edit->isReadOnly())
        return "none";
    return edit->echoMode() == QLineEdit::Normal ? "text" : "password";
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

bool settling = false;

// The focus settles in steps: a window shown is activated after the focus was set in it,
// and the window hidden next may report its own. The page hears of each step, and once of
// where the focus is when they are done.
void tellNowAndSettled()
{
    tell(QGuiApplication::focusObject());
    if (settling)
        return;
    settling = true;
    QTimer::singleShot(0, qGuiApp, [] {
        settling = false;
        tell(QGuiApplication::focusObject());
    });
}

// Not every step is signalled as a change of the focus object: a window shown again gets the
// focus back into its box with no such signal. Every focus event and activation is.
class FocusWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            tellNowAndSettled();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void BrowserKeyboard::tellPage()
{
    static FocusWatch watch;
    qGuiApp->installEventFilter(&watch);
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, tellNowAndSettled);
}
