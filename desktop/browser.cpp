#include "browser.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QInputMethod>
#include <QPointer>
#include <QTimer>
#include <QWidget>

void Browser::prepare()
{
    // Qt brings only DejaVu to the page; the windows are drawn for the stand-ins' measures.
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());

    // The browser gives its keyboard to the field only while Qt shows its input method, which
    // Qt does on a click into a box. A box the game focuses itself (the name boxes as they
    // open, the next letter box, the word box) must show it too, or typing goes nowhere.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        if (!now || !now->testAttribute(Qt::WA_InputMethodEnabled))
            return;
        QTimer::singleShot(0, now, [box = QPointer<QWidget>(now)] {
            if (box && box->hasFocus())
                QGuiApplication::inputMethod()->show();
        });
    });
}
