#include "window/AccessibleFactories.h"
#include "window/Form1.h"
#include "window/Translations.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // A Wayland compositor matches the window to the desktop entry, and so to its icon and name,
    // by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTARO_APP_ID));
    tintaro::InstallTranslations(app);
    tintaro::InstallAccessibleFactories();
    tintaro::Form1 form;
    form.show();
    return app.exec();
}
