/*
 * Edits one club record of a document in a tabbed dialog with general, stadium and history pages,
 * each wrapped in a scroll area. Each control edit goes through Change, which pushes a field
 * change for club_ onto the document. When the document reports changes, RecordsChanged reloads
 * every control through Load, so the controls show what the record holds, including any clamping
 * the record applied. Array-valued fields are edited read-modify-write: the current record's array
 * is copied, one slot is replaced and the whole array is pushed. The dialog registers as a
 * listener only after its first Load, removes itself on destruction, and rejects itself when its
 * club disappears.
 */
#include "world/views/dlgclubeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

#include "base/strings.h"
#include "base/uitexts.h"
#include "editing/clubfields.h"
#include "editing/fieldchange.h"
#include "shell/views/qtext.h"
#include "shell/views/recordwidgets.h"
#include "world/clubeditrules.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The kinds of per-language texts of the general page.
enum ELanguageText { kTextName, kTextShortCode, kTextAbbreviation, kTextCity, kTextStadium };

// The title lists in the order the page shows them.
constexpr std::array<int, kTitleCount> kShownTitles = {
    kTitleChampionships, kTitleCups,          kTitleSuperCups, kTitleLeagueCups,
    kTitleEuropeanCups,  kTitleChampionsCups, kTitleWorldCups, kTitleClubWorldCups};

// Acceleration lets a held arrow key step faster. This matters for the wide ranges used in this
// dialog, which reach the largest int for attendances, capacity, statistics and record attendance.
QSpinBox* NewSpin(QWidget* parent, int minimum, int maximum) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setAccelerated(true);
    return spin;
}

QGroupBox* NewGroup(std::string_view title, QWidget* parent) {
    return new QGroupBox(Utf8(title), parent);
}

// A page that scrolls when the window is smaller than its groups.
QWidget* Scrolling(QWidget* page) {
    // Because the widget is resizable, the page grows to fill the area and the area scrolls only
    // when the window is smaller than the page's minimum size. The area takes ownership of the
    // page.
    auto* area = new QScrollArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

// Takes the texts by value and replaces only the slot of one language, so the texts of the other
// languages are pushed back unchanged. The language must be a valid index; the dialog clamps
// language_ in its constructor to ensure this.
template <size_t Width>
CLanguageTexts<Width> WithText(CLanguageTexts<Width> texts, int language, const QString& text) {
    texts[static_cast<size_t>(language)] = ToRecord(text);
    return texts;
}

}  // namespace

// --- fields of the record shown by the controls

using SShortCodes = SMemberField<&CClub::shortCodes>;
using SCities = SMemberField<&CClub::cities>;
using SSupporters = SMemberField<&CClub::supporters>;
using SNickname = SMemberField<&CClub::nickname>;
using SMascot = SMemberField<&CClub::mascot>;
using SPartner = SMemberField<&CClub::partner>;
using SRivals = SMemberField<&CClub::rivals>;
using SFounded = SMemberField<&CClub::yearFounded>;
using SPrestige = SMemberField<&CClub::prestige>;
using SListed = SMemberField<&CClub::listed>;
using SAddress = SMemberField<&CClub::address>;
using SPhone = SMemberField<&CClub::phone>;
using SInternet = SMemberField<&CClub::internet>;
using SFanSites = SMemberField<&CClub::fanSites>;
using SNewspaper = SMemberField<&CClub::localNewspaper>;
using SPotential = SMemberField<&CClub::potentialSupporters>;
using SAverage = SMemberField<&CClub::averageAttendance>;
using SSeasonTickets = SMemberField<&CClub::seasonTickets>;
using SPenaltyPoints = SMemberField<&CClub::penaltyPoints>;
using SFlags = SMemberField<&CClub::flags>;
using SStadiumNames = SMemberField<&CClub::stadiumNames>;
using SCapacity = SMemberField<&CClub::stadiumCapacity>;
using SStadiumFlags = SMemberField<&CClub::stadiumFlags>;
using SStadiumType = SMemberField<&CClub::stadiumType>;
using SStadium = SMemberField<&CClub::stadium>;
using SFacilities = SMemberField<&CClub::facilities>;
using SLatitude = SMemberField<&CClub::latitude>;
using SLongitude = SMemberField<&CClub::longitude>;
using STransferRegions = SMemberField<&CClub::transferRegions>;
using SCityPhoto = SMemberField<&CClub::cityPhoto>;
using SStatistics = SMemberField<&CClub::firstDivisionStats>;
using STitles = SMemberField<&CClub::titles>;
using SRecords = SMemberField<&CClub::records>;

// club_ drops the second-team bit, so a reference to either team edits the same club record. A
// language outside 0..kLanguageCount-1 falls back to 0, which keeps every per-language index used
// below in range.
DlgClubEditor::DlgClubEditor(CDocument& document, ClubRef club, int language, QWidget* parent)
    : QDialog(parent),
      document_(document),
      club_(WithoutSecondTeam(club)),
      language_(language >= 0 && language < kLanguageCount ? language : 0) {
    setObjectName(QStringLiteral("DlgClubEditor"));
    setWindowTitle(Utf8(ui::kClubEditorTitle));

    // The order of these addTab calls fixes tab indexes 0, 1 and 2, which is what an index passed
    // to InsertPage counts against.
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("clubPages"));
    pages_->addTab(Scrolling(BuildGeneralPage()), Utf8(ui::kClubPageGeneral));
    pages_->addTab(Scrolling(BuildStadiumPage()), Utf8(ui::kClubPageStadium));
    pages_->addTab(Scrolling(BuildHistoryPage()), Utf8(ui::kClubPageHistory));

    squadButton_ = new QPushButton(Utf8(ui::kClubSquadButton), this);
    squadButton_->setObjectName(QStringLiteral("squadButton"));
    numbersButton_ = new QPushButton(Utf8(ui::kClubNumbersButton), this);
    numbersButton_->setObjectName(QStringLiteral("numbersButton"));
    // Both action buttons stay hidden until an opener is set. The click handlers still test the
    // function, so a click does nothing while no opener is held.
    squadButton_->setVisible(false);
    numbersButton_->setVisible(false);
    connect(squadButton_, &QPushButton::clicked, this, [this] {
        if (openSquad_) {
            openSquad_();
        }
    });
    connect(numbersButton_, &QPushButton::clicked, this, [this] {
        if (openNumbers_) {
            openNumbers_();
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(squadButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(numbersButton_, QDialogButtonBox::ActionRole);
    // The box has only a Close button, and its rejected signal ends the dialog with accept. The
    // reject path is used by RecordsChanged, when the club is gone.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(820, 640);

    // Load needs every control of all three pages, so it runs after they are built. The listener
    // is added only afterwards, so no change notification can reach the dialog while it is being
    // built.
    Load();
    document_.AddListener(this);
}

// Pairs with AddListener in the constructor, so the document does not call back into a destroyed
// dialog.
DlgClubEditor::~DlgClubEditor() {
    document_.RemoveListener(this);
}

// Lets other views add their own pages. Following QTabWidget::insertTab, an index out of range
// appends the page at the end.
void DlgClubEditor::InsertPage(int index, QWidget* page, const QString& title) {
    pages_->insertTab(index, page, title);
}

// Passing an empty function hides the button again and makes its clicks do nothing.
void DlgClubEditor::SetSquadOpener(std::function<void()> open) {
    openSquad_ = std::move(open);
    squadButton_->setVisible(static_cast<bool>(openSquad_));
}

void DlgClubEditor::SetNumbersOpener(std::function<void()> open) {
    openNumbers_ = std::move(open);
    numbersButton_->setVisible(static_cast<bool>(openNumbers_));
}

// Looks the club up on every call instead of keeping a pointer, so handlers see the record as it
// stands after other edits, undo or deletion. Returns null once the club is gone, and each caller
// here checks for that before reading fields.
const CClub* DlgClubEditor::Record() const {
    return document_.World().FindClub(club_);
}

// The label text names the change, and the Field type picks which member of the record for club_
// the value replaces. When the document reports the change, RecordsChanged reloads the controls
// from the stored record.
template <class Field>
void DlgClubEditor::Change(std::string_view text, typename Field::Value value) {
    document_.Push(ChangeField<Field>(text, club_, std::move(value)));
}

// Change sets that do not touch this club are ignored, so edits to other records leave the
// controls as they are.
void DlgClubEditor::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    if (changes.Touches(club_)) {
        if (Record() == nullptr) {
            reject();  // the club is gone (deleted elsewhere, or its creation undone)
            return;
        }
        Load();
    }
}

// Puts a None entry with data 0 first, then the clubs of the edited club's own country, leaving
// out the club itself and national teams. Each item's data is the club id, which Load matches
// against the stored reference. Names follow the dialog's language. The lists are filled once,
// while the general page is built.
void DlgClubEditor::FillClubChoices(QComboBox* combo) const {
    combo->clear();
    combo->addItem(Utf8(ui::kClubNone), 0);
    const CWorld& world = document_.World();
    for (const auto& [id, club] : world.Country(CountryOf(club_)).Clubs()) {
        if (id != club_ && !club->IsNationalTeam()) {
            combo->addItem(FromRecord(club->Name(language_)), static_cast<int>(id));
        }
    }
}

// Name and abbreviation are fields holding a pair of per-language texts, and both halves receive
// the typed text for language_, which makes them equal in that language. Shortcode, city and
// stadium name are single per-language arrays.
void DlgClubEditor::ChangeLanguageText(std::string_view text, QLineEdit* edit, int kind) {
    const CClub* club = Record();
    if (club == nullptr) {
        return;
    }
    const QString value = edit->text();
    switch (kind) {
        case kTextName: {
            SClubNamesField::Value names = SClubNamesField::Get(*club);
            names.first = WithText(names.first, language_, value);
            names.second = WithText(names.second, language_, value);
            Change<SClubNamesField>(text, names);
            break;
        }
        case kTextAbbreviation: {
            SClubAbbreviationsField::Value texts = SClubAbbreviationsField::Get(*club);
            texts.first = WithText(texts.first, language_, value);
            texts.second = WithText(texts.second, language_, value);
            Change<SClubAbbreviationsField>(text, texts);
            break;
        }
        case kTextShortCode:
            Change<SShortCodes>(text, WithText(club->shortCodes, language_, value));
            break;
        case kTextCity:
            Change<SCities>(text, WithText(club->cities, language_, value));
            break;
        case kTextStadium:
            Change<SStadiumNames>(text, WithText(club->stadiumNames, language_, value));
            break;
    }
}

// k selects the row: 0 is latitude and 1 is longitude. The hemisphere, degrees and minutes of that
// row are read together, so changing any one of them writes the whole position. Hemisphere index 1
// means the second hemisphere.
void DlgClubEditor::ChangeMapPosition(bool longitude) {
    const size_t k = longitude ? 1 : 0;
    // For example, the second hemisphere with 12 degrees and 30 minutes becomes {true, 12, 30}.
    // JoinMapPosition then packs this into the single int32 value the record stores.
    const SMapPosition position{hemispheres_[k]->currentIndex() == 1, degrees_[k]->value(),
                                minutes_[k]->value()};
    const int32_t value = JoinMapPosition(position, longitude);
    if (longitude) {
        Change<SLongitude>(ui::kClubLongitude, value);
    } else {
        Change<SLatitude>(ui::kClubLatitude, value);
    }
    Load();  // the clamped value, when the entry went beyond what the record keeps
}

// --- pages

QWidget* DlgClubEditor::BuildGeneralPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    // The general group spans rows 0 to 2 of column 0. The treasury, contact and media groups
    // stack beside it in column 1.
    auto* general = NewGroup(ui::kClubGroupGeneral, page);
    auto* form = new QFormLayout(general);
    name_ = NewRecordLineEdit(general, CClub::kNameWidth);
    name_->setObjectName(QStringLiteral("clubName"));
    shortCode_ = NewRecordLineEdit(general, CClub::kShortCodeWidth);
    shortCode_->setObjectName(QStringLiteral("shortCode"));
    shortCode_->setMaximumWidth(64);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(name_, 1);
    nameRow->addWidget(shortCode_);
    form->addRow(Utf8(ui::kClubName), nameRow);
    abbreviation_ = NewRecordLineEdit(general, CClub::kAbbreviationWidth);
    form->addRow(Utf8(ui::kClubAbbreviation), abbreviation_);
    city_ = NewRecordLineEdit(general, CClub::kCityWidth);
    form->addRow(Utf8(ui::kClubCity), city_);
    supporters_ = NewRecordLineEdit(general, CClub::kSupportersWidth);
    form->addRow(Utf8(ui::kClubSupporters), supporters_);
    nickname_ = NewRecordLineEdit(general, CClub::kSupportersWidth);
    form->addRow(Utf8(ui::kClubNickname), nickname_);
    mascot_ = NewRecordLineEdit(general, CClub::kSupportersWidth);
    form->addRow(Utf8(ui::kClubMascot), mascot_);
    partner_ = new QComboBox(general);
    partner_->setObjectName(QStringLiteral("partner"));
    FillClubChoices(partner_);
    form->addRow(Utf8(ui::kClubPartner), partner_);
    // Each rival slot gets its own combo with the same club choices. The object names count from
    // 1, as in rival1, rival2 and so on.
    for (size_t i = 0; i < rivals_.size(); ++i) {
        rivals_[i] = new QComboBox(general);
        rivals_[i]->setObjectName(QStringLiteral("rival%1").arg(i + 1));
        FillClubChoices(rivals_[i]);
        form->addRow(Utf8(FormatText("%s %d", ui::kClubRival, static_cast<int>(i) + 1)),
                     rivals_[i]);
    }
    // At the minimum of 0, the spin shows its special value text '-', so year 0 reads as no year.
    founded_ = NewSpin(general, 0, 2100);
    founded_->setSpecialValueText(QStringLiteral("-"));
    form->addRow(Utf8(ui::kClubFounded), founded_);
    // One horizontal bar per prestige slot, from 0 to kMaxPrestige in steps of 1. The label beside
    // each bar is set by Load from the record, not from the bar.
    for (size_t i = 0; i < prestige_.size(); ++i) {
        prestige_[i] = new QScrollBar(Qt::Horizontal, general);
        prestige_[i]->setRange(0, CClub::kMaxPrestige);
        prestige_[i]->setPageStep(1);
        prestige_[i]->setObjectName(QStringLiteral("prestige%1").arg(i + 1));
        prestigeValues_[i] = new QLabel(general);
        prestigeValues_[i]->setMinimumWidth(24);
        auto* row = new QHBoxLayout;
        row->addWidget(prestige_[i], 1);
        row->addWidget(prestigeValues_[i]);
        form->addRow(i == 0 ? Utf8(ui::kClubPrestige) : QString(), row);
    }
    grid->addWidget(general, 0, 0, 3, 1);

    auto* treasury = NewGroup(ui::kClubGroupTreasury, page);
    auto* treasuryForm = new QFormLayout(treasury);
    // The spin holds a position on a capital scale, not an amount. CapitalAtPosition turns a
    // position into the capital that is stored. Load maps back with CapitalPosition and shows the
    // amount in millions beside the spin.
    capital_ = NewSpin(treasury, 0, kCapitalMaxPosition);
    capital_->setObjectName(QStringLiteral("capital"));
    capitalMillions_ = new QLabel(treasury);
    auto* capitalRow = new QHBoxLayout;
    capitalRow->addWidget(capital_);
    capitalRow->addWidget(capitalMillions_, 1);
    treasuryForm->addRow(Utf8(ui::kClubCapital), capitalRow);
    listed_ = new QCheckBox(Utf8(ui::kClubListed), treasury);
    treasuryForm->addRow(listed_);
    grid->addWidget(treasury, 0, 1);

    auto* contact = NewGroup(ui::kClubGroupContact, page);
    auto* contactForm = new QFormLayout(contact);
    address_ = NewRecordLineEdit(contact, CClub::kAddressWidth);
    contactForm->addRow(Utf8(ui::kClubAddress), address_);
    phone_ = NewRecordLineEdit(contact, CClub::kPhoneWidth);
    contactForm->addRow(Utf8(ui::kClubPhone), phone_);
    internet_ = NewRecordLineEdit(contact, CClub::kInternetWidth);
    contactForm->addRow(Utf8(ui::kClubInternet), internet_);
    fanSites_ = NewRecordLineEdit(contact, CClub::kFanSitesWidth);
    contactForm->addRow(Utf8(ui::kClubFanSites), fanSites_);
    grid->addWidget(contact, 1, 1);

    auto* media = NewGroup(ui::kClubGroupMedia, page);
    auto* mediaForm = new QFormLayout(media);
    newspaper_ = NewRecordLineEdit(media, CClub::kNewspaperWidth);
    mediaForm->addRow(Utf8(ui::kClubNewspaper), newspaper_);
    grid->addWidget(media, 2, 1);

    auto* attendance = NewGroup(ui::kClubGroupAttendance, page);
    auto* attendanceForm = new QFormLayout(attendance);
    for (size_t i = 0; i < attendance_.size(); ++i) {
        // These counts reach up to the largest int. The handlers cast them to uint32_t, which can
        // hold any value the spin produces.
        attendance_[i] = NewSpin(attendance, 0, std::numeric_limits<int>::max());
        attendance_[i]->setGroupSeparatorShown(true);
        attendanceForm->addRow(Utf8(ui::kClubAttendanceQuestions[i]), attendance_[i]);
    }
    grid->addWidget(attendance, 3, 0);

    auto* team = NewGroup(ui::kClubGroupTeam, page);
    auto* teamGrid = new QGridLayout(team);
    teamGrid->addWidget(new QLabel(Utf8(ui::kClubPlayers), team), 0, 1);
    teamGrid->addWidget(new QLabel(Utf8(ui::kClubAverageRating), team), 0, 2);
    // The team figures are read-only, with one row each for team 1 and team 2 under the players
    // and rating headers. Load fills them from club->TeamFigures.
    for (size_t i = 0; i < 2; ++i) {
        const int row = static_cast<int>(i) + 1;
        teamGrid->addWidget(new QLabel(Utf8(i == 0 ? ui::kClubTeam1 : ui::kClubTeam2), team), row,
                            0);
        teamPlayers_[i] = new QLabel(team);
        teamRatings_[i] = new QLabel(team);
        teamGrid->addWidget(teamPlayers_[i], row, 1);
        teamGrid->addWidget(teamRatings_[i], row, 2);
    }
    grid->addWidget(team, 3, 1);

    auto* newGame = NewGroup(ui::kClubGroupNewGame, page);
    auto* newGameForm = new QFormLayout(newGame);
    penaltyPoints_ = new QComboBox(newGame);
    penaltyPoints_->setObjectName(QStringLiteral("penaltyPoints"));
    // Only 0, 3 and 6 penalty points are offered, and each item's data is the number itself.
    for (int points : {0, 3, 6}) {
        penaltyPoints_->addItem(QString::number(points), points);
    }
    newGameForm->addRow(Utf8(ui::kClubPenaltyPoints), penaltyPoints_);
    noItCup_ = new QCheckBox(Utf8(ui::kClubNoItCup), newGame);
    newGameForm->addRow(noItCup_);
    // The new-game group spans both columns in row 4. Row 5 takes all spare height, so the groups
    // stay packed at the top.
    grid->addWidget(newGame, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);

    // Edits.
    connect(name_, &QLineEdit::textEdited, this,
            [this] { ChangeLanguageText(ui::kClubName, name_, kTextName); });
    // textEdited is emitted only for user typing, not when Load calls setText. Because of this,
    // reloading a line edit never pushes a change back.
    connect(shortCode_, &QLineEdit::textEdited, this,
            [this] { ChangeLanguageText(ui::kClubShortCode, shortCode_, kTextShortCode); });
    connect(abbreviation_, &QLineEdit::textEdited, this, [this] {
        ChangeLanguageText(ui::kClubAbbreviation, abbreviation_, kTextAbbreviation);
    });
    connect(city_, &QLineEdit::textEdited, this,
            [this] { ChangeLanguageText(ui::kClubCity, city_, kTextCity); });
    // A generic lambda whose Field type is deduced from a typed null pointer; the pointer carries
    // only the type. Each call connects one line edit so that any typing replaces the whole Field
    // with the edit's text.
    auto text = [this]<class Field>(QLineEdit* edit, std::string_view label, Field*) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit, label] {
            Change<Field>(label, typename Field::Value(ToRecord(edit->text())));
        });
    };
    text(supporters_, ui::kClubSupporters, static_cast<SSupporters*>(nullptr));
    text(nickname_, ui::kClubNickname, static_cast<SNickname*>(nullptr));
    text(mascot_, ui::kClubMascot, static_cast<SMascot*>(nullptr));
    text(address_, ui::kClubAddress, static_cast<SAddress*>(nullptr));
    text(phone_, ui::kClubPhone, static_cast<SPhone*>(nullptr));
    text(internet_, ui::kClubInternet, static_cast<SInternet*>(nullptr));
    text(fanSites_, ui::kClubFanSites, static_cast<SFanSites*>(nullptr));
    text(newspaper_, ui::kClubNewspaper, static_cast<SNewspaper*>(nullptr));
    // activated fires only when the user makes a choice. Choosing the None item pushes reference
    // 0.
    connect(partner_, &QComboBox::activated, this, [this] {
        Change<SPartner>(ui::kClubPartner, static_cast<ClubRef>(partner_->currentData().toUInt()));
    });
    for (size_t i = 0; i < rivals_.size(); ++i) {
        // Copies the current rivals array, replaces slot i and pushes the whole array. The other
        // slots keep their stored references even if their combos show something else.
        connect(rivals_[i], &QComboBox::activated, this, [this, i] {
            if (const CClub* club = Record()) {
                auto rivals = club->rivals;
                rivals[i] = static_cast<ClubRef>(rivals_[i]->currentData().toUInt());
                Change<SRivals>(ui::kClubRival, rivals);
            }
        });
    }
    // The '-' position pushes year 0.
    connect(founded_, &QSpinBox::valueChanged, this, [this](int value) {
        Change<SFounded>(ui::kClubFounded, static_cast<uint16_t>(value));
    });
    for (size_t i = 0; i < prestige_.size(); ++i) {
        // QScrollBar also emits valueChanged on setValue. Load therefore updates the bar under a
        // signal blocker, so that reloading does not push the value back.
        connect(prestige_[i], &QScrollBar::valueChanged, this, [this, i](int value) {
            if (const CClub* club = Record()) {
                auto prestige = club->prestige;
                prestige[i] = static_cast<uint8_t>(value);
                Change<SPrestige>(ui::kClubPrestige, prestige);
            }
        });
    }
    // The position is turned into a capital amount first. SClubCapitalField::Of then wraps that
    // amount as the field's value.
    connect(capital_, &QSpinBox::valueChanged, this, [this](int position) {
        Change<SClubCapitalField>(ui::kClubCapital,
                                  SClubCapitalField::Of(CapitalAtPosition(position)));
    });
    // Stored as 1 when checked and 0 when cleared.
    connect(listed_, &QCheckBox::toggled, this, [this](bool on) {
        Change<SListed>(ui::kClubListed, static_cast<uint8_t>(on ? 1 : 0));
    });
    // The same typed-pointer pattern as text, for unsigned counts. The three attendance spins map,
    // in order, to potential supporters, average attendance and season tickets.
    auto count = [this]<class Field>(QSpinBox* spin, std::string_view label, Field*) {
        connect(spin, &QSpinBox::valueChanged, this,
                [this, label](int value) { Change<Field>(label, static_cast<uint32_t>(value)); });
    };
    count(attendance_[0], ui::kClubAttendanceQuestions[0], static_cast<SPotential*>(nullptr));
    count(attendance_[1], ui::kClubAttendanceQuestions[1], static_cast<SAverage*>(nullptr));
    count(attendance_[2], ui::kClubAttendanceQuestions[2], static_cast<SSeasonTickets*>(nullptr));
    connect(penaltyPoints_, &QComboBox::activated, this, [this] {
        Change<SPenaltyPoints>(ui::kClubPenaltyPoints,
                               static_cast<uint8_t>(penaltyPoints_->currentData().toInt()));
    });
    connect(noItCup_, &QCheckBox::toggled, this, [this](bool on) {
        if (const CClub* club = Record()) {
            // Only the kFlagNoItCup bit changes; the other bits come from the current record. With
            // a bit value of 2, for example, flags 5 become 7 when checked, and flags 7 become 5
            // when cleared.
            const uint8_t bit = CClub::kFlagNoItCup;
            Change<SFlags>(ui::kClubNoItCup,
                           static_cast<uint8_t>(on ? club->flags | bit : club->flags & ~bit));
        }
    });
    return page;
}

QWidget* DlgClubEditor::BuildStadiumPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The world is read here to fill the stadium and country lists. These lists are built once and
    // Load does not rebuild them.
    const CWorld& world = document_.World();

    auto* ground = NewGroup(ui::kClubGroupGround, page);
    auto* form = new QFormLayout(ground);
    stadiumName_ = NewRecordLineEdit(ground, CClub::kStadiumNameWidth);
    stadiumName_->setObjectName(QStringLiteral("stadiumName"));
    form->addRow(Utf8(ui::kClubStadiumName), stadiumName_);
    capacity_ = NewSpin(ground, 0, std::numeric_limits<int>::max());
    capacity_->setObjectName(QStringLiteral("capacity"));
    capacity_->setGroupSeparatorShown(true);
    form->addRow(Utf8(ui::kClubCapacity), capacity_);
    mainStand_ = new QCheckBox(Utf8(ui::kClubMainStand), ground);
    form->addRow(mainStand_);
    stadiumType_ = new QComboBox(ground);
    // Each item's data is the type's index in kClubStadiumTypes. Load appends an extra item for
    // any stored type outside that range.
    for (size_t i = 0; i < ui::kClubStadiumTypes.size(); ++i) {
        stadiumType_->addItem(Utf8(ui::kClubStadiumTypes[i]), static_cast<int>(i));
    }
    form->addRow(Utf8(ui::kClubStadiumType), stadiumType_);
    stadiumPlace_ = new QComboBox(ground);
    stadiumPlace_->setObjectName(QStringLiteral("stadiumPlace"));
    // None has data 0. The country's stadiums follow, with their numbers as data, which Load
    // matches against club->stadium.
    stadiumPlace_->addItem(Utf8(ui::kClubNone), 0);
    for (const auto& [number, stadium] : world.Country(CountryOf(club_)).stadiums) {
        stadiumPlace_->addItem(FromRecord(stadium.name.view()), static_cast<int>(number));
    }
    form->addRow(Utf8(ui::kClubStadiumPlace), stadiumPlace_);
    nationalMatches_ = new QCheckBox(Utf8(ui::kClubNationalMatches), ground);
    form->addRow(nationalMatches_);
    grid->addWidget(ground, 0, 0);

    auto* facilities = NewGroup(ui::kClubGroupFacilities, page);
    auto* facilityForm = new QFormLayout(facilities);
    // One combo per facility, each with its own list of level names. An item's data is the level
    // index stored in club->facilities.
    for (size_t i = 0; i < facilities_.size(); ++i) {
        facilities_[i] = new QComboBox(facilities);
        for (size_t level = 0; level < ui::kClubFacilityLevels[i].size(); ++level) {
            facilities_[i]->addItem(Utf8(ui::kClubFacilityLevels[i][level]),
                                    static_cast<int>(level));
        }
        facilityForm->addRow(Utf8(ui::kClubFacilities[i]), facilities_[i]);
    }
    grid->addWidget(facilities, 0, 1, 2, 1);

    auto* location = NewGroup(ui::kClubGroupLocation, page);
    auto* locationGrid = new QGridLayout(location);
    // Row 0 is latitude and row 1 is longitude, the same k that ChangeMapPosition and Load use.
    // Degrees go up to 90 for latitude and 180 for longitude, and minutes up to 59. Each
    // hemisphere combo gives data 0 to its first name and data 1 to its second.
    for (size_t k = 0; k < 2; ++k) {
        const bool longitude = k == 1;
        const auto& names =
            longitude ? ui::kClubLongitudeHemispheres : ui::kClubLatitudeHemispheres;
        hemispheres_[k] = new QComboBox(location);
        hemispheres_[k]->addItem(Utf8(names[0]), 0);
        hemispheres_[k]->addItem(Utf8(names[1]), 1);
        degrees_[k] = NewSpin(location, 0, longitude ? 180 : 90);
        degrees_[k]->setSuffix(Utf8(ui::kClubDegrees));
        minutes_[k] = NewSpin(location, 0, 59);
        minutes_[k]->setSuffix(Utf8(ui::kClubMinutes));
        const int row = static_cast<int>(k);
        locationGrid->addWidget(
            new QLabel(Utf8(longitude ? ui::kClubLongitude : ui::kClubLatitude), location), row, 0);
        locationGrid->addWidget(hemispheres_[k], row, 1);
        locationGrid->addWidget(degrees_[k], row, 2);
        locationGrid->addWidget(minutes_[k], row, 3);
        // Any of the three controls rewrites the whole position of its row through
        // ChangeMapPosition.
        connect(hemispheres_[k], &QComboBox::activated, this,
                [this, longitude] { ChangeMapPosition(longitude); });
        connect(degrees_[k], &QSpinBox::valueChanged, this,
                [this, longitude] { ChangeMapPosition(longitude); });
        connect(minutes_[k], &QSpinBox::valueChanged, this,
                [this, longitude] { ChangeMapPosition(longitude); });
    }
    degrees_[0]->setObjectName(QStringLiteral("latitudeDegrees"));
    minutes_[0]->setObjectName(QStringLiteral("latitudeMinutes"));
    degrees_[1]->setObjectName(QStringLiteral("longitudeDegrees"));
    hemispheres_[1]->setObjectName(QStringLiteral("longitudeHemisphere"));
    grid->addWidget(location, 1, 0);

    auto* transfers = NewGroup(ui::kClubGroupTransfers, page);
    auto* transferForm = new QFormLayout(transfers);
    // Slot 0 is where juniors come from and slot 1 is the preferred region. Both list every
    // country from kFirstCountry to kLastCountry, named in the dialog's language, with the country
    // number as data.
    for (size_t k = 0; k < 2; ++k) {
        transferRegions_[k] = new QComboBox(transfers);
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            transferRegions_[k]->addItem(FromRecord(world.Country(n).names[size_t(language_)]), n);
        }
        transferForm->addRow(Utf8(k == 0 ? ui::kClubJuniorsFrom : ui::kClubPrefersFrom),
                             transferRegions_[k]);
        connect(transferRegions_[k], &QComboBox::activated, this, [this, k] {
            // Copies the two-slot regions array, replaces slot k with the chosen country number
            // and pushes both slots.
            if (const CClub* club = Record()) {
                auto regions = club->transferRegions;
                regions[k] = static_cast<uint8_t>(transferRegions_[k]->currentData().toInt());
                Change<STransferRegions>(k == 0 ? ui::kClubJuniorsFrom : ui::kClubPrefersFrom,
                                         regions);
            }
        });
    }
    grid->addWidget(transfers, 2, 0);

    auto* photo = NewGroup(ui::kClubGroupCityPhoto, page);
    auto* photoForm = new QFormLayout(photo);
    cityPhoto_ = new QLabel(photo);
    cityPhoto_->setObjectName(QStringLiteral("cityPhoto"));
    auto* browse = new QPushButton(Utf8(ui::kClubBrowse), photo);
    photoForm->addRow(Utf8(ui::kClubCurrentFile), cityPhoto_);
    photoForm->addRow(browse);
    grid->addWidget(photo, 2, 1);
    grid->setRowStretch(3, 1);

    connect(stadiumName_, &QLineEdit::textEdited, this,
            [this] { ChangeLanguageText(ui::kClubStadiumName, stadiumName_, kTextStadium); });
    connect(capacity_, &QSpinBox::valueChanged, this, [this](int value) {
        Change<SCapacity>(ui::kClubCapacity, static_cast<uint32_t>(value));
    });
    // Connects one check box to one bit of stadiumFlags, leaving the other bits as stored. The
    // label names the change.
    auto flag = [this](QCheckBox* box, uint8_t bit, std::string_view label) {
        connect(box, &QCheckBox::toggled, this, [this, bit, label](bool on) {
            if (const CClub* club = Record()) {
                const uint8_t flags = club->stadiumFlags;
                Change<SStadiumFlags>(label, static_cast<uint8_t>(on ? flags | bit : flags & ~bit));
            }
        });
    };
    flag(mainStand_, CClub::kStadiumMainStand, ui::kClubMainStand);
    flag(nationalMatches_, CClub::kStadiumNationalMatches, ui::kClubNationalMatches);
    connect(stadiumType_, &QComboBox::activated, this, [this] {
        Change<SStadiumType>(ui::kClubStadiumType,
                             static_cast<uint8_t>(stadiumType_->currentData().toInt()));
    });
    // Choosing None stores stadium 0.
    connect(stadiumPlace_, &QComboBox::activated, this, [this] {
        Change<SStadium>(ui::kClubStadiumPlace,
                         static_cast<uint32_t>(stadiumPlace_->currentData().toInt()));
    });
    for (size_t i = 0; i < facilities_.size(); ++i) {
        connect(facilities_[i], &QComboBox::activated, this, [this, i] {
            if (const CClub* club = Record()) {
                auto levels = club->facilities;
                levels[i] = static_cast<uint8_t>(facilities_[i]->currentData().toInt());
                Change<SFacilities>(ui::kClubFacilities[i], levels);
            }
        });
    }
    // Cancelling the file dialog returns an empty name, and nothing changes.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, Utf8(ui::kClubGroupCityPhoto),
                                                          QString(), Utf8(ui::kClubPhotoFilter));
        if (!file.isEmpty()) {
            // The record keeps the file's name; the game finds it in its own folder.
            Change<SCityPhoto>(ui::kClubGroupCityPhoto, ToRecord(QFileInfo(file).fileName()));
        }
    });
    return page;
}

QWidget* DlgClubEditor::BuildHistoryPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* statistics = NewGroup(ui::kClubGroupStatistics, page);
    auto* statForm = new QFormLayout(statistics);
    // Each statistic has its own spin. An edit replaces one slot of firstDivisionStats and pushes
    // the whole array.
    for (size_t i = 0; i < statistics_.size(); ++i) {
        statistics_[i] = NewSpin(statistics, 0, std::numeric_limits<int>::max());
        statForm->addRow(Utf8(ui::kClubFirstDivisionStats[i]), statistics_[i]);
        connect(statistics_[i], &QSpinBox::valueChanged, this, [this, i](int value) {
            if (const CClub* club = Record()) {
                auto stats = club->firstDivisionStats;
                stats[i] = static_cast<uint32_t>(value);
                Change<SStatistics>(ui::kClubFirstDivisionStats[i], stats);
            }
        });
    }
    layout->addWidget(statistics);

    auto* titles = NewGroup(ui::kClubGroupTitles, page);
    auto* titleForm = new QFormLayout(titles);
    // titles_ and titleWarnings_ are indexed by the title constant, not by position in
    // kShownTitles. This lets the page order differ from the storage order.
    for (int title : kShownTitles) {
        const auto t = static_cast<size_t>(title);
        titles_[t] = new QLineEdit(titles);
        titles_[t]->setObjectName(QStringLiteral("titles%1").arg(title));
        titles_[t]->setValidator(new CRecordTextValidator(titles_[t]));
        // The warning label sits under its title list in the same form row. Load hides it unless
        // TitleYearsRead returns a value.
        titleWarnings_[t] = new QLabel(titles);
        titleWarnings_[t]->setObjectName(QStringLiteral("titleWarning%1").arg(title));
        titleWarnings_[t]->setWordWrap(true);
        titleWarnings_[t]->setStyleSheet(QStringLiteral("color: #a33;"));
        auto* column = new QVBoxLayout;
        column->addWidget(titles_[t]);
        column->addWidget(titleWarnings_[t]);
        titleForm->addRow(Utf8(FormatText(ui::kClubTitleFormat, ui::kClubTitles[t])), column);
        // Replaces only list t in a copy of the record's titles and pushes all the lists.
        connect(titles_[t], &QLineEdit::textEdited, this, [this, t] {
            if (const CClub* club = Record()) {
                auto lists = club->titles;
                lists[t] = ToRecord(titles_[t]->text());
                Change<STitles>(ui::kClubTitles[t], lists);
            }
        });
    }
    layout->addWidget(titles);

    auto* records = NewGroup(ui::kClubGroupRecords, page);
    auto* recordGrid = new QGridLayout(records);
    recordGrid->addWidget(new QLabel(Utf8(ui::kClubRecordAgainst), records), 0, 3);
    recordGrid->addWidget(new QLabel(Utf8(ui::kClubRecordSeason), records), 0, 4);
    // Each record row has a label, then either one attendance spin spanning columns 1 and 2 or two
    // score spins. The opponent follows in column 3 and the season in column 4, under the headers
    // of row 0.
    for (size_t r = 0; r < recordOpponents_.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        recordGrid->addWidget(new QLabel(Utf8(ui::kClubRecords[r]), records), row, 0);
        // Only the kRecordAttendance row creates recordAttendance_[r]. The change handler and Load
        // tell the row kind by whether that pointer is null.
        if (r == kRecordAttendance) {
            recordAttendance_[r] = NewSpin(records, 0, std::numeric_limits<int>::max());
            recordGrid->addWidget(recordAttendance_[r], row, 1, 1, 2);
        } else {
            for (size_t k = 0; k < 2; ++k) {
                // The range 0 to 127 keeps each score within int8_t, the type it is stored as.
                recordScores_[r][k] = NewSpin(records, 0, 127);
                recordGrid->addWidget(recordScores_[r][k], row, 1 + static_cast<int>(k));
            }
        }
        recordOpponents_[r] = new QLineEdit(records);
        recordOpponents_[r]->setValidator(new CRecordTextValidator(recordOpponents_[r]));
        recordGrid->addWidget(recordOpponents_[r], row, 3);
        // Season 0 shows as '-'.
        recordSeasons_[r] = NewSpin(records, 0, 2100);
        recordSeasons_[r]->setSpecialValueText(QStringLiteral("-"));
        recordGrid->addWidget(recordSeasons_[r], row, 4);

        // Every part of a record changes the record.
        auto change = [this, r] {
            // Rebuilds the whole record r from its row's controls. Editing the opponent therefore
            // also writes the scores or attendance and the season as the controls show them.
            const CClub* club = Record();
            if (club == nullptr) {
                return;
            }
            auto all = club->records;
            CClubRecord& record = all[r];
            if (recordAttendance_[r] != nullptr) {
                record.attendance = static_cast<uint32_t>(recordAttendance_[r]->value());
            } else {
                record.score1 = static_cast<int8_t>(recordScores_[r][0]->value());
                record.score2 = static_cast<int8_t>(recordScores_[r][1]->value());
            }
            record.opponent = ToRecord(recordOpponents_[r]->text());
            record.season = static_cast<int16_t>(recordSeasons_[r]->value());
            Change<SRecords>(ui::kClubRecords[r], all);
        };
        // Connects only the controls that exist for this row's kind.
        if (recordAttendance_[r] != nullptr) {
            connect(recordAttendance_[r], &QSpinBox::valueChanged, this, change);
        } else {
            connect(recordScores_[r][0], &QSpinBox::valueChanged, this, change);
            connect(recordScores_[r][1], &QSpinBox::valueChanged, this, change);
        }
        connect(recordOpponents_[r], &QLineEdit::textEdited, this, change);
        connect(recordSeasons_[r], &QSpinBox::valueChanged, this, change);
    }
    layout->addWidget(records);
    layout->addStretch(1);
    return page;
}

// --- showing the record

void DlgClubEditor::Load() {
    // Does nothing once the club is gone; in that case RecordsChanged closes the dialog instead.
    const CClub* club = Record();
    if (club == nullptr) {
        return;
    }
    // language_ was clamped in the constructor, so l is always a valid index into the per-language
    // arrays.
    const auto l = static_cast<size_t>(language_);
    setWindowTitle(Utf8(ui::kClubEditorTitle) + QStringLiteral(" \u2014 ") +
                   FromRecord(club->Name(language_)));

    ShowText(name_, FromRecord(club->names[l].view()));
    ShowText(shortCode_, FromRecord(club->shortCodes[l].view()));
    ShowText(abbreviation_, FromRecord(club->abbreviations[l].view()));
    ShowText(city_, FromRecord(club->cities[l].view()));
    ShowText(supporters_, FromRecord(club->supporters.view()));
    ShowText(nickname_, FromRecord(club->nickname.view()));
    ShowText(mascot_, FromRecord(club->mascot.view()));
    // Stored references may carry the second-team bit, but the combos list plain club ids. The bit
    // is dropped so that a second-team reference still selects its club's item.
    auto showClub = [](QComboBox* combo, ClubRef ref) {
        ShowData(combo, static_cast<int>(WithoutSecondTeam(ref)));
    };
    showClub(partner_, club->partner);
    for (size_t i = 0; i < rivals_.size(); ++i) {
        showClub(rivals_[i], club->rivals[i]);
    }
    ShowValue(founded_, club->yearFounded);
    for (size_t i = 0; i < prestige_.size(); ++i) {
        // The bar is set only when its value differs, and only under a signal blocker. Otherwise
        // setValue would emit valueChanged and the handler would push the value back as a new
        // change.
        if (prestige_[i]->value() != club->prestige[i]) {
            const QSignalBlocker blocker(prestige_[i]);
            prestige_[i]->setValue(club->prestige[i]);
        }
        prestigeValues_[i]->setText(QString::number(club->prestige[i]));
    }
    // For example, an initialCapital of 2500000 puts the spin at CapitalPosition(2500000) and
    // passes 2.5 to kClubCapitalMillions.
    ShowValue(capital_, CapitalPosition(club->initialCapital));
    capitalMillions_->setText(
        Utf8(FormatText(ui::kClubCapitalMillions, club->initialCapital / 1000000.0)));
    ShowChecked(listed_, club->listed != 0);
    ShowText(address_, FromRecord(club->address.view()));
    ShowText(phone_, FromRecord(club->phone.view()));
    ShowText(internet_, FromRecord(club->internet.view()));
    ShowText(fanSites_, FromRecord(club->fanSites.view()));
    ShowText(newspaper_, FromRecord(club->localNewspaper.view()));
    ShowValue(attendance_[0], static_cast<int>(club->potentialSupporters));
    ShowValue(attendance_[1], static_cast<int>(club->averageAttendance));
    ShowValue(attendance_[2], static_cast<int>(club->seasonTickets));
    // The ratings show two decimals, so an average of 71.456 reads as 71.46.
    for (int team = 0; team < 2; ++team) {
        const SClubTeamFigures figures = club->TeamFigures(team);
        teamPlayers_[size_t(team)]->setText(QString::number(figures.players));
        teamRatings_[size_t(team)]->setText(QString::number(figures.averageRating, 'f', 2));
    }
    ShowData(penaltyPoints_, club->penaltyPoints);
    ShowChecked(noItCup_, (club->flags & CClub::kFlagNoItCup) != 0);

    ShowText(stadiumName_, FromRecord(club->stadiumNames[l].view()));
    ShowValue(capacity_, static_cast<int>(club->stadiumCapacity));
    ShowChecked(mainStand_, (club->stadiumFlags & CClub::kStadiumMainStand) != 0);
    ShowChecked(nationalMatches_, (club->stadiumFlags & CClub::kStadiumNationalMatches) != 0);
    // The added item stays in the combo. On later loads findData finds it, so each unknown type is
    // added only once.
    if (stadiumType_->findData(club->stadiumType) < 0) {
        // A type this editor has no name for is shown as it is, and kept.
        stadiumType_->addItem(Utf8(FormatText(ui::kClubStadiumTypeOther, club->stadiumType)),
                              club->stadiumType);
    }
    ShowData(stadiumType_, club->stadiumType);
    ShowData(stadiumPlace_, static_cast<int>(club->stadium));
    for (size_t i = 0; i < facilities_.size(); ++i) {
        ShowData(facilities_[i], club->facilities[i]);
    }
    for (size_t k = 0; k < 2; ++k) {
        const SMapPosition position = SplitMapPosition(k == 0 ? club->latitude : club->longitude);
        // The second hemisphere maps to index 1, matching what ChangeMapPosition reads back. The
        // index is set only when it differs.
        if (hemispheres_[k]->currentIndex() != (position.secondHemisphere ? 1 : 0)) {
            const QSignalBlocker blocker(hemispheres_[k]);
            hemispheres_[k]->setCurrentIndex(position.secondHemisphere ? 1 : 0);
        }
        ShowValue(degrees_[k], position.degrees);
        ShowValue(minutes_[k], position.minutes);
    }
    for (size_t k = 0; k < 2; ++k) {
        ShowData(transferRegions_[k], club->transferRegions[k]);
    }
    // Shows the stored name as it is; the browse handler stores only the file's name.
    cityPhoto_->setText(FromRecord(club->cityPhoto));

    for (size_t i = 0; i < statistics_.size(); ++i) {
        ShowValue(statistics_[i], static_cast<int>(club->firstDivisionStats[i]));
    }
    // Walks every slot of titles_, so each slot must have been created from kShownTitles in
    // BuildHistoryPage. If TitleYearsRead returns no value, the warning is hidden. An empty string
    // shows kClubTitleNoYearRead; any other string is formatted into kClubTitleYearsRead.
    for (size_t t = 0; t < titles_.size(); ++t) {
        ShowText(titles_[t], FromRecord(club->titles[t]));
        const std::optional<std::string> read = TitleYearsRead(club->titles[t]);
        titleWarnings_[t]->setVisible(read.has_value());
        titleWarnings_[t]->setText(!read ? QString()
                                         : Utf8(read->empty()
                                                    ? std::string(ui::kClubTitleNoYearRead)
                                                    : FormatText(ui::kClubTitleYearsRead, *read)));
    }
    // Each record row is shown by the same kind test that its change handler uses: attendance for
    // the kRecordAttendance row, two scores for every other row.
    for (size_t r = 0; r < recordOpponents_.size(); ++r) {
        const CClubRecord& record = club->records[r];
        if (recordAttendance_[r] != nullptr) {
            ShowValue(recordAttendance_[r], static_cast<int>(record.attendance));
        } else {
            ShowValue(recordScores_[r][0], record.score1);
            ShowValue(recordScores_[r][1], record.score2);
        }
        ShowText(recordOpponents_[r], FromRecord(record.opponent));
        ShowValue(recordSeasons_[r], record.season);
    }
}

}  // namespace kadrex
