// The floor the client's start is measured against: a bare Qt program that
// shows one frameless dialog of the login dialog's size.
#include <QApplication>
#include <QDialog>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QDialog dialog(nullptr, Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    dialog.setFixedSize(446, 346);
    dialog.show();
    return app.exec();
}
