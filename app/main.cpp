#include "window/Form1.h"
#include "window/Translations.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    tintaro::InstallTranslations(app);
    tintaro::Form1 form;
    form.show();
    return app.exec();
}
