/*
 * Builds the continental settings view from a copy of the rules record and keeps every later edit
 * on that copy until OK. The constructor lays out the European page and one page per other
 * continent, wires each choose button to ChooseHolder or ChooseVenue, and fills the read-only
 * labels through ShowHoldersAndVenues. Each pick goes through the replaceable chooseClub and
 * chooseStadium callbacks and then redraws the labels. Cup names are read from their text fields
 * only in accept, which compares the whole copy with the document's rules and pushes one
 * replacement only when they differ.
 */
#include "competitions/views/dlgcontinentsettings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/competitiontexts.h"
#include "base/uitexts.h"
#include "competitions/continentalsettings.h"
#include "competitions/views/dlgclubpicker.h"
#include "competitions/views/dlgcoefficientlist.h"
#include "competitions/views/dlgstadiumpicker.h"
#include "editing/document.h"
#include "editing/recordreplace.h"
#include "shell/views/qtext.h"
#include "world/stadium.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Makes a name field holding the record text `name`; typing is capped at one character below
// kCupNameWidth, e.g. 31 characters if the width is 32.
QLineEdit* NameEdit(const char* objectName, const std::string& name, QWidget* parent) {
    auto* edit = new QLineEdit(FromRecord(name), parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setMaxLength(static_cast<int>(kCupNameWidth - 1));
    return edit;
}

// A framed label that shows a chosen club or stadium name; only ShowHoldersAndVenues fills it and
// the user cannot type into it.
QLabel* ShownName(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(220);
    return label;
}

// Auto-default is turned off so that a focused choose button does not become the default button
// that Enter presses.
QPushButton* PickButton(std::string_view text, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(Utf8(text), parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

DlgContinentSettings::DlgContinentSettings(CDocument& document, QWidget* parent)
    : QDialog(parent),
      document_(document),
      language_(document.World().language),
      rules_(document.World().rules),
      pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("DlgContinentSettings"));
    setWindowTitle(Utf8(ui::kContinentSettingsTitle));
    pages_->setObjectName(QStringLiteral("continentPages"));
    // This runs on the copy before any field is filled, so the labels show its result. Because
    // accept compares the whole copy with the document, any change it makes is pushed on OK even
    // if the user edits nothing.
    ClearDuplicateHolders(rules_);

    // A picker result of 0 is treated like a cancel, so this default never hands club 0 to
    // ChooseHolder and the holder stays unchanged.
    chooseClub = [this](ClubRef current) -> std::optional<ClubRef> {
        DlgClubPicker picker(document_.World(), language_, current, this);
        if (picker.exec() != QDialog::Accepted || picker.Result() == 0) {
            return std::nullopt;
        }
        return picker.Result();
    };
    // The stadium picker opens on the country that StadiumReferenceCountry gives for the current
    // venue; as with clubs, a result of 0 counts as no choice.
    chooseStadium = [this](uint32_t current) -> std::optional<uint32_t> {
        DlgStadiumPicker picker(document_.World(), language_, StadiumReferenceCountry(current),
                                current, this);
        if (picker.exec() != QDialog::Accepted || picker.Result() == 0) {
            return std::nullopt;
        }
        return picker.Result();
    };
    // The coefficient list works on the document itself, so its edits are pushed as they are
    // confirmed there and stay even if this view is then cancelled.
    openCoefficients = [this] {
        DlgCoefficientList list(document_, this);
        list.exec();
    };

    // The European page.
    auto* europe = new QWidget(pages_);
    auto* cups = new QGroupBox(Utf8(ui::kEuropeanCupsGroup), europe);
    auto* grid = new QGridLayout(cups);
    // Europe's two club cups are continent 0 with kFirstCup and kSecondCup; the third field goes
    // through ItCupName and SetItCupName instead.
    europeNames_[0] = NameEdit("championsCupName", CupName(rules_, 0, kFirstCup, language_), cups);
    europeNames_[1] = NameEdit("europeanCupName", CupName(rules_, 0, kSecondCup, language_), cups);
    europeNames_[2] = NameEdit("itCupName", ItCupName(rules_, language_), cups);
    const std::array<std::string_view, 3> nameLabels = {ui::kChampionsCupName, ui::kEuropeanCupName,
                                                        ui::kItCupName};
    // row runs across all three blocks of the grid: with three names, the holders land on rows 3
    // and 4 and the venues on rows 5 and 6.
    int row = 0;
    for (size_t i = 0; i < europeNames_.size(); ++i, ++row) {
        auto* label = new QLabel(Utf8(nameLabels[i]), cups);
        label->setBuddy(europeNames_[i]);
        grid->addWidget(label, row, 0);
        grid->addWidget(europeNames_[i], row, 1, 1, 2);
    }
    const std::array<std::string_view, 2> holderLabels = {ui::kChampionsCupHolders,
                                                          ui::kEuropeanCupHolders};
    const std::array<std::string_view, 2> venueLabels = {ui::kChampionsCupFinal,
                                                         ui::kEuropeanCupFinal};
    // Holder buttons pass continent 0 and the cup index 0 or 1, the same index that
    // ShowHoldersAndVenues reads back.
    for (int cup = 0; cup < 2; ++cup) {
        europeHolders_[static_cast<size_t>(cup)] =
            ShownName(QStringLiteral("europeHolder%1").arg(cup), cups);
        auto* choose = PickButton(ui::kBtnChoose, QStringLiteral("chooseHolder%1").arg(cup), cups);
        connect(choose, &QPushButton::clicked, this, [this, cup] { ChooseHolder(0, cup); });
        grid->addWidget(new QLabel(Utf8(holderLabels[static_cast<size_t>(cup)]), cups), row, 0);
        grid->addWidget(europeHolders_[static_cast<size_t>(cup)], row, 1);
        grid->addWidget(choose, row++, 2);
    }
    // Only Europe has final venues, so ChooseVenue takes just the cup index.
    for (int cup = 0; cup < 2; ++cup) {
        europeVenues_[static_cast<size_t>(cup)] =
            ShownName(QStringLiteral("europeVenue%1").arg(cup), cups);
        auto* choose = PickButton(ui::kBtnChoose, QStringLiteral("chooseVenue%1").arg(cup), cups);
        connect(choose, &QPushButton::clicked, this, [this, cup] { ChooseVenue(cup); });
        grid->addWidget(new QLabel(Utf8(venueLabels[static_cast<size_t>(cup)]), cups), row, 0);
        grid->addWidget(europeVenues_[static_cast<size_t>(cup)], row, 1);
        grid->addWidget(choose, row++, 2);
    }
    auto* coefficients =
        PickButton(ui::kCoefficientTitle, QStringLiteral("openCoefficients"), europe);
    // The lambda calls openCoefficients at click time, so a replacement assigned after
    // construction is the one used; the holder and venue buttons likewise reach chooseClub and
    // chooseStadium only when clicked.
    connect(coefficients, &QPushButton::clicked, this, [this] { openCoefficients(); });
    auto* europeLayout = new QVBoxLayout(europe);
    europeLayout->addWidget(cups);
    europeLayout->addWidget(coefficients, 0, Qt::AlignLeft);
    europeLayout->addStretch();
    pages_->addTab(europe, Utf8(ui::kContinentNames[0]));

    // One page for each other continent.
    for (int continent = 1; continent < kContinents; ++continent) {
        const size_t k = static_cast<size_t>(continent);
        auto* page = new QWidget(pages_);
        auto* group = new QGroupBox(Utf8(ui::kContinentCupGroups[k - 1]), page);
        auto* form = new QGridLayout(group);
        // The empty object name is replaced on the next line by one carrying the continent number,
        // e.g. cupName3.
        cupNames_[k] = NameEdit("", CupName(rules_, continent, kFirstCup, language_), group);
        cupNames_[k]->setObjectName(QStringLiteral("cupName%1").arg(continent));
        auto* nameLabel = new QLabel(Utf8(ui::kNameOfCup), group);
        nameLabel->setBuddy(cupNames_[k]);
        form->addWidget(nameLabel, 0, 0);
        form->addWidget(cupNames_[k], 0, 1, 1, 2);
        winners_[k] = ShownName(QStringLiteral("winner%1").arg(continent), group);
        auto* select =
            PickButton(ui::kBtnSelect, QStringLiteral("chooseWinner%1").arg(continent), group);
        // Each other continent has a single cup, so its winner is the kFirstCup holder.
        connect(select, &QPushButton::clicked, this,
                [this, continent] { ChooseHolder(continent, kFirstCup); });
        form->addWidget(new QLabel(Utf8(ui::kContinentCupWinners[k - 1]), group), 1, 0);
        form->addWidget(winners_[k], 1, 1);
        form->addWidget(select, 1, 2);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(group);
        pageLayout->addStretch();
        pages_->addTab(page, Utf8(ui::kContinentNames[k]));
    }

    // Only Cancel gets a new text; OK keeps Qt's own. OK is routed to the overridden accept, which
    // writes the names and pushes the edit, while Cancel drops the copy.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgContinentSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);

    // This fills the labels only after all of them exist, because it dereferences every holder,
    // venue and winner label.
    ShowHoldersAndVenues();
}

// Reads holders and venues from the working copy rules_, not from the document, so a pick shows at
// once although nothing has been pushed yet. A venue that FindStadium cannot find shows as empty
// text.
void DlgContinentSettings::ShowHoldersAndVenues() {
    const CWorld& world = document_.World();
    for (int cup = 0; cup < 2; ++cup) {
        europeHolders_[static_cast<size_t>(cup)]->setText(
            FromRecord(ClubReferenceName(world, CupHolder(rules_, 0, cup), language_)));
        const CStadium* venue = FindStadium(world, CupFinalVenue(rules_, 0, cup));
        europeVenues_[static_cast<size_t>(cup)]->setText(
            venue != nullptr ? FromRecord(venue->name.view()) : QString());
    }
    for (int continent = 1; continent < kContinents; ++continent) {
        winners_[static_cast<size_t>(continent)]->setText(FromRecord(
            ClubReferenceName(world, CupHolder(rules_, continent, kFirstCup), language_)));
    }
}

// Asks chooseClub with the present holder as the starting point. On a choice it writes the copy
// and redraws; on nothing it leaves both untouched. Continent 0 with cup 0 or 1 serves Europe, and
// other continents pass kFirstCup.
void DlgContinentSettings::ChooseHolder(int continent, int cup) {
    if (const std::optional<ClubRef> club = chooseClub(CupHolder(rules_, continent, cup))) {
        SetCupHolder(rules_, continent, cup, *club);
        ShowHoldersAndVenues();
    }
}

// Same flow as ChooseHolder, for Europe's final venue of cup 0 or 1; only the copy changes.
void DlgContinentSettings::ChooseVenue(int cup) {
    if (const std::optional<uint32_t> stadium = chooseStadium(CupFinalVenue(rules_, 0, cup))) {
        SetCupFinalVenue(rules_, 0, cup, *stadium);
        ShowHoldersAndVenues();
    }
}

// Writes the text fields into the copy only now, since picks change the copy as they happen but
// names do not.
void DlgContinentSettings::accept() {
    // Names the user did not touch stay as the record holds them.
    const auto typed = [](const QLineEdit* edit) -> std::optional<std::string> {
        // isModified is set by the user's typing and not by the text given at construction, so a
        // field typed back to its first text still counts as typed and is written.
        return edit->isModified() ? std::optional<std::string>(ToRecord(edit->text()))
                                  : std::nullopt;
    };
    if (auto name = typed(europeNames_[0])) {
        SetCupName(rules_, 0, kFirstCup, language_, std::move(*name));
    }
    if (auto name = typed(europeNames_[1])) {
        SetCupName(rules_, 0, kSecondCup, language_, std::move(*name));
    }
    if (auto name = typed(europeNames_[2])) {
        SetItCupName(rules_, language_, std::move(*name));
    }
    for (int continent = 1; continent < kContinents; ++continent) {
        if (auto name = typed(cupNames_[static_cast<size_t>(continent)])) {
            SetCupName(rules_, continent, kFirstCup, language_, std::move(*name));
        }
    }
    // Compares the whole copy, picks and names alike. With no difference nothing is pushed, so OK
    // after no change adds no undo step.
    if (!(rules_ == document_.World().rules)) {
        // The whole copy replaces the rules record in one command titled like the view, so one
        // undo reverts every change made here.
        document_.Push(ReplaceRecord<CRules>(ui::kContinentSettingsTitle, 0, rules_));
    }
    QDialog::accept();
}

}  // namespace kadrex
