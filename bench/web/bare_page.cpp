// The browser bench's yardstick (make bench-web): what any Qt for WebAssembly program does that
// asks one name and then shows a clock, with nothing of the game. Its first box is titled as the
// game's first box is, so that one instrument times both; its clock is set every millisecond
// from the elapsed time, as the game's clock is.
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QInputDialog::getText(nullptr, QStringLiteral("Player 1"),
                          QStringLiteral("Enter the name of Player 1:"), QLineEdit::Normal,
                          QStringLiteral("Player 1"));

    QLabel clock(QStringLiteral("0.00"));
    clock.setWindowTitle(QStringLiteral("Bare clock"));
    // A plain top-level window fills the page; the game's board has a size of its own.
    clock.setGeometry(40, 40, 240, 60);

    QElapsedTimer elapsed;
    elapsed.start();
    QTimer timer;
    timer.setInterval(1);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &clock, [&] {
        clock.setText(QString::number(elapsed.nsecsElapsed() / 1e9, 'f', 2));
    });
    timer.start();
    clock.show();
    return app.exec();
}
