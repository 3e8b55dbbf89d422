#include "tl_raster_window_scope.h"

#include <QFile>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// Windows shown within a raster window scope are made without OpenGL:
// showing them loads neither the GL integration nor a GL driver, their child
// widgets stay as they were, and the windows made after the scope are ready
// for OpenGL as before.
class TstRasterWindowScope : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("only the X11 platform makes windows ready for OpenGL");
    }

    void windowsShownWithinTheScopeNeedNoOpenGL()
    {
        QWidget window;
        window.resize(200, 100);
        auto *label = new QLabel(QStringLiteral("Sign In"), &window);
        // A window owned by the first, as a shadow window is.
        auto *owned = new QWidget(&window);
        owned->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        owned->resize(240, 140);
        {
            const RasterWindowScope raster;
            window.show();
            owned->show();
        }
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowExposed(owned));
        QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
        QCOMPARE(owned->windowHandle()->surfaceType(), QSurface::RasterSurface);
        QVERIFY(!label->testAttribute(Qt::WA_NativeWindow));

        const QString mapped = MappedFiles();
        QVERIFY(!mapped.contains(QStringLiteral("glx-integration")));
        QVERIFY(!mapped.contains(QStringLiteral("libGLX_mesa")));
        QVERIFY(!mapped.contains(QStringLiteral("_dri.so")));
    }

    void windowsMadeAfterTheScopeAreReadyForOpenGL()
    {
        {
            const RasterWindowScope raster;
        }
        QWidget later;
        // Its window object now, its native window not yet.
        later.setAttribute(Qt::WA_NativeWindow);
        QVERIFY(later.windowHandle());
        QCOMPARE(later.windowHandle()->surfaceType(), QSurface::RasterGLSurface);
    }

private:
    static QString MappedFiles()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
    }
};

QTEST_MAIN(TstRasterWindowScope)
#include "tst_raster_window_scope.moc"
