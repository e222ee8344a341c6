#include "browserreader.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <emscripten/val.h>

#include <string>

namespace {

using emscripten::val;

val page()
{
    return val::global("quadrelReader");
}

val utf8(const QString &text)
{
    return val(text.toStdString());
}

// What the page says, a text at a time.
void say(const QStringList &texts)
{
    val list = val::array();
    for (const QString &text : texts)
        list.call<void>("push", utf8(text));
    page().call<void>("say", list);
}

// The control as the page finds Qt's mirror of it (its window's element, its place in the
// window) and as a reader presents it when it takes the focus. A password box's value is the
// stars Qt's accessible line edit gives in its place.
val control(QAccessibleInterface *accessible, QWidget *widget)
{
    val found = val::object();
    const QWindow *window = widget->window()->windowHandle();
    const QRect rect = accessible->rect();
    const QPoint at = window ? window->mapFromGlobal(rect.topLeft()) : rect.topLeft();
    // Asked of a window not yet made, winId() would make it.
    const WId id = window && window->handle() ? window->winId() : 0;
    found.set("window", "qt-window-" + std::to_string(id));
    found.set("x", at.x());
    found.set("y", at.y());
    found.set("width", rect.width());
    found.set("height", rect.height());
    found.set("name", utf8(accessible->text(QAccessible::Name)));
    found.set("description", utf8(accessible->text(QAccessible::Description)));
    QAccessibleTextInterface *text = accessible->textInterface();
    if (text && accessible->role() == QAccessible::EditableText) {
        int start = text->cursorPosition();
        int end = start;
        if (text->selectionCount() > 0)
            text->selection(0, &start, &end);
        found.set("value", utf8(accessible->text(QAccessible::Value)));
        found.set("selectionStart", start);
        found.set("selectionEnd", end);
        found.set("password", bool(accessible->state().passwordEdit));
    }
    return found;
}

// What a box says as it opens: its title, then its visible texts in order (a prompt, a
// message), as a reader reads a dialog that appears.
void collectTexts(QAccessibleInterface *accessible, QStringList &texts)
{
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString name = child->text(QAccessible::Name);
        if (child->role() == QAccessible::StaticText && !name.isEmpty() && !texts.contains(name))
            texts << name;
        collectTexts(child, texts);
    }
}

QStringList boxTexts(QAccessibleInterface *box)
{
    QStringList texts{ box->text(QAccessible::Name) };
    collectTexts(box, texts);
    return texts;
}

void tellPage(QAccessibleEvent *event);
QAccessible::UpdateHandler previousHandler = nullptr;

// Qt hands an event on to the next handler, or to its platform's mirror in the page, only
// while this one is out of the way (desktop/maskededit.cpp passes its stars on the same way;
// installed later, it comes first, so what reaches this handler is already masked).
void passOn(QAccessibleEvent *event)
{
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellPage);
}

// Whether the page hears of the event, asked before anything is looked up: of a control only
// while it has the focus, as on the desktop (the clock's name changes once a tick, but it never
// takes the focus), of each box as it opens, and of a main window as it shows.
bool toldOf(const QAccessibleEvent *event, const QWidget *widget)
{
    switch (event->type()) {
    case QAccessible::Focus:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        return widget->hasFocus();
    case QAccessible::DialogStart:
        return true;
    case QAccessible::ObjectShow:
        return widget->isWindow() && !qobject_cast<const QDialog *>(widget);
    default:
        return false;
    }
}

void tellPage(QAccessibleEvent *event)
{
    // Qt's mirror is brought up to date first, so that the page finds what it is told of; but
    // a mirror's description is the page's to set, as its control takes the focus: changed on
    // the focused mirror, Chromium tells a reader of it and Firefox does not, so the page says
    // it instead.
    if (event->type() != QAccessible::DescriptionChanged)
        passOn(event);
    auto *widget = event->child() < 0 ? qobject_cast<QWidget *>(event->object()) : nullptr;
    if (!widget || !toldOf(event, widget) || page().isUndefined())
        return;
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (!accessible)
        return;
    switch (event->type()) {
    case QAccessible::Focus:
    case QAccessible::DescriptionChanged:
        page().call<void>("focus", control(accessible, widget));
        break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        page().call<void>("update", control(accessible, widget));
        break;
    case QAccessible::NameChanged:
        say({ accessible->text(QAccessible::Name) });
        break;
    case QAccessible::DialogStart:
        say(boxTexts(accessible));
        break;
    case QAccessible::ObjectShow:
        say({ accessible->text(QAccessible::Name) });
        break;
    default:
        break;
    }
}

} // namespace

void BrowserReader::start()
{
    previousHandler = QAccessible::installUpdateHandler(tellPage);
    // Qt's mirror starts from the root object, which the application's exec() would set only
    // after the first box, which is already up when the page switches the mirror on.
    QAccessible::setRootObject(qApp);
}
