#include "end.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

namespace {

EndHandler &handler()
{
    static EndHandler current;
    return current;
}

} // namespace

void setEndHandler(EndHandler newHandler)
{
    handler() = std::move(newHandler);
}

void endProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    // Returning to the event loop would let queued events and the rest of the calling
    // procedure run; leave without unwinding instead. The windows go with the process.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
#ifdef Q_OS_WASM
    // A page has no process to end: the program stops here, and the page says so (its onExit).
    emscripten_force_exit(0);
#else
    std::fflush(nullptr);
    std::_Exit(0);
#endif
}
