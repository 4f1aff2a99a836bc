#include "shell/views/editorapp.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "shell/appcontext.h"
#include "shell/strings.h"

namespace kadrex {

namespace {
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

int RunEditor(CAppContext&, int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kadrex"));
    window.resize(1100, 720);
    window.show();
    return app.exec();
}

void ShowStartupMessage(std::string_view text, int argc, char** argv) {
    QApplication app(argc, argv);
    QMessageBox::warning(nullptr, Utf8(Str(899)), Utf8(text));
}

}  // namespace kadrex
