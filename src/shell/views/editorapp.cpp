#include "shell/views/editorapp.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <optional>

#include "assets/rendermanager.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"
#include "shell/databaseselection.h"
#include "shell/editorstartup.h"
#include "shell/views/dlgmainmenu.h"
#include "shell/views/mainmenuprompts.h"
#include "shell/views/qtext.h"
#include "shell/views/qtuserinterface.h"

namespace kadrex {

namespace {

constexpr int kSplashMs = 5000;

// The splash picture: the program's name on a plain panel. A click takes it away early.
std::unique_ptr<QSplashScreen> ShowSplash() {
    QPixmap picture(520, 300);
    picture.fill(QColor(0x1f, 0x3a, 0x5f));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont title = QApplication::font();
    title.setPointSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 70, 520, 90), Qt::AlignCenter, Utf8(ui::kProgramName));
    QFont subtitle = QApplication::font();
    subtitle.setPointSize(13);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xc8, 0xd6, 0xe5));
    painter.drawText(QRect(0, 160, 520, 40), Qt::AlignCenter, Utf8(Str(898)));
    painter.end();

    auto splash = std::make_unique<QSplashScreen>(picture, Qt::WindowStaysOnTopHint);
    splash->show();
    QTimer::singleShot(kSplashMs, splash.get(), &QWidget::close);
    QApplication::processEvents();
    return splash;
}

// Lends the context the editor's message boxes while the editor runs.
class CUiLoan {
public:
    CUiLoan(CAppContext& context, CUserInterface& ui) : context_(context), previous_(context.Ui()) {
        context_.SetUi(ui);
    }
    ~CUiLoan() { context_.SetUi(previous_); }
    CUiLoan(const CUiLoan&) = delete;
    CUiLoan& operator=(const CUiLoan&) = delete;

private:
    CAppContext& context_;
    CUserInterface& previous_;
};

// The editor speaks French whatever the system's language, so Qt's own texts (the buttons of
// the message boxes, the file dialogs) are taken in French too, when Qt's translations are
// installed; without them they stay in English.
void UseQtFrench(QTranslator& translator) {
    if (translator.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
}

}  // namespace

int RunEditor(CAppContext& context, int argc, char** argv, const SEditorViews& views) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(Utf8(ui::kProgramName));
    QTranslator qtFrench;
    UseQtFrench(qtFrench);
    // Texts sort as the user's language sorts them.
    QLocale::setDefault(QLocale::system());

    CQtUserInterface userInterface;
    CUiLoan loan(context, userInterface);

    std::unique_ptr<QSplashScreen> splash;
    if (context.settings.showSplash) {
        splash = ShowSplash();
    }

    const SDatabaseEntryPoints entries = AvailableDatabaseEntryPoints();
    PrepareEditorDatabase(context, entries);

    CQtMainMenuPrompts prompts;
    DlgMainMenu window(context, prompts, entries);
    window.SetEditorViews(views);
    userInterface.SetParent(&window);

    // The default database is kept as a container for "Rétablir par défaut".
    if (NeedsDefaultContainer(context, entries)) {
        window.ExportCurrentDatabase(DefaultContainerPath(context.settings.programFolder));
    }

    // The 3D preview: the main window holds the renderer for the whole run.
    const std::filesystem::path pluginFile =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / kRendererFile;
    CRenderManagerHost& renderer = context.Renderer();
    std::optional<CRenderManagerUse> rendererUse;
    if (UsesRenderer(context.settings, pluginFile)) {
        renderer.Enable(pluginFile);
        rendererUse.emplace(renderer);
        const bool loaded = rendererUse->Loaded() != nullptr;
        if (RendererRefusesStart(context.settings, loaded)) {
            if (splash) {
                splash->close();
            }
            userInterface.SetParent(nullptr);
            userInterface.Message(Str(844));
            return 1;
        }
        if (!loaded) {
            // Without the graphics archive a plug-in that does not load costs the preview
            // only: the views work without one.
            rendererUse.reset();
            renderer.Disable();
        }
    }

    window.Initialise();
    window.show();
    if (splash) {
        splash->raise();
    }
    const int code = app.exec();
    context.supportTables.Free();
    return code;
}

void ShowStartupMessage(std::string_view text, int argc, char** argv) {
    QApplication app(argc, argv);
    QMessageBox::warning(nullptr, Utf8(Str(899)), Utf8(text));
}

}  // namespace kadrex
