#include "shell/views/editorapp.h"

#include <QApplication>
#include <QMainWindow>

#include "shell/appcontext.h"

namespace kadrex {

int RunEditor(CAppContext&, int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kadrex"));
    window.resize(1100, 720);
    window.show();
    return app.exec();
}

}  // namespace kadrex
