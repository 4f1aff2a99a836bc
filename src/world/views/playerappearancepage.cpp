/*
 * Builds the appearance page, which edits a player's look fields and shows them on a 3D preview
 * when a renderer is loaded. Lists are sorted by label and carry their values as item data.
 * ShowPlayer fills the controls from the record and sets showing_ meanwhile, so Changed ignores
 * the signals this causes. A user change reads all controls into a copy of the record's looks and
 * pushes one field command. The page listens to the document, and redisplays the player and
 * resends the preview when the player, any club, or everything changed. The face id lives only in
 * its list and affects the preview only.
 */
#include "world/views/playerappearancepage.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <vector>

#include "base/uitexts.h"
#include "editing/lookfields.h"
#include "editing/recordaccess.h"
#include "persistence/basetextfile.h"
#include "shell/appcontext.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/player.h"
#include "world/squadclub.h"
#include "world/views/renderpreview.h"

namespace kadrex {

namespace {

// The appearance bytes of the record.
constexpr size_t kHairColourByte = 0;
// Indexes into the record's appearance bytes; the height and weight bytes use CPlayer's own
// constants.
constexpr size_t kFaceTypeByte = 1;
constexpr size_t kHairStyleByte = 2;
constexpr size_t kBeardByte = 3;

// A list shown sorted by its labels, each carrying its value.
QComboBox* SortedList(const char* name, std::vector<std::pair<QString, int>> entries,
                      QWidget* parent) {
    // The collator uses the default locale. The stable sort keeps entries with equal labels in
    // their input order.
    QCollator collator;
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    auto* list = new QComboBox(parent);
    // Object names let the lists be found by name, for example by tests.
    list->setObjectName(QString::fromLatin1(name));
    for (const auto& [text, value] : entries) {
        list->addItem(text, value);
    }
    return list;
}

QComboBox* LookList(const char* name, const std::vector<SLookChoice>& choices, QWidget* parent) {
    std::vector<std::pair<QString, int>> entries;
    for (const SLookChoice& choice : choices) {
        entries.emplace_back(Utf8(choice.text), choice.value);
    }
    return SortedList(name, std::move(entries), parent);
}

QComboBox* TableList(const char* name, const CBaseTextFile& table, QWidget* parent) {
    std::vector<std::pair<QString, int>> entries;
    // Each table entry contributes its text as the label and its number as the value, so the value
    // need not equal the position.
    for (uint32_t i = 0; i < table.Count(); ++i) {
        entries.emplace_back(FromRecord(table.Text(i)), table.Number(i));
    }
    return SortedList(name, std::move(entries), parent);
}

int Value(const QComboBox* list, int fallback) {
    // A list with no selection gives the fallback instead of reading data from no item.
    return list->currentIndex() >= 0 ? list->currentData().toInt() : fallback;
}

void Select(QComboBox* list, int value) {
    // An unlisted value makes findData return -1, which clears the selection; Changed then keeps
    // the record's value for that list.
    list->setCurrentIndex(list->findData(value));
}

}  // namespace

CPlayerAppearancePage::CPlayerAppearancePage(CAppContext& context, CDocument& document,
                                             PersonId person, QWidget* parent)
    : QWidget(parent),
      context_(context),
      document_(document),
      person_(person),
      renderer_(context.Renderer()) {
    setObjectName(QStringLiteral("playerAppearancePage"));
    setWindowTitle(Utf8(ui::kAppearancePageTitle));

    // The face id and shoes lists come from the context's support tables; the other lists come
    // from fixed choice sets.
    faceId_ = TableList("faceIdList", context.supportTables.FaceIds(), this);
    shoes_ = TableList("shoesList", context.supportTables.Shoes(), this);
    hairStyle_ = LookList("hairStyleList", HairStyleChoices(), this);
    hairColour_ = LookList("hairColourList", HairColourChoices(), this);
    beard_ = LookList("beardList", BeardChoices(), this);
    faceType_ = LookList("faceTypeList", FaceTypeChoices(), this);
    height_ = new QSpinBox(this);
    height_->setObjectName(QStringLiteral("heightField"));
    // The ranges clamp what the user can enter, so the byte casts in Changed receive values from
    // these bounds.
    height_->setRange(kMinHeight, kMaxHeight);
    weight_ = new QSpinBox(this);
    weight_->setObjectName(QStringLiteral("weightField"));
    weight_->setRange(kMinWeight, kMaxWeight);
    heightImperial_ = new QLabel(this);
    heightImperial_->setObjectName(QStringLiteral("heightImperial"));
    weightImperial_ = new QLabel(this);
    weightImperial_->setObjectName(QStringLiteral("weightImperial"));
    sleeves_ = new QCheckBox(Utf8(ui::kSleeves), this);
    sleeves_->setObjectName(QStringLiteral("sleevesBox"));

    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kFaceId), faceId_);
    form->addRow(Utf8(ui::kShoes), shoes_);
    form->addRow(Utf8(ui::kHairStyle), hairStyle_);
    form->addRow(Utf8(ui::kHairColour), hairColour_);
    form->addRow(Utf8(ui::kBeardType), beard_);
    form->addRow(Utf8(ui::kFaceType), faceType_);
    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(height_);
    heightRow->addWidget(heightImperial_, 1);
    form->addRow(Utf8(ui::kHeight), heightRow);
    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(weight_);
    weightRow->addWidget(weightImperial_, 1);
    form->addRow(Utf8(ui::kWeight), weightRow);
    form->addRow(QString(), sleeves_);

    // The preview gets whatever the renderer use holds, which may be null when no renderer is
    // loaded.
    preview_ = new CRenderPreview(renderer_.Loaded(), this);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addWidget(preview_, 1);

    // Filling happens before any signal is connected, so the first display pushes nothing.
    ShowPlayer();
    // The background is set only after the first player is sent, and only with a loaded renderer.
    if (CRenderManager* renderer = renderer_.Loaded()) {
        SendPreview();
        renderer->SetBackground(kAppearanceViewBackground);
    }

    // The face id is no field of the record: it changes the preview only.
    connect(faceId_, &QComboBox::currentIndexChanged, this, [this] {
        if (!showing_) {
            SendPreview();
        }
    });
    for (QComboBox* list : {shoes_, hairStyle_, hairColour_, beard_, faceType_}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    }
    for (QSpinBox* field : {height_, weight_}) {
        // Height and weight update their imperial labels even while showing, then try to store the
        // change.
        connect(field, &QSpinBox::valueChanged, this, [this] {
            ShowImperial();
            Changed();
        });
    }
    connect(sleeves_, &QCheckBox::toggled, this, [this] { Changed(); });
    // When the preview's surface comes back, the player and background are sent again because the
    // renderer needs them again.
    connect(preview_, &CRenderPreview::SurfaceRegained, this, [this] {
        if (CRenderManager* renderer = renderer_.Loaded()) {
            SendPreview();
            renderer->SetBackground(kAppearanceViewBackground);
        }
    });
    // The page stays registered until its destructor removes it, so the document must outlive the
    // page.
    document_.AddListener(this);
}

CPlayerAppearancePage::~CPlayerAppearancePage() {
    document_.RemoveListener(this);
}

const CPlayer* CPlayerAppearancePage::Player() const {
    return SRecordAccess<CPlayer>::Find(document_.World(), person_);
}

SLooksView CPlayerAppearancePage::Looks() const {
    SLooksView looks;
    // With nothing selected, the face id falls back to 0 and the other lists fall back to 1.
    looks.faceId = Value(faceId_, 0);
    looks.hairStyle = Value(hairStyle_, 1);
    looks.hairColour = Value(hairColour_, 1);
    looks.beard = Value(beard_, 1);
    looks.faceType = Value(faceType_, 1);
    looks.height = height_->value();
    looks.weight = weight_->value();
    looks.longSleeves = sleeves_->isChecked();
    return looks;
}

void CPlayerAppearancePage::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // A club change can alter the kit shown on the preview, so any club change redraws the page,
    // not only changes to this person.
    if (changes.everything || changes.persons.contains(person_) || !changes.clubs.empty()) {
        ShowPlayer();
        SendPreview();
    }
}

void CPlayerAppearancePage::ShowPerson(PersonId person) {
    // A person with no record leaves the page disabled, and SendPreview then sends nothing.
    person_ = person;
    ShowPlayer();
    SendPreview();
}

void CPlayerAppearancePage::ShowPlayer() {
    const CPlayer* player = Player();
    setEnabled(player != nullptr);
    if (player == nullptr) {
        return;
    }
    showing_ = true;
    // The face id is not stored in the record, so a current selection is kept when moving between
    // players; 0 is chosen only when nothing is selected.
    if (faceId_->currentIndex() < 0) {
        Select(faceId_, 0);
    }
    Select(shoes_, player->shoes);
    Select(hairStyle_, player->appearance[kHairStyleByte]);
    Select(hairColour_, player->appearance[kHairColourByte]);
    Select(beard_, player->appearance[kBeardByte]);
    Select(faceType_, player->appearance[kFaceTypeByte]);
    height_->setValue(player->appearance[CPlayer::kHeight]);
    weight_->setValue(player->appearance[CPlayer::kWeight]);
    // Only bit 0 of sleeves drives the check box.
    sleeves_->setChecked((player->sleeves & 1) != 0);
    ShowImperial();
    showing_ = false;
}

void CPlayerAppearancePage::ShowImperial() {
    heightImperial_->setText(Utf8(ImperialHeight(height_->value())));
    weightImperial_->setText(Utf8(ImperialWeight(weight_->value())));
}

void CPlayerAppearancePage::Changed() {
    const CPlayer* player = Player();
    if (showing_ || player == nullptr) {
        return;
    }
    // A list without a selection (a value the list does not offer) keeps the record's value.
    SPlayerLooks looks = SPlayerLooksField::Get(*player);
    const auto take = [](const QComboBox* list, uint8_t& byte) {
        if (list->currentIndex() >= 0) {
            byte = static_cast<uint8_t>(list->currentData().toInt());
        }
    };
    take(hairColour_, looks.appearance[kHairColourByte]);
    take(faceType_, looks.appearance[kFaceTypeByte]);
    take(hairStyle_, looks.appearance[kHairStyleByte]);
    take(beard_, looks.appearance[kBeardByte]);
    take(shoes_, looks.shoes);
    // The spin box ranges bound the values that are cast to bytes here.
    looks.appearance[CPlayer::kHeight] = static_cast<uint8_t>(height_->value());
    looks.appearance[CPlayer::kWeight] = static_cast<uint8_t>(weight_->value());
    // Only bit 0 is replaced: sleeves 6 with the box checked becomes 7, and the other bits are
    // kept.
    looks.sleeves = static_cast<uint8_t>((looks.sleeves & ~1) | (sleeves_->isChecked() ? 1 : 0));
    // Only a refused push sends the preview from here, so the preview still follows what the
    // controls show.
    if (!document_.Push(ChangeField<SPlayerLooksField>(ui::kEditAppearance, person_, looks))) {
        SendPreview();
    }
}

void CPlayerAppearancePage::SendPreview() {
    CRenderManager* renderer = renderer_.Loaded();
    const CPlayer* player = Player();
    if (renderer == nullptr || player == nullptr) {
        return;
    }
    // A player in no squad club is shown in a default kit, with 0 passed as the club kit id.
    const CClub* club = FindSquadClub(document_.World(), person_);
    const CKit kit = club != nullptr ? club->kit : CKit();
    // The preview uses the page's controls through Looks, not the record, including the face id,
    // which the record lacks.
    renderer->SetPlayer(AppearanceKit(kit),
                        AppearanceView(Looks(), club != nullptr ? kit.clubKitId : 0));
}

}  // namespace kadrex
