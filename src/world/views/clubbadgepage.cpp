/*
 * Builds the club editor's badge page and keeps it in step with the club record through the
 * document's listener callback. Refresh looks the club up again each time and fills the picture,
 * the file line and the current rows of both colour lists. The refreshing_ flag keeps the row
 * changes Refresh makes from being taken as user choices. A colour row or a badge from the chooser
 * becomes a single field-change command pushed to the document, and the resulting change notice
 * brings the page back through Refresh.
 */
#include "world/views/clubbadgepage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "assets/clubcolours.h"
#include "assets/vantorbig.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "editing/lookfields.h"
#include "editing/recordaccess.h"
#include "shell/appcontext.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/country.h"
#include "world/views/dibqimage.h"
#include "world/views/dlgbadgechooser.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kNoBadgeString = 575;  // "Aucun fichier sélectionné"
// Item data role that holds each list line's colour for the delegate; placed above Qt::UserRole so
// it never clashes with the roles Qt uses.
constexpr int kColourRole = Qt::UserRole + 1;
// Side in pixels of the square picture label; larger badges are scaled down to fit, smaller ones
// keep their size.
constexpr int kPictureSide = 256;

// A colour line: a swatch of the entry's colour in the left quarter, its name beside it.
class CColourLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // A copy filled with the item's own data, used here only for its text.
        QStyleOptionViewItem text = option;
        initStyleOption(&text, index);
        const int quarter = option.rect.width() / 4;
        // The row's selection and text first, the name moved right of the swatch.
        QStyledItemDelegate::paint(painter, option, QModelIndex());
        painter->save();
        // The swatch is inset 2 pixels on each side: a 200-pixel row gives quarter 50 and a swatch
        // 46 wide, starting 2 pixels from the left.
        const QRect swatch(option.rect.left() + 2, option.rect.top() + 2, quarter - 4,
                           option.rect.height() - 4);
        // The stored value is taken as RGB with the alpha byte forced to opaque, so a colour
        // stored without alpha still shows.
        painter->fillRect(swatch, QColor::fromRgb(index.data(kColourRole).toUInt() | 0xFF000000u));
        painter->setPen(option.palette.dark().color());
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
        // The name follows the selection colours, so it stays readable on a highlighted row.
        painter->setPen(option.state & QStyle::State_Selected
                            ? option.palette.highlightedText().color()
                            : option.palette.text().color());
        painter->drawText(option.rect.adjusted(quarter + 4, 0, 0, 0),
                          Qt::AlignVCenter | Qt::AlignLeft, text.text);
        painter->restore();
    }
};

// Fills the list in the table's line order, each item keeping its line's colour under kColourRole.
// The delegate is parented to the list, so it lives as long as the list does.
QListWidget* ColourList(const char* name, const CTeamColourTextFile& table, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setItemDelegate(new CColourLineDelegate(list));
    for (const SColourLine& line : ColourLines(table)) {
        auto* item = new QListWidgetItem(FromRecord(line.text), list);
        item->setData(kColourRole, line.colour);
    }
    return list;
}

}  // namespace

CClubBadgePage::CClubBadgePage(CAppContext& context, CDocument& document, ClubId club,
                               QWidget* parent)
    : QWidget(parent), context_(context), document_(document), club_(club) {
    setObjectName(QStringLiteral("clubBadgePage"));
    setWindowTitle(Utf8(ui::kBadgePageTitle));

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("badgePicture"));
    picture_->setFixedSize(kPictureSide, kPictureSide);
    picture_->setAlignment(Qt::AlignCenter);
    auto* fileLabel = new QLabel(Utf8(ui::kBadgeCurrentFile), this);
    fileName_ = new QLabel(this);
    fileName_->setObjectName(QStringLiteral("badgeFileName"));
    fileName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileName_->setWordWrap(true);
    browse_ = new QPushButton(Utf8(ui::kBtnBrowse), this);
    browse_->setObjectName(QStringLiteral("browseButton"));
    connect(browse_, &QPushButton::clicked, this, &CClubBadgePage::Browse);

    auto* teamGroup = new QGroupBox(Utf8(ui::kTeamColours), this);
    // Each colour list is parented to its group box, which the group's layout then holds.
    teamColours_ = ColourList("teamColourList", context.supportTables.TeamColours(), teamGroup);
    (new QVBoxLayout(teamGroup))->addWidget(teamColours_);
    auto* merchandiseGroup = new QGroupBox(Utf8(ui::kMerchandiseColours), this);
    merchandiseColours_ = ColourList("merchandiseColourList",
                                     context.supportTables.MerchandiseColours(), merchandiseGroup);
    (new QVBoxLayout(merchandiseGroup))->addWidget(merchandiseColours_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture_, 0, 0, 1, 2);
    layout->addWidget(fileLabel, 1, 0);
    layout->addWidget(browse_, 1, 1, Qt::AlignRight);
    layout->addWidget(fileName_, 2, 0, 1, 2);
    layout->addWidget(teamGroup, 0, 2, 3, 1);
    layout->addWidget(merchandiseGroup, 0, 3, 3, 1);

    // Connected before the first Refresh; that Refresh sets the rows with refreshing_ raised, so
    // OnColourChosen ignores them.
    connect(teamColours_, &QListWidget::currentRowChanged, this,
            [this] { OnColourChosen(CClub::kTeamColour, teamColours_); });
    connect(merchandiseColours_, &QListWidget::currentRowChanged, this,
            [this] { OnColourChosen(CClub::kMerchandiseColour, merchandiseColours_); });

    // Registered before the first Refresh so that every later change to the club reaches the page.
    document_.AddListener(this);
    Refresh();
}

CClubBadgePage::~CClubBadgePage() {
    document_.RemoveListener(this);
}

const CClub* CClubBadgePage::Club() const {
    // Looked up by id on each call instead of being held as a pointer, so a club that is gone
    // yields nullptr rather than an old record.
    return SRecordAccess<CClub>::Find(document_.World(), club_);
}

void CClubBadgePage::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // Only change sets that touch this club redraw the page.
    if (changes.Touches(club_)) {
        Refresh();
    }
}

void CClubBadgePage::Refresh() {
    const CClub* club = Club();
    // A club that no longer exists disables the whole page and leaves its widgets as they were.
    setEnabled(club != nullptr);
    if (club == nullptr) {
        return;
    }
    refreshing_ = true;
    const std::string& path = club->badgePath.str();
    // Cleared first, so a path whose picture fails to load shows no earlier picture.
    picture_->clear();
    if (path.empty()) {
        fileName_->setText(Utf8(Str(kNoBadgeString)));
    } else {
        const SBadgePlaces places = context_.BadgePlaces();
        if (const std::optional<QImage> image = LoadBadgePicture(places, path)) {
            QPixmap pixmap = QPixmap::fromImage(*image);
            // Only oversized pictures are scaled, with the aspect ratio kept: 512 x 256 becomes
            // 256 x 128.
            if (pixmap.width() > kPictureSide || pixmap.height() > kPictureSide) {
                pixmap = pixmap.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
            }
            picture_->setPixmap(pixmap);
            fileName_->setText(FromRecord(path));
        } else {
            // No picture: what the archive said about it, or at least the path.
            const std::string why =
                places.archive != nullptr ? places.archive->LastMessage() : std::string();
            // The archive's last message is shown when there is an archive and it has one;
            // otherwise the path itself.
            fileName_->setText(why.empty() ? FromRecord(path) : Utf8(why));
        }
    }
    const auto select = [](QListWidget* list, const CTeamColourTextFile& table, int id) {
        const std::optional<int> line = ColourLineOfId(table, id);
        // A colour id without a line in the table clears the selection with row -1.
        list->setCurrentRow(line.value_or(-1));
    };
    select(teamColours_, context_.supportTables.TeamColours(),
           club->colourBytes[CClub::kTeamColour]);
    select(merchandiseColours_, context_.supportTables.MerchandiseColours(),
           club->colourBytes[CClub::kMerchandiseColour]);
    refreshing_ = false;
}

void CClubBadgePage::OnColourChosen(int byte, QListWidget* list) {
    const CClub* club = Club();
    // Row changes made by Refresh, or made while the club is gone, are ignored.
    if (refreshing_ || club == nullptr) {
        return;
    }
    const CTeamColourTextFile& table = byte == CClub::kTeamColour
                                           ? context_.supportTables.TeamColours()
                                           : context_.supportTables.MerchandiseColours();
    // A row without an id, such as -1 after a cleared selection, changes nothing.
    const std::optional<int> id = ColourIdOfLine(table, list->currentRow());
    if (!id) {
        return;
    }
    // Works on a copy of all three colour bytes, so the command replaces the whole colour field
    // with only one byte changed.
    std::array<uint8_t, 3> colours = club->colourBytes;
    colours[static_cast<size_t>(byte)] = static_cast<uint8_t>(*id);
    // Only an actual change of the bytes becomes a command.
    if (colours != club->colourBytes) {
        document_.Push(ChangeField<SClubColoursField>(ui::kEditClubColours, club_, colours));
    } else {
        Refresh();  // a line of the same colour as the chosen one shows the entry it stands for
    }
}

void CClubBadgePage::Browse() {
    const CClub* club = Club();
    if (club == nullptr) {
        return;
    }
    const CWorld& world = document_.World();
    // The settings language is clamped to a valid index before it is used to pick country names.
    const int language = std::clamp(context_.settings.databaseLanguage, 0, kLanguageCount - 1);
    // Both vectors are indexed by country number, so the entries below kFirstCountry stay empty
    // strings.
    std::vector<std::string> matchNames(kLastCountry + 1);
    std::vector<std::string> displayNames(kLastCountry + 1);
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        // Name 1 of each country is the one matched against, while the name in the chosen language
        // is shown.
        matchNames[static_cast<size_t>(n)] = world.Country(n).names[1];
        displayNames[static_cast<size_t>(n)] =
            world.Country(n).names[static_cast<size_t>(language)];
    }
    CDlgBadgeChooser chooser(context_.BadgePlaces(), matchNames, displayNames,
                             club->badgePath.str(), this);
    // A cancelled chooser leaves the badge as it is.
    if (chooser.exec() != QDialog::Accepted) {
        return;
    }
    // The field keeps what fits its 41 bytes; no badge leaves it empty.
    const CFixedText<kBadgePathWidth> path(chooser.Result().value_or(std::string()));
    // The document's change notice then calls Refresh, which shows the new picture and path.
    document_.Push(ChangeField<SClubBadgeField>(ui::kEditBadge, club_, path));
}

}  // namespace kadrex
