#include "browser.h"

#include "browserkeyboard.h"
#include "browserreader.h"
#include "browsertargets.h"

#include <QDirIterator>
#include <QFontDatabase>

void Browser::prepare()
{
    // Qt brings only DejaVu to the page; the windows are drawn for the stand-ins' measures.
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    BrowserTargets::enlargeMenuItems();
    BrowserReader::start();
    BrowserKeyboard::tellPage();
}
