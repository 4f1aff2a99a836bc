/*
 * Runs the program's main window: continents pick countries, a country picks the club list, and
 * the statistics panels follow the selected country and the whole world. Menus and buttons reach
 * the database commands, edits, assistants, club commands and admin entries. The views and entry
 * points are given from outside (views_, entries_); a command whose callback is missing stays
 * disabled with a "not available" tip. The constructor only builds the widgets; Initialise fills
 * the lists, then ShowDatabase refreshes everything for the current database and registers the
 * window as a listener of every open document. World totals are cached per world in totals_ and
 * dropped whenever that world changes; filling_ marks a refill so selection signals fired during
 * it are ignored.
 */
#include "shell/views/dlgmainmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/admintexts.h"
#include "base/competitiontexts.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "competitions/dbleague.h"
#include "editing/squadcommands.h"
#include "shell/appcontext.h"
#include "shell/clubcommands.h"
#include "shell/databasefolders.h"
#include "shell/databaseoperations.h"
#include "shell/databaseselection.h"
#include "shell/tablecommands.h"
#include "shell/views/adminprompts.h"
#include "shell/views/dlgcompare.h"
#include "shell/views/dlgerrorlist.h"
#include "shell/views/dlghistory.h"
#include "shell/views/mainmenuprompts.h"
#include "shell/views/qtext.h"
#include "world/badgecheck.h"
#include "world/club.h"
#include "world/clubfile.h"
#include "world/world.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

// Continent and country rows keep their index, and club rows their ClubRef, under this role, so
// selections never depend on row order.
constexpr int kRefRole = Qt::UserRole;
// Passed as the status bar timeout in milliseconds, so each note vanishes after six seconds.
constexpr int kNoteTimeoutMs = 6000;

// A command of the assistants: its object name, its text and the view it opens (none: not
// there yet).
struct SAssistantCommand {
    const char* name;
    std::string_view text;
    // Pointer to the SEditorViews member that holds the view's callback. It is null for a command
    // with no person view, such as the badge check in the menu.
    SEditorViews::PersonView SEditorViews::*view;
};

// The figures of the "Stats" panel, in their order.
enum EStat { kStatLeagues, kStatClubs, kStatPlayers, kStatTeamLevel, kStatPlayerLevel, kStatCount };

// Right-aligned, at least 64 px wide, and selectable with the mouse so a figure can be copied.
QLabel* ValueLabel(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(64);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Bold and right-aligned, so each heading sits over its column of values.
QLabel* HeaderLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// Builds the widgets and menus only; the lists stay empty until Initialise.
DlgMainMenu::DlgMainMenu(CAppContext& context, CMainMenuPrompts& prompts,
                         SDatabaseEntryPoints entries, QWidget* parent)
    : QMainWindow(parent), context_(context), prompts_(prompts), entries_(std::move(entries)) {
    setObjectName(QStringLiteral("DlgMainMenu"));
    resize(1100, 720);
    BuildWidgets();
    BuildMenus();
    UpdateTitle();
}

// Undoes ListenToDocuments for every open database, so no document notifies this window after it
// is gone.
DlgMainMenu::~DlgMainMenu() {
    for (size_t i = 0; i < context_.databases.Count(); ++i) {
        context_.databases.DocumentAt(i)->RemoveListener(this);
    }
}

// --- construction ---

QPushButton* DlgMainMenu::MakeButton(const char* objectName, std::string_view text) {
    // autoDefault is off, so Enter never presses one of these buttons.
    auto* button = new QPushButton(Utf8(text), this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    return button;
}

// Commands start disabled with this tip. UpdateCommands and UpdateClubCommands later enable those
// whose view or entry point has been given.
void DlgMainMenu::MarkNotAvailable(QAction* action) {
    action->setEnabled(false);
    action->setToolTip(Utf8(ui::kNotAvailableYet));
    action->setStatusTip(Utf8(ui::kNotAvailableYet));
}

void DlgMainMenu::MarkNotAvailable(QPushButton* button) {
    button->setEnabled(false);
    button->setToolTip(Utf8(ui::kNotAvailableYet));
}

// Builds the central widget in two bands: the lists (continents, countries and language on the
// left, clubs on the right), and below them the statistics, talent and assistant panels. Most
// connections to selection signals are made at the end.
void DlgMainMenu::BuildWidgets() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    // Continents, the language controls and the world-wide settings.
    auto* continentGroup = new QGroupBox(Utf8(ui::kContinentGroup), central);
    continents_ = new QListWidget(continentGroup);
    continents_->setObjectName(QStringLiteral("continentList"));
    // No scroll bar and a fixed height: FillContinents sizes the list to show every continent.
    continents_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    continents_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    continentSettings_ = MakeButton("continentSettings", ui::kBtnContinentSettings);
    MarkNotAvailable(continentSettings_);
    connect(continentSettings_, &QPushButton::clicked, this, &DlgMainMenu::OnContinentSettings);
    auto* continentLayout = new QVBoxLayout(continentGroup);
    continentLayout->addWidget(continents_);
    continentLayout->addWidget(continentSettings_);

    languageGroup_ = new QGroupBox(Utf8(ui::kLanguageGroup), central);
    languageGroup_->setObjectName(QStringLiteral("languageGroup"));
    languages_ = new QComboBox(languageGroup_);
    languages_->setObjectName(QStringLiteral("languageList"));
    auto* languageLayout = new QVBoxLayout(languageGroup_);
    languageLayout->addWidget(languages_);

    generalSettings_ = MakeButton("generalSettings", ui::kBtnGeneralSettings);
    MarkNotAvailable(generalSettings_);

    // Countries of the continent.
    auto* countryGroup = new QGroupBox(Utf8(ui::kCountryGroup), central);
    countries_ = new QListWidget(countryGroup);
    countries_->setObjectName(QStringLiteral("countryList"));
    countries_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(countries_, &QListWidget::customContextMenuRequested, this,
            &DlgMainMenu::OnCountryContextMenu);
    countrySettings_ = MakeButton("countrySettings", ui::kBtnCountrySettings);
    MarkNotAvailable(countrySettings_);
    auto* countryLayout = new QVBoxLayout(countryGroup);
    countryLayout->addWidget(countries_);
    countryLayout->addWidget(countrySettings_);

    // Clubs of the country; the column titles are the sort buttons.
    auto* clubGroup = new QGroupBox(Utf8(ui::kClubGroup), central);
    clubs_ = new QTreeWidget(clubGroup);
    clubs_->setObjectName(QStringLiteral("clubList"));
    clubs_->setColumnCount(3);
    clubs_->setHeaderLabels({Utf8(ui::kColClub), Utf8(ui::kColLeague), Utf8(ui::kColTeamLevel)});
    clubs_->setRootIsDecorated(false);
    clubs_->setUniformRowHeights(true);
    clubs_->setAlternatingRowColors(true);
    // Qt's own sorting stays off, because rows come already ordered from ClubList for sort_. A
    // header click only changes sort_ and refills the list.
    clubs_->setSortingEnabled(false);
    clubs_->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView* header = clubs_->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    header->resizeSection(1, 200);
    header->resizeSection(2, 96);
    clubs_->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // Column 0, 1 or 2 maps to the sort key of the same number; SetSortKey ignores anything else.
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int section) { SetSortKey(static_cast<EClubSort>(section)); });

    clubSettings_ = MakeButton("clubSettings", ui::kBtnClubSettings);
    connect(clubSettings_, &QPushButton::clicked, this, &DlgMainMenu::OnClubSettings);
    squad_ = MakeButton("squad", ui::kBtnSquad);
    connect(squad_, &QPushButton::clicked, this, &DlgMainMenu::OnSquad);
    comparePlayers_ = MakeButton("comparePlayers", ui::kBtnComparePlayers);
    // Hidden but still wired, so the comparison keeps working if the button is shown.
    comparePlayers_->hide();  // the comparison is reached from the player views
    connect(comparePlayers_, &QPushButton::clicked, this,
            [this] { OnPersonView(&SEditorViews::comparePlayers); });
    auto* clubButtons = new QHBoxLayout;
    clubButtons->addWidget(clubSettings_);
    clubButtons->addWidget(squad_);
    clubButtons->addStretch();
    auto* clubLayout = new QVBoxLayout(clubGroup);
    clubLayout->addWidget(clubs_);
    clubLayout->addLayout(clubButtons);

    // Continents above their countries; the clubs take the rest of the width.
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(continentGroup);
    leftColumn->addWidget(countryGroup, 1);
    leftColumn->addWidget(languageGroup_);
    leftColumn->addWidget(generalSettings_);
    auto* lists = new QHBoxLayout;
    // The left column gets 4 shares of the width and the clubs 9.
    lists->addLayout(leftColumn, 4);
    lists->addWidget(clubGroup, 9);

    // Statistics: each figure for the selected country and for the world.
    auto* statsGroup = new QGroupBox(Utf8(ui::kStatsGroup), central);
    auto* statsGrid = new QGridLayout(statsGroup);
    statsGrid->addWidget(HeaderLabel(statsGroup, Utf8(ui::kCountryGroup)), 0, 1);
    statsGrid->addWidget(HeaderLabel(statsGroup, QStringLiteral("Total")), 0, 2);
    // Kept in EStat order, because FillStatistics writes the figures by the same index.
    const std::string_view statNames[kStatCount] = {ui::kStatLeagues, ui::kStatClubs,
                                                    ui::kStatPlayers, ui::kStatTeamLevel,
                                                    ui::kStatPlayerLevel};
    for (int i = 0; i < kStatCount; ++i) {
        statsGrid->addWidget(new QLabel(Utf8(statNames[i]), statsGroup), i + 1, 0);
        QLabel* country = ValueLabel(statsGroup, QStringLiteral("statCountry%1").arg(i));
        QLabel* total = ValueLabel(statsGroup, QStringLiteral("statTotal%1").arg(i));
        statsGrid->addWidget(country, i + 1, 1);
        statsGrid->addWidget(total, i + 1, 2);
        // Each figure row stores its (country, total) label pair; FillStatistics fills .first for
        // the country and .second for the world.
        statLabels_.emplace_back(country, total);
    }
    statsGrid->setColumnStretch(0, 1);
    // A stretching empty row after the figures keeps them at the top of the panel.
    statsGrid->setRowStretch(kStatCount + 1, 1);

    auto* talentGroup = new QGroupBox(Utf8(ui::kTalentGroup), central);
    auto* talentGrid = new QGridLayout(talentGroup);
    talentGrid->addWidget(HeaderLabel(talentGroup, Utf8(ui::kCountryGroup)), 0, 1);
    talentGrid->addWidget(HeaderLabel(talentGroup, QStringLiteral("Total")), 0, 2);
    for (int i = 0; i < kTalentClassCount; ++i) {
        talentGrid->addWidget(
            new QLabel(Utf8(ui::kTalentClasses[static_cast<size_t>(i)]), talentGroup), i + 1, 0);
        QLabel* country = ValueLabel(talentGroup, QStringLiteral("talentCountry%1").arg(i));
        QLabel* total = ValueLabel(talentGroup, QStringLiteral("talentTotal%1").arg(i));
        talentGrid->addWidget(country, i + 1, 1);
        talentGrid->addWidget(total, i + 1, 2);
        talentLabels_.emplace_back(country, total);
    }
    talentGrid->setColumnStretch(0, 1);
    talentGrid->setRowStretch(kTalentClassCount + 1, 1);

    // The assistants and the master data build.
    auto* assistantGroup = new QGroupBox(Utf8(ui::kAssistantsGroup), central);
    auto* assistantGrid = new QGridLayout(assistantGroup);
    const SAssistantCommand assistants[] = {
        {"quickTransfers", ui::kCmdQuickTransfers, &SEditorViews::quickTransfers},
        {"searchPlayer", ui::kCmdSearchPlayer, &SEditorViews::searchPlayer},
        {"duplicatePlayers", ui::kCmdDuplicatePlayers, &SEditorViews::duplicatePlayers},
        {"nationalTeams", ui::kCmdNationalTeams, &SEditorViews::nationalTeams},
        {"freeAgents", ui::kCmdFreeAgents, &SEditorViews::freeAgents}};
    int slot = 0;
    // Lays the buttons out in two columns, with slot / 2 as the row and slot % 2 as the column.
    // The five buttons fill rows 0 and 1 and the left of row 2.
    for (const auto& [name, text, view] : assistants) {
        QPushButton* button = MakeButton(name, text);
        MarkNotAvailable(button);
        // The member pointer is captured by value, so each button opens its own view.
        connect(button, &QPushButton::clicked, this, [this, view] { OnPersonView(view); });
        assistantGrid->addWidget(button, slot / 2, slot % 2);
        // Kept so UpdateCommands can enable each button once its view has been given.
        assistantButtons_.emplace_back(button, view);
        ++slot;
    }
    writeDatabase_ = MakeButton("writeDatabase", ui::kBtnWriteDatabase);
    QFont bold = writeDatabase_->font();
    bold.setBold(true);
    writeDatabase_->setFont(bold);
    // Half again as tall as its natural height.
    writeDatabase_->setMinimumHeight(writeDatabase_->sizeHint().height() * 3 / 2);
    connect(writeDatabase_, &QPushButton::clicked, this, &DlgMainMenu::OnWriteDatabase);
    // Below the assistant buttons, spanning both columns.
    assistantGrid->addWidget(writeDatabase_, 3, 0, 1, 2);
    assistantGrid->setRowStretch(2, 1);

    auto* panels = new QHBoxLayout;
    panels->addWidget(statsGroup, 4);
    panels->addWidget(talentGroup, 4);
    panels->addWidget(assistantGroup, 5);

    auto* layout = new QVBoxLayout(central);
    layout->addLayout(lists, 1);
    layout->addLayout(panels);

    // Added as a permanent widget, so the database position stays visible while status notes come
    // and go.
    databaseNote_ = new QLabel(this);
    databaseNote_->setObjectName(QStringLiteral("databasePosition"));
    statusBar()->addPermanentWidget(databaseNote_);

    connect(continents_, &QListWidget::currentRowChanged, this, &DlgMainMenu::OnContinentChanged);
    connect(countries_, &QListWidget::currentRowChanged, this, &DlgMainMenu::OnCountryChanged);
    // qOverload picks the int version of the overloaded signal.
    connect(languages_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DlgMainMenu::OnLanguageChanged);
    connect(clubs_, &QTreeWidget::customContextMenuRequested, this,
            &DlgMainMenu::OnClubContextMenu);
    connect(clubs_, &QTreeWidget::itemDoubleClicked, this, &DlgMainMenu::OnClubActivated);
    connect(clubs_, &QTreeWidget::currentItemChanged, this, &DlgMainMenu::UpdateClubCommands);
    connect(countrySettings_, &QPushButton::clicked, this, &DlgMainMenu::OnCountrySettings);
    connect(generalSettings_, &QPushButton::clicked, this, &DlgMainMenu::OnGeneralSettings);
}

// An empty shortcut sets none, and a null menu creates the action without placing it in any menu.
QAction* DlgMainMenu::MakeAction(QMenu* menu, const char* objectName, std::string_view text,
                                 const QKeySequence& shortcut) {
    auto* action = new QAction(Utf8(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
    }
    if (menu != nullptr) {
        menu->addAction(action);
    }
    return action;
}

void DlgMainMenu::BuildMenus() {
    QMenu* file = menuBar()->addMenu(Utf8(ui::kMenuFile));
    file->setToolTipsVisible(true);
    new_ = MakeAction(file, "actionNew", ui::kCmdNew, QKeySequence::New);
    open_ = MakeAction(file, "actionOpen", ui::kCmdOpen, QKeySequence::Open);
    close_ = MakeAction(file, "actionClose", ui::kCmdClose, QKeySequence(Qt::CTRL | Qt::Key_W));
    file->addSeparator();
    save_ = MakeAction(file, "actionSave", ui::kCmdSave, QKeySequence::Save);
    saveAs_ = MakeAction(file, "actionSaveAs", ui::kCmdSaveAs,
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    import_ = MakeAction(file, "actionImport", ui::kCmdImport, QKeySequence(Qt::CTRL | Qt::Key_I));
    export_ = MakeAction(file, "actionExport", ui::kCmdExport, QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    exportTable_ = MakeAction(file, "actionExportTable", ui::kCmdExportTable);
    importTable_ = MakeAction(file, "actionImportTable", ui::kCmdImportTable);
    connect(exportTable_, &QAction::triggered, this, &DlgMainMenu::OnExportTable);
    connect(importTable_, &QAction::triggered, this, &DlgMainMenu::OnImportTable);
    file->addSeparator();
    quit_ = MakeAction(file, "actionQuit", ui::kCmdQuit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(new_, &QAction::triggered, this, &DlgMainMenu::OnNew);
    connect(open_, &QAction::triggered, this, &DlgMainMenu::OnOpen);
    connect(close_, &QAction::triggered, this, &DlgMainMenu::OnClose);
    connect(save_, &QAction::triggered, this, &DlgMainMenu::OnSave);
    connect(saveAs_, &QAction::triggered, this, &DlgMainMenu::OnSaveAs);
    connect(import_, &QAction::triggered, this, &DlgMainMenu::OnImport);
    connect(export_, &QAction::triggered, this, &DlgMainMenu::OnExport);
    // Quit goes through close(), so closeEvent's confirmation about unsaved databases also applies
    // here.
    connect(quit_, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(Utf8(ui::kMenuEdit));
    undo_ = MakeAction(edit, "actionUndo", ui::kCmdUndo, QKeySequence::Undo);
    redo_ = MakeAction(edit, "actionRedo", ui::kCmdRedo);
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    showHistory_ = MakeAction(edit, "actionHistory", ui::kCmdHistory);
    connect(undo_, &QAction::triggered, this, &DlgMainMenu::OnUndo);
    connect(redo_, &QAction::triggered, this, &DlgMainMenu::OnRedo);
    connect(showHistory_, &QAction::triggered, this, &DlgMainMenu::OnHistory);

    QMenu* databases = menuBar()->addMenu(Utf8(ui::kMenuDatabases));
    databases->setToolTipsVisible(true);
    next_ = MakeAction(databases, "actionNextDatabase", ui::kCmdNextDatabase,
                       QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    synchronise_ = MakeAction(databases, "actionSynchronise", ui::kCmdSynchronise);
    // Stays disabled until UpdateCommands finds a synchronise view.
    MarkNotAvailable(synchronise_);
    connect(synchronise_, &QAction::triggered, this, &DlgMainMenu::OnSynchronise);
    compare_ = MakeAction(databases, "actionCompare", ui::kCmdCompare);
    connect(compare_, &QAction::triggered, this, &DlgMainMenu::OnCompare);
    restoreDefault_ = MakeAction(databases, "actionRestoreDefault", ui::kCmdRestoreDefault);
    databases->addSeparator();
    // Exclusive, so only one database slot is checked at a time; UpdateCommands sets which one.
    slotGroup_ = new QActionGroup(this);
    slotGroup_->setExclusive(true);
    // Slot i is named "actionDatabase" followed by i + 1 and gets Ctrl+(i + 1). For example, i = 0
    // gives "actionDatabase1" on Ctrl+1, relying on Qt's digit keys having consecutive codes.
    for (size_t i = 0; i < ui::kDatabaseSlots.size(); ++i) {
        const QByteArray name = QByteArray("actionDatabase") + QByteArray::number(int(i) + 1);
        QAction* slot = MakeAction(databases, name.constData(), ui::kDatabaseSlots[i],
                                   QKeySequence(Qt::CTRL | (Qt::Key_1 + int(i))));
        slot->setCheckable(true);
        slotGroup_->addAction(slot);
        // i is captured by value, so each slot selects its own position.
        connect(slot, &QAction::triggered, this, [this, i] { OnSelectDatabase(int(i)); });
        slots_.push_back(slot);
    }
    connect(next_, &QAction::triggered, this, &DlgMainMenu::OnNextDatabase);
    connect(restoreDefault_, &QAction::triggered, this, &DlgMainMenu::OnRestoreDefault);

    // The assistants: their views come with the squad and player work.
    QMenu* assistants = menuBar()->addMenu(Utf8(ui::kMenuAssistants));
    assistants->setToolTipsVisible(true);
    const SAssistantCommand assistantCommands[] = {
        {"actionQuickTransfers", ui::kCmdQuickTransfers, &SEditorViews::quickTransfers},
        {"actionSearchPlayer", ui::kCmdSearchPlayer, &SEditorViews::searchPlayer},
        {"actionDuplicatePlayers", ui::kCmdDuplicatePlayers, &SEditorViews::duplicatePlayers},
        {"actionNationalTeams", ui::kCmdNationalTeams, &SEditorViews::nationalTeams},
        {"actionFreeAgents", ui::kCmdFreeAgents, &SEditorViews::freeAgents},
        {"actionCheckBadges", ui::kCmdCheckBadges, nullptr}};
    for (const auto& [name, text, view] : assistantCommands) {
        QAction* action = MakeAction(assistants, name, text);
        // The badge check is found by its text. It is wired to OnCheckBadges, stays enabled and is
        // not tracked in assistantActions_.
        if (text == ui::kCmdCheckBadges) {
            connect(action, &QAction::triggered, this, &DlgMainMenu::OnCheckBadges);
            continue;
        }
        MarkNotAvailable(action);
        // Only entries with a view are tracked, so UpdateCommands can enable them later.
        if (view != nullptr) {
            connect(action, &QAction::triggered, this, [this, view] { OnPersonView(view); });
            assistantActions_.emplace_back(action, view);
        }
    }

    // The club list's context menu.
    clubMenu_ = new QMenu(this);
    clubMenu_->setToolTipsVisible(true);
    editClub_ = MakeAction(clubMenu_, "actionEditClub", ui::kCmdEditClubSettings);
    editSquad_ = MakeAction(clubMenu_, "actionEditSquad", ui::kCmdEditSquad);
    clubMenu_->addSeparator();
    removeClubPersons_ =
        MakeAction(clubMenu_, "actionRemoveClubPersons", ui::kCmdRemoveClubPersons);
    createClub_ = MakeAction(clubMenu_, "actionCreateClub", ui::kCmdCreateClub);
    deleteClub_ = MakeAction(clubMenu_, "actionDeleteClub", ui::kCmdDeleteClub);
    clubMenu_->addSeparator();
    saveClub_ = MakeAction(clubMenu_, "actionSaveClub", ui::kCmdSaveClub);
    replaceClub_ = MakeAction(clubMenu_, "actionReplaceClub", ui::kCmdReplaceClub);
    connect(editSquad_, &QAction::triggered, this, &DlgMainMenu::OnSquad);
    connect(editClub_, &QAction::triggered, this, &DlgMainMenu::OnClubSettings);
    connect(createClub_, &QAction::triggered, this, &DlgMainMenu::OnCreateClub);
    connect(deleteClub_, &QAction::triggered, this, &DlgMainMenu::OnDeleteClub);
    connect(removeClubPersons_, &QAction::triggered, this, &DlgMainMenu::OnRemoveClubPersons);
    connect(saveClub_, &QAction::triggered, this, &DlgMainMenu::OnSaveClub);
    connect(replaceClub_, &QAction::triggered, this, &DlgMainMenu::OnReplaceClub);
}

// --- start-up ---

void DlgMainMenu::Initialise() {
    // Fills continents first, then languages; FillLanguages picks the current world's language, or
    // 0 without a world. The admin menu is built only on the first call, because adminMenu_ is
    // then set. initialised_ is set before Refresh, so ShowDatabase may align the language list
    // with later databases.
    FillContinents();
    FillLanguages();
    // The language list decides the database language, shown or not.
    const int language = languages_->currentData().toInt();
    // The chosen language is written to both the settings and the world, so they agree from the
    // start.
    context_.settings.databaseLanguage = language;
    if (CWorld* world = World()) {
        world->language = language;
    }
    if (context_.settings.adminTools && adminMenu_ == nullptr) {
        adminMenu_ = menuBar()->addMenu(Utf8(ui::kMenuAdminTools));
        adminMenu_->setObjectName(QStringLiteral("adminMenu"));
        adminMenu_->setToolTipsVisible(true);
        for (size_t row = 0; row < ui::kAdminMenuEntries.size(); ++row) {
            QAction* action = adminMenu_->addAction(Utf8(ui::kAdminMenuEntries[row]));
            action->setObjectName(QStringLiteral("adminEntry%1").arg(row));
            const std::optional<EAdminEntry> entry = AdminEntryAt(row);
            // A row with no admin entry is a caption: it is shown but cannot be chosen.
            if (!entry) {
                action->setEnabled(false);  // a caption
            } else if (*entry == EAdminEntry::kWriteConsoleDatabase && !entries_.buildMaster) {
                MarkNotAvailable(action);
            } else {
                // The entry is captured by value, so each menu row runs its own entry.
                connect(action, &QAction::triggered, this, [this, e = *entry] { OnAdminEntry(e); });
            }
        }
    }
    const bool showLanguage = context_.settings.showLanguageControls;
    languageGroup_->setVisible(showLanguage);
    generalSettings_->setVisible(showLanguage);
    initialised_ = true;
    Refresh();
    // The note is shown without a timeout; it stays until the next note replaces it.
    if (!entries_.load) {
        // Stays until the next note: the user must not take the empty database for theirs.
        statusBar()->showMessage(Utf8(ui::kEmptyDatabaseNote));
    }
}

// Refuses when there is no world, no export entry point, or the world still lists missing cup
// formats; the last case shows the refusal text. Otherwise it runs the export as a long operation
// and shows a message for a write failure or for missing formats found during the run. The result
// is true only for kDone.
bool DlgMainMenu::ExportCurrentDatabase(const fs::path& target) {
    CWorld* world = World();
    if (world == nullptr || !entries_.exportWorld) {
        return false;
    }
    if (!world->missingCupFormats.empty()) {
        context_.Ui().Message(MissingCupFormatsRefusal(*world));
        return false;
    }
    CLongtimeExportWorld operation(entries_.exportWorld, context_, *world, target);
    prompts_.RunLongOperation(this, operation);
    if (operation.Result() == EExportResult::kCannotWrite) {
        context_.Ui().Message(Str(798));
    } else if (operation.Result() == EExportResult::kMissingCupFormats) {
        context_.Ui().Message(MissingCupFormatsRefusal(*world));
    }
    return operation.Result() == EExportResult::kDone;
}

// --- state ---

CWorld* DlgMainMenu::World() const {
    return context_.World();
}

int DlgMainMenu::Language() const {
    const CWorld* world = World();
    return world != nullptr ? world->language : context_.settings.databaseLanguage;
}

// Compares two record names by converting both and ordering them with the locale's collator,
// ignoring case.
NameLess DlgMainMenu::Collation() const {
    // The collation of the user's language: accents and letter case as the user expects.
    auto collator = std::make_shared<QCollator>(QLocale());
    // The collator is shared, so every copy of the returned comparator uses the same one and keeps
    // it alive.
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    return [collator](std::string_view a, std::string_view b) {
        return collator->compare(FromRecord(a), FromRecord(b)) < 0;
    };
}

CDocument* DlgMainMenu::Document() const {
    return context_.databases.CurrentDocument();
}

bool DlgMainMenu::IsModified() const {
    return context_.databases.AnyModified();
}

// Returns 0 when no row is current; 0 means "no club" throughout this window.
ClubRef DlgMainMenu::SelectedClub() const {
    const QTreeWidgetItem* item = clubs_->currentItem();
    return item != nullptr ? item->data(0, kRefRole).toUInt() : 0;
}

// Searches the top-level rows only; if no row holds the club, the selection stays as it was.
void DlgMainMenu::SelectClubInList(ClubRef club) {
    for (int row = 0; row < clubs_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = clubs_->topLevelItem(row);
        if (item->data(0, kRefRole).toUInt() == club) {
            clubs_->setCurrentItem(item);
            clubs_->scrollToItem(item);
            UpdateClubCommands();
            // Called directly because the commands must match the new row right away.
            return;
        }
    }
}

// Only 0 to 2, the three columns, are accepted. For example, clicking column 1 sets sort_ to 1 and
// refills the list.
void DlgMainMenu::SetSortKey(EClubSort sort) {
    if (static_cast<int>(sort) < 0 || static_cast<int>(sort) > 2) {
        return;
    }
    sort_ = sort;
    FillClubs();
}

// --- filling ---

void DlgMainMenu::FillContinents() {
    // Resets the continent to the first row, with filling_ set so OnContinentChanged ignores the
    // rows added. The list's height is fixed at the row height times kContinentCount plus both
    // frames; with 20 px rows and a 1 px frame that is 20 × kContinentCount + 2.
    filling_ = true;
    continents_->clear();
    for (int i = 0; i < kContinentCount; ++i) {
        auto* item = new QListWidgetItem(Utf8(Str(ui::kContinentStrings[static_cast<size_t>(i)])));
        item->setData(kRefRole, i);
        continents_->addItem(item);
    }
    // Six continents: the list is as high as its rows, no more.
    continents_->setFixedHeight(continents_->sizeHintForRow(0) * kContinentCount +
                                2 * continents_->frameWidth());
    continent_ = 0;
    previousContinent_ = 0;
    continents_->setCurrentRow(0);
    filling_ = false;
}

void DlgMainMenu::FillLanguages() {
    filling_ = true;
    languages_->clear();
    for (size_t i = 0; i < ui::kLanguageNames.size(); ++i) {
        // Each row's data is its index, and that index is the language number written to the
        // settings and the world.
        languages_->addItem(Utf8(ui::kLanguageNames[i]), static_cast<int>(i));
    }
    const CWorld* world = World();
    const int language = world != nullptr ? world->language : 0;
    // A language outside the list falls back to the first entry.
    languages_->setCurrentIndex(language >= 0 && language < languages_->count() ? language : 0);
    filling_ = false;
}

// Drops the cached totals of the current world, so ShowDatabase counts them again.
void DlgMainMenu::Refresh() {
    totals_.erase(World());
    ShowDatabase();
}

// Runs whenever the current database or its records change. In order, it updates the title,
// realigns the language list with the world, computes missing totals, refills the lists and
// statistics, updates the commands, registers as a listener of every open document and updates the
// edit commands.
void DlgMainMenu::ShowDatabase() {
    UpdateTitle();
    const CWorld* world = World();
    if (initialised_ && world != nullptr && world->language != languages_->currentData().toInt()) {
        // Another database became current: the language list and the build follow it.
        filling_ = true;
        // filling_ keeps OnLanguageChanged from writing the language back to the world while the
        // list follows it.
        languages_->setCurrentIndex(languages_->findData(world->language));
        filling_ = false;
        context_.settings.databaseLanguage = world->language;
    }
    // Totals are computed at most once per world and stay cached until Refresh, RecordsChanged or
    // OnClose erase them.
    if (world != nullptr && !totals_.contains(world)) {
        totals_[world] = WorldStatistics(*world);
    }
    FillCountries();
    UpdateCommands();
    ListenToDocuments();
    UpdateEditCommands();
}

// Keeps country_ chosen if it is still in the new list; otherwise it picks the first row. With an
// empty list, no row is chosen and country_ becomes 0. The club list then follows the choice.
void DlgMainMenu::FillCountries() {
    const CWorld* world = World();
    filling_ = true;
    countries_->clear();
    int row = -1;
    if (world != nullptr) {
        const auto entries = CountriesOfContinent(*world, continent_, Language(), Collation());
        for (const SCountryEntry& entry : entries) {
            auto* item = new QListWidgetItem(FromRecord(entry.name));
            item->setData(kRefRole, entry.country);
            countries_->addItem(item);
            if (entry.country == country_) {
                row = countries_->count() - 1;
            }
        }
    }
    if (row < 0 && countries_->count() > 0) {
        row = 0;
    }
    countries_->setCurrentRow(row);
    // country_ is taken from the row's data, not from its position.
    country_ = row >= 0 ? countries_->item(row)->data(kRefRole).toInt() : 0;
    filling_ = false;
    FillClubs();
}

// The selected club is read before clear and chosen again if it is still listed; otherwise the
// first row is chosen. ClubListRow gives one tab-separated line per club, split into the three
// columns.
void DlgMainMenu::FillClubs() {
    const CWorld* world = World();
    const ClubRef selected = SelectedClub();
    filling_ = true;
    clubs_->clear();
    QTreeWidgetItem* current = nullptr;
    if (world != nullptr) {
        for (const SClubListEntry& entry :
             ClubList(*world, country_, Language(), sort_, Collation())) {
            const QStringList columns = FromRecord(ClubListRow(entry)).split(QLatin1Char('\t'));
            auto* item = new QTreeWidgetItem(clubs_, columns);
            item->setData(0, kRefRole, static_cast<uint>(entry.club));
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            // The national team's name is shown in bold.
            if (entry.IsNationalTeam()) {
                QFont font = item->font(0);
                font.setBold(true);
                item->setFont(0, font);
            }
            if (entry.club == selected) {
                current = item;
            }
        }
    }
    if (current == nullptr && clubs_->topLevelItemCount() > 0) {
        current = clubs_->topLevelItem(0);
    }
    clubs_->setCurrentItem(current);
    // The indicator shows ascending for the name column and descending for the other two.
    clubs_->header()->setSortIndicator(static_cast<int>(sort_), static_cast<int>(sort_) == 0
                                                                    ? Qt::AscendingOrder
                                                                    : Qt::DescendingOrder);
    filling_ = false;
    FillStatistics();
    UpdateClubCommands();
}

// The country figures are counted on every call, while the world figures come from totals_. Zeros
// are shown when there is no world or no cached total. The show lambda's total flag picks the
// second label of each pair.
void DlgMainMenu::FillStatistics() {
    const CWorld* world = World();
    const SMainMenuStatistics country =
        world != nullptr ? CountryStatistics(*world, country_) : SMainMenuStatistics{};
    const auto total = totals_.find(world);
    auto show = [this](const SMainMenuStatistics& stats, bool total) {
        const std::string values[kStatCount] = {
            FormatStatCount(stats.leagues), FormatStatCount(stats.clubs),
            FormatStatCount(stats.players), FormatStatLevel(stats.TeamLevel()),
            FormatStatLevel(stats.PlayerLevel())};
        for (int i = 0; i < kStatCount; ++i) {
            QLabel* label = total ? statLabels_[size_t(i)].second : statLabels_[size_t(i)].first;
            label->setText(Utf8(values[i]));
        }
        for (int i = 0; i < kTalentClassCount; ++i) {
            QLabel* label =
                total ? talentLabels_[size_t(i)].second : talentLabels_[size_t(i)].first;
            label->setText(Utf8(FormatStatCount(stats.talents[size_t(i)])));
        }
    };
    show(country, false);
    show(total != totals_.end() ? total->second : SMainMenuStatistics{}, true);
}

void DlgMainMenu::UpdateTitle() {
    const CWorld* world = World();
    const std::string name = world != nullptr ? DatabaseName(*world) : std::string();
    setWindowTitle(Utf8(FormatText(ui::kWindowTitle, name)));
    // The position is shown from 1. For example, the second of three databases gives 2 and 3. With
    // no database the note is empty.
    const size_t count = context_.databases.Count();
    databaseNote_->setText(
        count > 0 ? Utf8(FormatText(ui::kDatabasePosition,
                                    static_cast<int>(context_.databases.CurrentPosition()) + 1,
                                    static_cast<int>(count)))
                  : QString());
}

void DlgMainMenu::UpdateCommands() {
    const CDatabaseList& databases = context_.databases;
    const bool canAdd = CanAddDatabase(databases);
    // Enabled only when the entry point exists and the current state allows the command. The "not
    // available" tip shows only when the entry point itself is missing, not when the command is
    // merely disallowed right now.
    auto needs = [](QAction* action, bool available, bool allowed) {
        action->setEnabled(available && allowed);
        action->setToolTip(available ? QString() : Utf8(ui::kNotAvailableYet));
        action->setStatusTip(available ? QString() : Utf8(ui::kNotAvailableYet));
    };
    new_->setEnabled(canAdd);
    needs(open_, static_cast<bool>(entries_.load), canAdd);
    close_->setEnabled(CanCloseDatabase(databases));
    needs(save_, static_cast<bool>(entries_.save), World() != nullptr);
    needs(saveAs_, static_cast<bool>(entries_.save), World() != nullptr);
    needs(import_, static_cast<bool>(entries_.importWorld), canAdd);
    needs(export_, static_cast<bool>(entries_.exportWorld), World() != nullptr);
    next_->setEnabled(databases.Count() >= 2);
    exportTable_->setEnabled(World() != nullptr);
    importTable_->setEnabled(World() != nullptr);
    compare_->setEnabled(World() != nullptr);

    // Restoring needs both the import entry point and a default container in the program folder.
    // When only the container is missing, the tip says so instead.
    const bool hasDefault = HasDefaultContainer(context_.settings.programFolder);
    needs(restoreDefault_, static_cast<bool>(entries_.importWorld), hasDefault);
    if (entries_.importWorld && !hasDefault) {
        restoreDefault_->setToolTip(Utf8(ui::kNoDefaultDatabase));
    }

    // A slot is enabled only if a database is open at its position, and checked only for the
    // current one.
    for (size_t i = 0; i < slots_.size(); ++i) {
        const CWorld* world = databases.At(i);
        slots_[i]->setEnabled(world != nullptr);
        slots_[i]->setChecked(world != nullptr && i == databases.CurrentPosition());
        // The tip names the database behind the number.
        slots_[i]->setToolTip(world != nullptr ? Utf8(DatabaseName(*world)) : QString());
        slots_[i]->setStatusTip(slots_[i]->toolTip());
    }

    // Each settings button needs both its view and a current world.
    for (auto [button, available] : {std::pair{countrySettings_, bool(views_.countrySettings)},
                                     std::pair{generalSettings_, bool(views_.generalSettings)}}) {
        button->setEnabled(available && World() != nullptr);
        button->setToolTip(available ? QString() : Utf8(ui::kNotAvailableYet));
    }
    writeDatabase_->setEnabled(static_cast<bool>(entries_.buildMaster) && World() != nullptr);
    writeDatabase_->setToolTip(entries_.buildMaster ? QString() : Utf8(ui::kNotAvailableYet));
    continentSettings_->setEnabled(static_cast<bool>(views_.continentSettings) &&
                                   Document() != nullptr);
    continentSettings_->setToolTip(views_.continentSettings ? QString()
                                                            : Utf8(ui::kNotAvailableYet));
    // Each assistant needs its view and a current document.
    for (const auto& [button, view] : assistantButtons_) {
        const bool available = static_cast<bool>(views_.*view);
        button->setEnabled(available && Document() != nullptr);
        button->setToolTip(available ? QString() : Utf8(ui::kNotAvailableYet));
    }
    for (const auto& [action, view] : assistantActions_) {
        const bool available = static_cast<bool>(views_.*view);
        action->setEnabled(available && Document() != nullptr);
        action->setToolTip(available ? QString() : Utf8(ui::kNotAvailableYet));
        action->setStatusTip(action->toolTip());
    }
    // Copies go between two open databases, or within the one open.
    needs(synchronise_, static_cast<bool>(views_.synchronise), databases.Count() >= 1);
    UpdateClubCommands();
}

void DlgMainMenu::SetEditorViews(SEditorViews views) {
    views_ = std::move(views);
    UpdateCommands();
}

// One menu object is reused. Its submenus are child widgets that clear() leaves in place, so they
// are deleted first, and the fixtures submenu is built anew each time.
QMenu* DlgMainMenu::CountryMenu() {
    if (countryMenu_ == nullptr) {
        countryMenu_ = new QMenu(this);
        countryMenu_->setObjectName(QStringLiteral("countryMenu"));
    }
    // The leagues' submenu is made again each time.
    qDeleteAll(countryMenu_->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    countryMenu_->clear();
    CDocument* document = Document();
    // The document and country are captured when the menu is built, so its actions act on the
    // country the menu was opened for.
    const int country = country_;
    QAction* calendar = countryMenu_->addAction(Utf8(ui::kCalendarTitle));
    calendar->setObjectName(QStringLiteral("actionCalendar"));
    calendar->setEnabled(views_.calendar && document != nullptr && IsCountryIndex(country));
    connect(calendar, &QAction::triggered, this,
            [this, document, country] { views_.calendar(this, *document, country); });
    QMenu* fixtures = countryMenu_->addMenu(Utf8(ui::kFixtureTitle));
    fixtures->setObjectName(QStringLiteral("fixtureMenu"));
    if (views_.fixtureList && document != nullptr && IsCountryIndex(country)) {
        for (const CDBLeague* league : CountryLeagues(document->World(), country)) {
            // Each league is listed under its name in the current language.
            QAction* action =
                fixtures->addAction(FromRecord(league->names[static_cast<size_t>(Language())]));
            const CompetitionId id = league->Id();
            connect(action, &QAction::triggered, this,
                    [this, document, id] { views_.fixtureList(this, *document, id); });
        }
    }
    // A fixtures submenu with no leagues is disabled.
    fixtures->setEnabled(!fixtures->isEmpty());
    return countryMenu_;
}

// Right-clicking a row makes it current first, which refills the clubs, so the menu belongs to
// that country. On empty space the current country stays.
void DlgMainMenu::OnCountryContextMenu(const QPoint& position) {
    if (QListWidgetItem* item = countries_->itemAt(position)) {
        countries_->setCurrentItem(item);
    }
    CountryMenu()->popup(countries_->viewport()->mapToGlobal(position));
}

void DlgMainMenu::OnContinentSettings() {
    if (CDocument* document = Document(); document != nullptr && views_.continentSettings) {
        views_.continentSettings(this, *document);
    }
}

void DlgMainMenu::OnSynchronise() {
    if (views_.synchronise && context_.databases.Count() >= 1) {
        views_.synchronise(this, context_);
    }
}

// Edit and squad need their view and a selected club. Create needs a valid country with fewer than
// kClubListLimit clubs. Delete is refused for the national team's local number. The other commands
// need only a selected club.
void DlgMainMenu::UpdateClubCommands() {
    const ClubRef selected = SelectedClub();
    const bool club = selected != 0;
    const CWorld* world = World();
    // A view the program was not given stays disabled and says so.
    auto needs = [club](auto* command, bool available) {
        command->setEnabled(available && club);
        command->setToolTip(available ? QString() : Utf8(ui::kNotAvailableYet));
    };
    needs(editClub_, static_cast<bool>(views_.clubSettings));
    needs(clubSettings_, static_cast<bool>(views_.clubSettings));
    needs(editSquad_, static_cast<bool>(views_.squad));
    needs(squad_, static_cast<bool>(views_.squad));
    createClub_->setEnabled(world != nullptr && IsCountryIndex(country_) &&
                            world->Country(country_).ClubCount() < kClubListLimit);
    deleteClub_->setEnabled(club && LocalNumber(selected) != kNationalTeamLocal);
    removeClubPersons_->setEnabled(club);
    saveClub_->setEnabled(club);
    replaceClub_->setEnabled(club);
}

// Undo and redo show the text of the edit they would undo or redo. The history view, if it was
// ever opened, is rebuilt here, so it follows every history change.
void DlgMainMenu::UpdateEditCommands() {
    const CDocument* document = Document();
    const bool canUndo = document != nullptr && document->CanUndo();
    const bool canRedo = document != nullptr && document->CanRedo();
    undo_->setEnabled(canUndo);
    undo_->setText(canUndo ? Utf8(FormatText(ui::kCmdUndoNamed, document->UndoText()))
                           : Utf8(ui::kCmdUndo));
    redo_->setEnabled(canRedo);
    redo_->setText(canRedo ? Utf8(FormatText(ui::kCmdRedoNamed, document->RedoText()))
                           : Utf8(ui::kCmdRedo));
    showHistory_->setEnabled(document != nullptr);
    // The window's modified mark reflects all open databases, not only the current one.
    setWindowModified(IsModified());
    if (history_ != nullptr) {
        history_->Show(Document());
    }
}

// Runs on every ShowDatabase, so a database opened since the last call is listened to as well.
void DlgMainMenu::ListenToDocuments() {
    for (size_t i = 0; i < context_.databases.Count(); ++i) {
        context_.databases.DocumentAt(i)->AddListener(this);
    }
}

// Empty change sets are ignored. Totals are dropped for the changed document's world even when it
// is not the one shown, but only the current document re-shows the window.
void DlgMainMenu::RecordsChanged(const CDocument& document, const SChangeSet& changes) {
    if (changes.Empty()) {
        return;
    }
    // The totals walk every person: they are counted again when the database is shown.
    totals_.erase(&document.World());
    if (&document == Document()) {
        ShowDatabase();
    }
}

void DlgMainMenu::HistoryChanged(const CDocument&) {
    UpdateEditCommands();
}

// A note replaces any earlier one, including the lasting empty database note, and clears itself
// after kNoteTimeoutMs.
void DlgMainMenu::ShowNote(std::string_view text) {
    statusBar()->showMessage(Utf8(text), kNoteTimeoutMs);
}

// --- selections ---

void DlgMainMenu::OnContinentChanged(int row) {
    // Ignores refills, no row, and the continent already shown. country_ is reset to 0, so
    // FillCountries picks the first country of the new continent unless country 0 is among them.
    if (filling_ || row < 0 || row == continent_) {
        return;
    }
    previousContinent_ = continent_;
    continent_ = row;
    country_ = 0;
    FillCountries();
}

void DlgMainMenu::OnCountryChanged(int row) {
    if (filling_ || row < 0) {
        return;
    }
    // The country index comes from the row's data, not from the row number.
    country_ = countries_->item(row)->data(kRefRole).toInt();
    FillClubs();
}

void DlgMainMenu::OnLanguageChanged(int index) {
    if (filling_ || index < 0) {
        return;
    }
    // The new language goes to the settings and the world. Then the countries are refilled,
    // because their names and order depend on it.
    const int language = languages_->itemData(index).toInt();
    context_.settings.databaseLanguage = language;
    if (CWorld* world = World()) {
        world->language = language;
    }
    FillCountries();
}

// Right-clicking a row makes it current, and the commands are updated before the menu opens, so
// they match that row.
void DlgMainMenu::OnClubContextMenu(const QPoint& position) {
    if (QTreeWidgetItem* item = clubs_->itemAt(position)) {
        clubs_->setCurrentItem(item);
    }
    UpdateClubCommands();
    clubMenu_->popup(clubs_->viewport()->mapToGlobal(position));
}

// Moves the window to a club's country: it switches the continent if needed and refills the
// countries with country_ already set. It then selects the club's row under
// WithoutSecondTeam(club), so a second team leads to its first team's row. It does nothing without
// a world or with a club whose country is not valid.
void DlgMainMenu::ShowClub(ClubRef club) {
    const CWorld* world = World();
    const int country = CountryOf(club);
    if (world == nullptr || !IsCountryIndex(country)) {
        return;
    }
    const int continent = world->Country(country).Continent();
    // A continent outside the list leaves the continent as it is.
    if (continent < kContinentCount && continent != continent_) {
        previousContinent_ = continent_;
        continent_ = continent;
        // filling_ stops OnContinentChanged from resetting country_ to 0 as the list's row
        // changes.
        filling_ = true;
        continents_->setCurrentRow(continent_);
        filling_ = false;
    }
    country_ = country;
    FillCountries();
    for (int i = 0; i < clubs_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = clubs_->topLevelItem(i);
        // Rows hold first-team refs, so the club is compared without its second-team part.
        if (item->data(0, kRefRole).toUInt() == WithoutSecondTeam(club)) {
            clubs_->setCurrentItem(item);
            clubs_->scrollToItem(item);
            break;
        }
    }
}

// Opens one of the person views with the current country and club. The callbacks let that view
// move this window to a club and, when a person view exists, open a person in the same document.
void DlgMainMenu::OnPersonView(SEditorViews::PersonView SEditorViews::*view) {
    CDocument* document = Document();
    if (document == nullptr || !(views_.*view)) {
        return;
    }
    SMainMenuSelection selection;
    selection.country = country_;
    selection.club = SelectedClub();
    selection.showClub = [this](ClubRef club) { ShowClub(club); };
    // Without a person view, openPerson stays empty.
    if (views_.person) {
        selection.openPerson = [this, document](QWidget* parent, PersonId person) {
            views_.person(parent, *document, person, {person});
        };
    }
    selection.ui = &context_.Ui();
    (views_.*view)(this, *document, selection);
}

void DlgMainMenu::OnClubActivated() {
    OnSquad();
}

// --- database commands ---

void DlgMainMenu::OnNew() {
    // A cancelled or empty name does nothing, and the window is refreshed only when NewDatabase
    // returns a database.
    if (!CanAddDatabase(context_.databases)) {
        return;
    }
    const std::optional<std::string> name = prompts_.AskNewDatabaseName(this);
    if (!name || name->empty()) {
        return;
    }
    if (NewDatabase(context_, *name) != nullptr) {
        Refresh();
    }
}

void DlgMainMenu::OnOpen() {
    if (!entries_.load || !CanAddDatabase(context_.databases)) {
        return;
    }
    // Only a chosen name that opens successfully refreshes the window.
    const std::optional<std::string> name = prompts_.ChooseDatabaseToOpen(this, context_);
    if (name && OpenDatabase(context_, *name, entries_.load) != nullptr) {
        Refresh();
    }
}

void DlgMainMenu::OnClose() {
    // The world is read before closing, because World() names another database afterwards; its
    // cached totals are then dropped.
    const CWorld* closing = World();
    if (CloseCurrentDatabase(context_)) {
        totals_.erase(closing);
        ShowDatabase();
    }
}

// Refuses without a world or save entry point, and refuses worlds with missing cup formats with
// their message. A failed save shows the write error text and leaves the document modified. Only a
// successful save marks the document clean.
bool DlgMainMenu::SaveCurrentDatabase() {
    CWorld* world = World();
    if (world == nullptr || !entries_.save) {
        return false;
    }
    if (!world->missingCupFormats.empty()) {
        context_.Ui().Message(MissingCupFormatsRefusal(*world));
        return false;
    }
    CLongtimeExportSave operation(entries_.save, context_, *world);
    prompts_.RunLongOperation(this, operation);
    if (!operation.Succeeded()) {
        context_.Ui().Message(Str(798));
        return false;
    }
    if (CDocument* document = context_.databases.DocumentOf(world)) {
        document->SetClean();
    }
    return true;
}

// ShowDatabase runs even after a failed save, so the title and modified mark stay current.
void DlgMainMenu::OnSave() {
    SaveCurrentDatabase();
    ShowDatabase();
}

void DlgMainMenu::OnSaveAs() {
    if (!entries_.save || World() == nullptr) {
        return;
    }
    // Saving happens only once the save-as view has been confirmed.
    if (prompts_.ChooseSaveAsFolder(this, context_)) {
        SaveCurrentDatabase();
        ShowDatabase();
    }
}

// The operation may ask the user first, and declining stops here with nothing changed. After the
// run, any result message is shown. Unless the container was refused as damaged or could not be
// written, the document is told it was replaced, which refreshes the window. Otherwise the window
// is refreshed directly.
void DlgMainMenu::ImportIntoCurrent(const fs::path& source, bool ask) {
    CWorld* world = World();
    if (world == nullptr || !entries_.importWorld) {
        return;
    }
    CLongtimeImportWorld operation(entries_.importWorld, context_, *world, source, ask);
    if (!operation.Confirm(context_.Ui())) {
        return;
    }
    prompts_.RunLongOperation(this, operation);
    if (const auto message = ImportResultMessage(operation.Result(), source)) {
        context_.Ui().Message(*message);
    }
    // A container that was refused changed nothing; otherwise the world was loaded anew.
    if (operation.Result() != EImportResult::kDamaged &&
        operation.Result() != EImportResult::kCannotWrite) {
        if (CDocument* document = context_.databases.DocumentOf(world)) {
            document->Replaced(true);  // refreshes the window
            return;
        }
    }
    Refresh();
}

void DlgMainMenu::OnImport() {
    if (!entries_.importWorld || !CanAddDatabase(context_.databases)) {
        return;
    }
    const auto file = prompts_.ChooseFileToOpen(this, Str(819), ui::kContainerExtension);
    if (!file) {
        return;
    }
    // A path that is not an importable container is refused with a message before any import
    // starts.
    if (!IsImportableContainerPath(file->string())) {
        context_.Ui().Message(Str(919));
        return;
    }
    ImportIntoCurrent(*file, true);
}

void DlgMainMenu::OnExport() {
    if (!entries_.exportWorld || World() == nullptr) {
        return;
    }
    const auto file = prompts_.ChooseFileToSave(this, Str(819), ui::kContainerExtension, {});
    if (file) {
        ExportCurrentDatabase(*file);
    }
}

void DlgMainMenu::OnExportTable() {
    const CWorld* world = World();
    const std::optional<int> choice = world != nullptr ? prompts_.ChooseTable(this) : std::nullopt;
    if (!choice || *choice < 0 || *choice >= static_cast<int>(ui::kTableChoices.size())) {
        return;
    }
    // Players, clubs, staff; the second three for the selected country only.
    constexpr ETable tables[] = {ETable::kPlayers, ETable::kClubs, ETable::kStaff};
    // Choices 0 to 2 export the whole world and 3 to 5 the selected country; choice % 3 picks the
    // table. For example, choice 4 exports clubs for country_, and choice 1 exports clubs with
    // country 0.
    const ETable table = tables[*choice % 3];
    // The suggested file name is the table's name plus ".csv".
    const int country = *choice >= 3 ? country_ : 0;
    const std::string name = std::string(TableName(table)) + ".csv";
    if (const auto file =
            prompts_.ChooseFileToSave(this, kTableFileFilter, kTableFileExtension, name)) {
        ExportTableToFile(context_.Ui(), *world, table, country, *file);
    }
}

void DlgMainMenu::OnImportTable() {
    CDocument* document = Document();
    if (document == nullptr) {
        return;
    }
    if (const auto file = prompts_.ChooseFileToOpen(this, kTableFileFilter, kTableFileExtension)) {
        ImportTableFromFile(context_.Ui(), *document, *file);  // the document refreshes the window
    }
}

void DlgMainMenu::OnCompare() {
    if (World() == nullptr) {
        return;
    }
    DlgCompare view(context_, prompts_, this);
    view.exec();
}

void DlgMainMenu::OnSelectDatabase(int position) {
    // An out-of-range position changes nothing, but the window is still re-shown.
    if (position >= 0 && static_cast<size_t>(position) < context_.databases.Count()) {
        context_.databases.SelectDatabase(static_cast<size_t>(position));
    }
    ShowDatabase();
}

void DlgMainMenu::OnNextDatabase() {
    SelectNextDatabase(context_.databases);
    ShowDatabase();
}

void DlgMainMenu::OnRestoreDefault() {
    const fs::path& program = context_.settings.programFolder;
    if (!entries_.importWorld || !HasDefaultContainer(program)) {
        return;
    }
    if (!context_.Ui().AskYesNo(Str(897))) {
        return;
    }
    // The user has just confirmed, so the import is told not to ask again.
    ImportIntoCurrent(DefaultContainerPath(program), false);
}

void DlgMainMenu::OnWriteDatabase() {
    CWorld* world = World();
    if (world == nullptr || !entries_.buildMaster) {
        return;
    }
    // The build uses the language from the settings rather than the world's.
    CLongtimeWriteDB operation(entries_.buildMaster, context_, *world,
                               context_.settings.databaseLanguage, false, 0);
    prompts_.RunLongOperation(this, operation);
}

// --- edits ---

void DlgMainMenu::OnUndo() {
    if (CDocument* document = Document()) {
        document->Undo();
    }
}

void DlgMainMenu::OnRedo() {
    if (CDocument* document = Document()) {
        document->Redo();
    }
}

void DlgMainMenu::OnHistory() {
    // The history view is created once and kept; UpdateEditCommands keeps it current afterwards.
    if (history_ == nullptr) {
        history_ = new DlgHistory(this);
    }
    history_->Show(Document());
    history_->show();
    history_->raise();
    history_->activateWindow();
}

// --- settings views ---

void DlgMainMenu::OnCountrySettings() {
    CDocument* document = Document();
    // With the country list empty, the command does nothing.
    if (document != nullptr && views_.countrySettings && IsCountryIndex(country_)) {
        views_.countrySettings(this, context_, *document, country_);
    }
}

void DlgMainMenu::OnGeneralSettings() {
    if (CDocument* document = Document(); document != nullptr && views_.generalSettings) {
        views_.generalSettings(this, context_, *document);
    }
}

// --- assistants ---

void DlgMainMenu::OnCheckBadges() {
    const CWorld* world = World();
    if (world == nullptr) {
        return;
    }
    const std::vector<std::string> lines = CheckBadges(*world, context_.BadgePlaces(), Language());
    // With no findings, nothing is shown.
    if (lines.empty()) {
        return;
    }
    // The error list is created once and reused for later checks.
    if (errorList_ == nullptr) {
        errorList_ = new CDlgErrorList(this);
    }
    errorList_->Show(ui::kErrorListTitle, lines);
    errorList_->show();
    errorList_->raise();
    errorList_->activateWindow();
}

// --- club commands ---

void DlgMainMenu::OnRemoveClubPersons() {
    CDocument* document = Document();
    const ClubRef club = SelectedClub();
    if (document != nullptr && club != 0) {
        RemoveClubPersons(context_.Ui(), *document, club);  // the document refreshes the window
    }
}

void DlgMainMenu::OnClubSettings() {
    CDocument* document = Document();
    const ClubRef club = SelectedClub();
    // The club must still exist in the world, not just be selected.
    if (document == nullptr || club == 0 || document->World().FindClub(club) == nullptr) {
        return;
    }
    if (views_.clubSettings) {
        views_.clubSettings(this, *document, club);
    }
}

void DlgMainMenu::OnSquad() {
    CDocument* document = Document();
    const ClubRef club = SelectedClub();
    if (document != nullptr && club != 0 && document->World().FindClub(club) != nullptr &&
        views_.squad) {
        views_.squad(this, *document, club);
    }
}

void DlgMainMenu::OnCreateClub() {
    CDocument* document = Document();
    if (document == nullptr || !IsCountryIndex(country_)) {
        return;
    }
    const std::optional<std::string> name = prompts_.AskNewClubName(this);
    if (!name || name->empty()) {
        return;
    }
    ClubId created = 0;
    // The created id is handed to the command, which writes it. When the push succeeds, that
    // club's row is chosen.
    if (document->Push(CreateClubCommand(country_, Utf8ToCp1252(*name), &created))) {
        SelectClubInList(created);
    }
}

void DlgMainMenu::OnDeleteClub() {
    CDocument* document = Document();
    const ClubRef club = SelectedClub();
    if (document != nullptr && club != 0) {
        document->Push(DeleteClubCommand(document->World(), club));
    }
}

void DlgMainMenu::OnSaveClub() {
    CWorld* world = World();
    const ClubRef club = SelectedClub();
    const CClub* found = world != nullptr && club != 0 ? world->FindClub(club) : nullptr;
    if (found == nullptr) {
        return;
    }
    const QString name = FromRecord(found->Name(Language()));
    // The suggested file name is the club's name in the current language plus ".clb". Its UTF-8
    // bytes are passed with their explicit length.
    const QByteArray utf8 = (name + QStringLiteral(".clb")).toUtf8();
    const auto file = prompts_.ChooseFileToSave(
        this, kClubFileFilter, kClubFileExtension,
        std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    if (file) {
        SaveClubToFile(context_.Ui(), *world, club, *file);
    }
}

void DlgMainMenu::OnReplaceClub() {
    CDocument* document = Document();
    const ClubRef club = SelectedClub();
    if (document == nullptr || club == 0) {
        return;
    }
    // A club that cannot be replaced gets a message before any file is asked for.
    if (!CanReplaceClub(club)) {
        context_.Ui().Message(Str(843));
        return;
    }
    const auto file = prompts_.ChooseFileToOpen(this, kClubFileFilter, kClubFileExtension);
    if (!file) {
        return;
    }
    // Only an unread file gets a status note; the other results show nothing here.
    switch (ReplaceClubFromFile(context_.Ui(), *document, club, *file)) {
        case EReplaceClubResult::kReplaced:
            break;
        case EReplaceClubResult::kNotRead:
            ShowNote(ui::kClubFileNotRead);
            break;
        case EReplaceClubResult::kNationalTeam:
        case EReplaceClubResult::kNoClub:
            break;
    }
}

// --- administration ---

void DlgMainMenu::SetAdminPrompts(CAdminPrompts* prompts) {
    adminPrompts_ = prompts;
}

void DlgMainMenu::OnAdminEntry(EAdminEntry entry) {
    if (adminPrompts_ == nullptr) {
        // The Qt prompts are owned by this window and then reused for every later entry.
        if (!qtAdminPrompts_) {
            qtAdminPrompts_ = std::make_unique<CQtAdminPrompts>(this);
        }
        adminPrompts_ = qtAdminPrompts_.get();
    }
    CAdminCommands commands(context_, *adminPrompts_, entries_.buildMaster);
    // Each entry runs with the current country and selected club; a new command object is built
    // for every call.
    commands.Run(entry, SAdminSelection{country_, SelectedClub()});
}

// --- quitting ---

void DlgMainMenu::closeEvent(QCloseEvent* event) {
    // ConfirmQuit decides from whether any open database is modified; ignoring the event keeps the
    // window open.
    if (ConfirmQuit(context_.Ui(), IsModified())) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace kadrex
