#pragma once
// The editor's main window: the current database as three linked lists (continents, the
// countries of the continent, the clubs of the country), the statistics panels, and the menus
// and buttons of the database commands and the editing views.
//
// Every list, order and figure comes from the core (shell/mainmenumodel.h); the commands'
// rules from shell/databaseselection.h; the whole-database work through the entry points the
// window is given (an empty entry point leaves its commands disabled). Questions and messages
// go through the context's user interface; views of its own through CMainMenuPrompts.

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "editing/document.h"
#include "shell/admincommands.h"
#include "shell/databasecommands.h"
#include "shell/mainmenumodel.h"
#include "shell/views/editorviews.h"
#include "world/ids.h"

class QAction;
class QActionGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace kadrex {

class CAppContext;
class CMainMenuPrompts;
class CQtAdminPrompts;
class CWorld;
class DlgHistory;
class CDlgErrorList;

// The window listens to every open database: their edits change its lists and statistics,
// their histories its modified mark and the commands of the "Edition" menu.
class DlgMainMenu : public QMainWindow, private CDocumentListener {
    Q_OBJECT

public:
    DlgMainMenu(CAppContext& context, CMainMenuPrompts& prompts, SDatabaseEntryPoints entries,
                QWidget* parent = nullptr);
    ~DlgMainMenu() override;

    // The end of the start-up: fills the continent list (first selected) and the language list
    // (the database's language selected), gives that language to the database, adds the
    // administration menu when it is switched on, hides the language controls unless they are
    // to be shown, and fills the other lists.
    void Initialise();
    bool Initialised() const { return initialised_; }

    // Runs the export of the current database into `target` behind the progress view (used at
    // start for "database/default.tdb"). False when it did not complete.
    bool ExportCurrentDatabase(const std::filesystem::path& target);

    // Whether any open database has edits that were not saved: the window's modified mark,
    // and whether quitting asks first.
    bool IsModified() const;

    // After the current database changed: rebuilds the country list of the selected continent,
    // the club list of the selected country and the statistics (the world's totals computed
    // again); updates the title and which commands are enabled.
    void Refresh();

    int SelectedContinent() const { return continent_; }
    int SelectedCountry() const { return country_; }
    // The selected club's reference, or 0 when none is selected.
    ClubRef SelectedClub() const;
    // Selects the club's row of the club list, when it is there.
    void SelectClubInList(ClubRef club);
    EClubSort SortKey() const { return sort_; }
    void SetSortKey(EClubSort sort);
    // Shows a club in the lists: its continent, its country and the club selected.
    void ShowClub(ClubRef club);

    // The history view, once it was opened ("Historique"), else nullptr.
    DlgHistory* HistoryView() const { return history_; }
    // The list "Vérifier logos" last showed; nullptr before it showed one.
    CDlgErrorList* ErrorListView() const { return errorList_; }

    // The views of the other subsystems that the window's commands open; their commands are
    // live from then on.
    void SetEditorViews(SEditorViews views);
    // The selected country's context menu ("Principales rencontres", "Calendrier des
    // rencontres" with the country's leagues), rebuilt for the selected country.
    QMenu* CountryMenu();
    // Where the administration commands ask their own questions and choose their files (the
    // editor's message boxes and file dialogs unless set; tests script them). Not owned.
    void SetAdminPrompts(CAdminPrompts* prompts);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    void BuildMenus();
    QAction* MakeAction(QMenu* menu, const char* objectName, std::string_view text,
                        const QKeySequence& shortcut = {});
    QPushButton* MakeButton(const char* objectName, std::string_view text);
    // Disables a command whose view or work is not there yet, saying so in its tip.
    static void MarkNotAvailable(QAction* action);
    static void MarkNotAvailable(QPushButton* button);

    CWorld* World() const;
    CDocument* Document() const;
    int Language() const;
    NameLess Collation() const;

    void FillContinents();
    void FillLanguages();
    void FillCountries();
    void FillClubs();
    void FillStatistics();
    // Refresh for another current database whose content has not changed: its totals are
    // taken from the last time it was shown.
    void ShowDatabase();
    void UpdateTitle();
    void UpdateCommands();
    void UpdateClubCommands();
    // The "Edition" menu, the modified mark and the history view, after a change of history
    // or of the current database.
    void UpdateEditCommands();
    // Listens to every open database (again: it is told once).
    void ListenToDocuments();

    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    void HistoryChanged(const CDocument& document) override;

    void OnContinentChanged(int row);
    void OnCountryChanged(int row);
    void OnLanguageChanged(int index);
    void OnClubContextMenu(const QPoint& position);
    void OnCountryContextMenu(const QPoint& position);
    void OnContinentSettings();
    void OnSynchronise();
    void OnClubActivated();
    // Opens a person view with the window's selection.
    void OnPersonView(SEditorViews::PersonView SEditorViews::*view);

    // Commands.
    void OnNew();
    void OnOpen();
    void OnClose();
    void OnSave();
    void OnSaveAs();
    void OnImport();
    void OnExport();
    void OnExportTable();
    void OnImportTable();
    void OnCompare();
    void OnSelectDatabase(int position);
    void OnNextDatabase();
    void OnRestoreDefault();
    void OnWriteDatabase();
    void OnUndo();
    void OnRedo();
    void OnHistory();
    void OnCheckBadges();
    void OnClubSettings();
    void OnSquad();
    void OnCreateClub();
    void OnDeleteClub();
    void OnCountrySettings();
    void OnGeneralSettings();
    void OnRemoveClubPersons();
    void OnSaveClub();
    void OnReplaceClub();
    // An entry of the administration menu, on the selected country and club.
    void OnAdminEntry(EAdminEntry entry);

    // Saves the current database into its folder behind the progress view; string 798 on
    // failure. True when everything was written.
    bool SaveCurrentDatabase();
    // Imports `source` into the current database behind the progress view.
    void ImportIntoCurrent(const std::filesystem::path& source, bool ask);
    void ShowNote(std::string_view text);

    CAppContext& context_;
    CMainMenuPrompts& prompts_;
    SDatabaseEntryPoints entries_;
    SEditorViews views_;

    int continent_ = 0;
    int previousContinent_ = 0;
    int country_ = 0;
    EClubSort sort_ = EClubSort::kName;
    bool initialised_ = false;
    bool filling_ = false;
    // The world-wide totals of each open database, kept while its content is unchanged: they
    // walk every person, which takes a noticeable moment in a full database.
    std::map<const CWorld*, SMainMenuStatistics> totals_;

    // Lists and panels.
    QListWidget* continents_ = nullptr;
    QListWidget* countries_ = nullptr;
    QTreeWidget* clubs_ = nullptr;
    QGroupBox* languageGroup_ = nullptr;
    QComboBox* languages_ = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> statLabels_;    // country, total per figure
    std::vector<std::pair<QLabel*, QLabel*>> talentLabels_;  // country, total per class
    QLabel* databaseNote_ = nullptr;

    // Buttons.
    QPushButton* generalSettings_ = nullptr;
    QPushButton* continentSettings_ = nullptr;
    QPushButton* countrySettings_ = nullptr;
    QPushButton* clubSettings_ = nullptr;
    QPushButton* squad_ = nullptr;
    QPushButton* comparePlayers_ = nullptr;
    QPushButton* writeDatabase_ = nullptr;
    // The assistants' buttons and menu commands, with the views they open.
    std::vector<std::pair<QPushButton*, SEditorViews::PersonView SEditorViews::*>>
        assistantButtons_;
    std::vector<std::pair<QAction*, SEditorViews::PersonView SEditorViews::*>> assistantActions_;

    // Menu commands.
    QAction* new_ = nullptr;
    QAction* open_ = nullptr;
    QAction* close_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* import_ = nullptr;
    QAction* export_ = nullptr;
    QAction* exportTable_ = nullptr;
    QAction* importTable_ = nullptr;
    QAction* compare_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* showHistory_ = nullptr;
    DlgHistory* history_ = nullptr;
    CDlgErrorList* errorList_ = nullptr;
    QAction* next_ = nullptr;
    QAction* synchronise_ = nullptr;
    QAction* restoreDefault_ = nullptr;
    QActionGroup* slotGroup_ = nullptr;
    std::vector<QAction*> slots_;
    QMenu* clubMenu_ = nullptr;
    QMenu* countryMenu_ = nullptr;
    QAction* editClub_ = nullptr;
    QAction* editSquad_ = nullptr;
    QAction* removeClubPersons_ = nullptr;
    QAction* createClub_ = nullptr;
    QAction* deleteClub_ = nullptr;
    QAction* saveClub_ = nullptr;
    QAction* replaceClub_ = nullptr;
    QMenu* adminMenu_ = nullptr;
    CAdminPrompts* adminPrompts_ = nullptr;
    std::unique_ptr<CQtAdminPrompts> qtAdminPrompts_;
};

}  // namespace kadrex
