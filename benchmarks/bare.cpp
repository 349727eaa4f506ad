#include "benchmarks/barewindow.h"

#include <QApplication>

#include <cstdio>

// bare-qt PICTURE: like the simulator's console, it says "ok" once its first frame is done.
int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    BareWindow window(QApplication::arguments().value(1));
    window.show();
    QApplication::processEvents();

    std::puts("ok");
    std::fflush(stdout);
    return QApplication::exec();
}
