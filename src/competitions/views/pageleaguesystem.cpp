/*
 * Builds the league system page of a country. Two combo boxes choose the generic shape and the
 * specific system, one combo per level chooses a relegation rule, and a tree lists each level with
 * its leagues. Refresh reads the country's page data and refills every widget with signals
 * blocked. Update, EditLeague, RenameLevel and OpenComposition each push at most one command onto
 * the document and then call Refresh, so the widgets always follow the world. The three views are
 * reached only through the std::function members set in the constructor, which a caller can
 * replace.
 */
#include "competitions/views/pageleaguesystem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "competitions/leaguesystempage.h"
#include "competitions/views/dlgdivisionname.h"
#include "competitions/views/dlgleaguecomposition.h"
#include "competitions/views/dlgleaguedata.h"
#include "editing/countrycommands.h"
#include "editing/document.h"
#include "shell/appcontext.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The league role is set only on league items, so whether it is valid tells a league item from a
// level item; the level role is set on both.
constexpr int kLeagueRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;

// Auto-default is turned off so that none of these buttons becomes a dialog's default button when
// it takes focus.
QPushButton* Button(QWidget* parent, std::string_view text, const char* objectName) {
    auto* button = new QPushButton(Utf8(text), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PageLeagueSystem::PageLeagueSystem(const SCountryPageContext& context, QWidget* parent)
    : CountryPage(context, parent) {
    setObjectName(QStringLiteral("PageLeagueSystem"));
    // The default league data view answers nothing on cancel, else the dialog's data; EditLeague
    // decides whether that differs enough to push.
    editLeagueData = [](QWidget* owner, const SLeagueData& data, uint32_t allowed,
                        bool locked) -> std::optional<SLeagueData> {
        DlgLeagueData view(data, allowed, locked, owner);
        if (view.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return view.Data();
    };
    editDivisionName = [](QWidget* owner, const std::string& name) -> std::optional<std::string> {
        DlgDivisionName view(name, owner);
        if (view.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return view.Name();
    };
    // The composition view is handed the document itself and returns nothing, so whatever it
    // changes bypasses this page; OpenComposition refreshes after it closes.
    composition = [this](QWidget* owner) {
        DlgLeagueComposition view(*Context().document, Context().country, Context().Language(),
                                  owner);
        view.exec();
    };

    // The choices.
    auto* systemGroup = new QGroupBox(Utf8(ui::kCountryPages[1]), this);
    auto* form = new QFormLayout(systemGroup);
    generic_ = new QComboBox(systemGroup);
    generic_->setObjectName(QStringLiteral("genericSystem"));
    // Each item's data is its own index, so currentData equals the current index; Refresh relies
    // on this when it selects the shape by index.
    for (int i = 0; i < kLeagueShapeCount; ++i) {
        generic_->addItem(QString::fromStdString(LeagueShapeLabel(i)), i);
    }
    specific_ = new QComboBox(systemGroup);
    specific_->setObjectName(QStringLiteral("specificSystem"));
    for (const SSpecificSystem& system :
         SpecificSystemChoices(Context().app->supportTables.LeagueSystems())) {
        // Number 0 with no name shows as "-"; the item data is the system number, and
        // UpdateGenericEnabled treats a value of 0 or less as no specific system.
        specific_->addItem(system.number == 0 && system.name.empty() ? QStringLiteral("-")
                                                                     : FromRecord(system.name),
                           system.number);
    }
    form->addRow(Utf8(ui::kGenericSystem), generic_);
    form->addRow(Utf8(ui::kSpecificSystem), specific_);
    for (int level = 0; level < kLeagueLevels; ++level) {
        auto* rule = new QComboBox(systemGroup);
        rule->setObjectName(QStringLiteral("rule%1").arg(level));
        rules_[size_t(level)] = rule;
        form->addRow(Utf8(FormatText(ui::kLevelLabel, level + 1)) + QStringLiteral(" : ") +
                         Utf8(ui::kRelegationRuleOfLevel),
                     rule);
    }
    update_ = Button(systemGroup, ui::kBtnUpdateSystem, "updateSystem");
    form->addRow(update_);
    // A new shape offers other rules, so each level's current choice is gathered first; FillRules
    // then keeps that choice where the new shape still offers it.
    connect(generic_, &QComboBox::currentIndexChanged, this, [this] {
        LevelRules rules{};
        for (int level = 0; level < kLeagueLevels; ++level) {
            rules[size_t(level)] =
                static_cast<uint8_t>(rules_[size_t(level)]->currentData().toInt());
        }
        FillRules(rules);
    });
    connect(specific_, &QComboBox::currentIndexChanged, this,
            &PageLeagueSystem::UpdateGenericEnabled);
    connect(update_, &QPushButton::clicked, this, &PageLeagueSystem::Update);

    // The tree and the league commands.
    auto* treeGroup = new QGroupBox(Utf8(ui::kLevelsGroup), this);
    tree_ = new QTreeWidget(treeGroup);
    tree_->setObjectName(QStringLiteral("leagueTree"));
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({Utf8(ui::kColName), Utf8(ui::kCompositionClubs)});
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QTreeWidget::itemActivated, this, &PageLeagueSystem::OnTreeActivated);
    // The menu holds one action, labelled by the kind of item under the cursor; choosing it does
    // the same as activating the item.
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = tree_->itemAt(at);
        if (item == nullptr) {
            return;
        }
        QMenu menu(this);
        QAction* action = menu.addAction(Utf8(
            item->data(0, kLeagueRole).isValid() ? ui::kCmdEditLeague : ui::kCmdRenameDivision));
        if (menu.exec(tree_->viewport()->mapToGlobal(at)) == action) {
            OnTreeActivated(item);
        }
    });
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(Utf8(ui::kClubsInSystem), treeGroup));
    clubs_ = new QLabel(treeGroup);
    clubs_->setObjectName(QStringLiteral("clubsInSystem"));
    countRow->addWidget(clubs_);
    countRow->addStretch();
    calendar_ = Button(treeGroup, ui::kBtnCalendar, "calendar");
    composition_ = Button(treeGroup, ui::kBtnComposition, "composition");
    mainMatches_ = Button(treeGroup, ui::kBtnMainMatches, "mainMatches");
    // The calendar views come with the calendar work.
    calendar_->setToolTip(Utf8(ui::kNotAvailableYet));
    mainMatches_->setToolTip(Utf8(ui::kNotAvailableYet));
    connect(composition_, &QPushButton::clicked, this, &PageLeagueSystem::OpenComposition);
    auto* commands = new QHBoxLayout;
    commands->addWidget(calendar_);
    commands->addWidget(composition_);
    commands->addWidget(mainMatches_);
    auto* treeLayout = new QVBoxLayout(treeGroup);
    treeLayout->addWidget(tree_);
    treeLayout->addLayout(countRow);
    treeLayout->addLayout(commands);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(systemGroup, 2);
    layout->addWidget(treeGroup, 3);
}

// Refills each level's box with only the rules whose bit is set in the mask offered for the
// current shape. Signals are blocked so the refill triggers nothing.
void PageLeagueSystem::FillRules(const LevelRules& rules) {
    const int generic = generic_->currentData().toInt();
    for (int level = 0; level < kLeagueLevels; ++level) {
        QComboBox* box = rules_[size_t(level)];
        const QSignalBlocker blocker(box);
        box->clear();
        const uint32_t offered = OfferedRelegationRules(generic, level);
        for (int rule = 0; rule < kRelegationRules; ++rule) {
            if ((offered >> rule & 1) != 0) {
                box->addItem(Utf8(ui::kRelegationRules[size_t(rule)]), rule);
            }
        }
        // A wanted rule missing from the box gives findData -1, which falls back to the first
        // entry. For example, mask 0b101 offers rules 0 and 2; a wanted rule 1 then selects rule
        // 0.
        box->setCurrentIndex(std::max(0, box->findData(int(rules[size_t(level)]))));
        // A box is editable only when it offers a real choice (more than one rule) and the generic
        // shape itself is editable.
        box->setEnabled(box->count() > 1 && generic_->isEnabled());
    }
}

void PageLeagueSystem::UpdateGenericEnabled() {
    // Choosing a specific system (number above 0) locks the shape and every rule box; the "-"
    // entry unlocks them.
    generic_->setEnabled(specific_->currentData().toInt() <= 0);
    for (QComboBox* box : rules_) {
        box->setEnabled(box->count() > 1 && generic_->isEnabled());
    }
}

void PageLeagueSystem::Refresh() {
    const CWorld& world = Context().World();
    const SLeagueSystemPage page = ReadLeagueSystemPage(world, Context().country);
    {
        const QSignalBlocker genericBlocker(generic_);
        const QSignalBlocker specificBlocker(specific_);
        generic_->setCurrentIndex(page.generic);
        int specific = specific_->findData(page.specific);
        // A stored system number that is not among the choices is appended as a numbered entry, so
        // it still shows and is kept by a later Update.
        if (specific < 0) {
            specific_->addItem(QString::number(page.specific), page.specific);
            specific = specific_->count() - 1;
        }
        specific_->setCurrentIndex(specific);
        generic_->setEnabled(page.genericEnabled);
    }
    // Runs after the shape is selected, so the rules offered match the shape just read.
    FillRules(page.rules);
    UpdateGenericEnabled();

    // The tree is rebuilt whole. Levels are stored from 0 but shown from 1.
    tree_->clear();
    for (const SLeagueTreeLevel& level :
         LeagueSystemTree(world, Context().country, Context().Language())) {
        auto* levelItem =
            new QTreeWidgetItem(tree_, {Utf8(FormatText(ui::kLevelLabel, level.level + 1)) +
                                        QStringLiteral(" : ") + FromRecord(level.name)});
        levelItem->setData(0, kLevelRole, level.level);
        for (const SLeagueTreeLeague& league : level.leagues) {
            auto* item = new QTreeWidgetItem(
                levelItem, {FromRecord(league.name),
                            QStringLiteral("%1/%2").arg(league.teams).arg(league.maxTeams)});
            item->setData(0, kLeagueRole, league.id.Value());
            item->setData(0, kLevelRole, level.level);
        }
    }
    tree_->expandAll();
    clubs_->setText(QString::number(page.clubs));
    composition_->setEnabled(page.leagueCommandsEnabled);
    // These two buttons stay disabled on every refresh.
    calendar_->setEnabled(false);
    mainMatches_->setEnabled(false);
}

void PageLeagueSystem::Update() {
    const int generic = generic_->currentData().toInt();
    const int specific = specific_->currentData().toInt();
    LevelRules rules{};
    for (int level = 0; level < kLeagueLevels; ++level) {
        rules[size_t(level)] = static_cast<uint8_t>(rules_[size_t(level)]->currentData().toInt());
    }
    // One command carries the specific system, the league counts of the chosen shape and the rule
    // of each level, so the whole change is one undo step.
    Context().document->Push(
        ApplyLeagueSystemCommand(Context().country, specific, LeagueShape(generic).leagues, rules));
    Refresh();
}

void PageLeagueSystem::EditLeague(CompetitionId league) {
    CWorld& world = Context().World();
    const SLeagueData data = ReadLeagueData(world, league, Context().Language());
    // The view receives the bitmask of rules this league may use and whether the country's league
    // structure is locked.
    const auto edited = editLeagueData(this, data, AllowedLeagueRelegationRules(world, league),
                                       LeagueStructureLocked(world.Country(Context().country)));
    // Cancelling, or confirming unchanged data, pushes nothing, so no empty edit lands in the
    // history; the page refreshes either way.
    if (edited && *edited != data) {
        Context().document->Push(LeagueDataCommand(league, *edited, Context().Language()));
    }
    Refresh();
}

void PageLeagueSystem::RenameLevel(int level) {
    const std::string name =
        DivisionName(Context().World(), Context().country, level, Context().Language());
    const auto edited = editDivisionName(this, name);
    // As for leagues: only a changed name becomes a command.
    if (edited && *edited != name) {
        Context().document->Push(
            RenameDivisionCommand(Context().country, level, *edited, Context().Language()));
    }
    Refresh();
}

void PageLeagueSystem::OpenComposition() {
    composition(this);
    Refresh();
}

void PageLeagueSystem::OnTreeActivated(QTreeWidgetItem* item) {
    if (item == nullptr) {
        return;
    }
    // League items carry their id in the league role; any other item is treated as a level and
    // renamed.
    if (item->data(0, kLeagueRole).isValid()) {
        EditLeague(CompetitionId::FromValue(item->data(0, kLeagueRole).toUInt()));
    } else {
        RenameLevel(item->data(0, kLevelRole).toInt());
    }
}

}  // namespace kadrex
