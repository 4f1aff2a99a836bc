/*
 * Builds the club editor's kit page: for home and away, a slider, a number field and colour
 * swatches for shirt, shorts and socks, plus a club kit choice, preview choices and a rendered
 * preview. model_ holds the kit being edited. Widget signals change the model and call Changed,
 * which pushes the whole kit to the document, and the document's notice reloads the model from the
 * record and shows it again. showing_ is raised while widgets are set from the model, so the
 * signals this causes do not feed back into it. The widgets are filled and the preview updated
 * before the page starts listening to the document.
 */
#include "world/views/clubkitpage.h"

#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "base/uitexts.h"
#include "editing/lookfields.h"
#include "editing/recordaccess.h"
#include "shell/appcontext.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/views/colourswatch.h"
#include "world/views/dlgkitcolourpicker.h"
#include "world/views/renderpreview.h"

namespace kadrex {

namespace {

// The first swatch of each kit's shirt, shorts and socks row, and how many the row has.
struct SSwatchRow {
    int first;
    int count;
};
// Swatch indexes per kit and part: home takes 0..2, 6..8 and 12..13, away takes 3..5, 9..11 and
// 14..15, so the two kits interleave over swatch slots 0..15.
constexpr std::array<std::array<SSwatchRow, 3>, 2> kSwatchRows = {{
    {{{0, 3}, {6, 3}, {12, 2}}},  // home
    {{{3, 3}, {9, 3}, {14, 2}}},  // away
}};

}  // namespace

CClubKitPage::CClubKitPage(CAppContext& context, CDocument& document, ClubId club, QWidget* parent)
    : QWidget(parent),
      context_(context),
      document_(document),
      club_(club),
      renderer_(context.Renderer()),
      model_(CKit()) {
    setObjectName(QStringLiteral("clubKitPage"));
    setWindowTitle(Utf8(ui::kKitPageTitle));
    if (const CClub* found = Club()) {
        model_.Load(found->kit);
    }

    auto* kitsLayout = new QVBoxLayout;
    const std::array<std::string_view, 2> kitTitles = {ui::kKitHome, ui::kKitAway};
    const std::array<std::string_view, 3> designTitles = {ui::kKitShirt, ui::kKitShorts,
                                                          ui::kKitSocks};
    for (int which = 0; which < 2; ++which) {
        auto* group = new QGroupBox(Utf8(kitTitles[static_cast<size_t>(which)]), this);
        auto* grid = new QGridLayout(group);
        for (int design = 0; design < 3; ++design) {
            auto* label = new QLabel(Utf8(designTitles[static_cast<size_t>(design)]), group);
            auto* slider = new QSlider(Qt::Horizontal, group);
            slider->setObjectName(QStringLiteral("design%1_%2").arg(which).arg(design));
            // Each slider runs from 1 up to its part's design maximum.
            slider->setRange(1, DesignMaximum(design));
            slider->setPageStep(1);
            auto* field = new QLineEdit(group);
            field->setObjectName(QStringLiteral("designField%1_%2").arg(which).arg(design));
            field->setMaxLength(4);
            field->setFixedWidth(44);
            // The validator limits typing only; when editing ends, OnDesignTyped runs the text
            // through ParseDesignInput against the design maximum.
            field->setValidator(new QIntValidator(-999, 9999, field));
            label->setBuddy(slider);
            grid->addWidget(label, design, 0);
            grid->addWidget(slider, design, 1);
            grid->addWidget(field, design, 2);
            auto* swatchRow = new QHBoxLayout;
            const SSwatchRow row =
                kSwatchRows[static_cast<size_t>(which)][static_cast<size_t>(design)];
            for (int s = row.first; s < row.first + row.count; ++s) {
                auto* swatch = new CColourSwatch(group);
                swatch->setObjectName(QStringLiteral("swatch%1").arg(s));
                // Each swatch captures its own index s, so a click opens the picker for that slot.
                connect(swatch, &CColourSwatch::clicked, this, [this, s] { PickColour(s); });
                swatches_[static_cast<size_t>(s)] = swatch;
                swatchRow->addWidget(swatch);
            }
            swatchRow->addStretch();
            grid->addLayout(swatchRow, design, 3);
            sliders_[static_cast<size_t>(which)][static_cast<size_t>(design)] = slider;
            fields_[static_cast<size_t>(which)][static_cast<size_t>(design)] = field;

            // Every slider move outside ShowModel goes into the model and is pushed at once.
            connect(slider, &QSlider::valueChanged, this, [this, which, design](int value) {
                if (showing_) {
                    return;
                }
                model_.SetDesign(which, design, value);
                Changed();
            });
            connect(field, &QLineEdit::editingFinished, this,
                    [this, which, design] { OnDesignTyped(which, design); });
        }
        kitsLayout->addWidget(group);
    }

    // "Equipement orig.": the club kits by name, with their ids.
    auto* clubKitLabel = new QLabel(Utf8(ui::kKitClubKit), this);
    clubKits_ = new QComboBox(this);
    clubKits_->setObjectName(QStringLiteral("clubKitList"));
    clubKitLabel->setBuddy(clubKits_);
    // Shared with the sort lambda, which compares the kit names in the collator's locale order.
    auto collator = std::make_shared<QCollator>();
    for (const SChoiceLine& line : ClubKitLines(
             context.supportTables.ClubKits(), [collator](std::string_view a, std::string_view b) {
                 return collator->compare(FromRecord(a), FromRecord(b)) < 0;
             })) {
        // Each entry carries its kit id as item data, which findData in ShowModel looks up.
        clubKits_->addItem(FromRecord(line.text), line.value);
    }
    connect(clubKits_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 means the box has no selection and is ignored.
        if (showing_ || index < 0) {
            return;
        }
        model_.SetClubKit(static_cast<uint32_t>(clubKits_->itemData(index).toInt()));
        Changed();
    });
    auto* clubKitRow = new QHBoxLayout;
    clubKitRow->addWidget(clubKitLabel);
    clubKitRow->addWidget(clubKits_, 1);
    kitsLayout->addLayout(clubKitRow);

    // The preview choices.
    const std::array<std::string_view, 4> previewTitles = {ui::kKitHome, ui::kKitAway,
                                                           ui::kKitClubHome, ui::kKitClubAway};
    auto* previewRow = new QHBoxLayout;
    for (int p = 0; p < 4; ++p) {
        auto* button = new QRadioButton(Utf8(previewTitles[static_cast<size_t>(p)]), this);
        button->setObjectName(QStringLiteral("preview%1").arg(p));
        // Toggling fires for both the button turned off and the one turned on; only the one turned
        // on acts.
        connect(button, &QRadioButton::toggled, this, [this, p](bool on) {
            if (showing_ || !on) {
                return;
            }
            model_.SetPreview(static_cast<EKitPreview>(p));
            UpdatePreview();
        });
        previews_[static_cast<size_t>(p)] = button;
        previewRow->addWidget(button);
    }
    previewRow->addStretch();
    kitsLayout->addLayout(previewRow);
    kitsLayout->addStretch();

    // The preview: on opening it gets the home kit and the page's background.
    preview_ = new CRenderPreview(renderer_.Loaded(), this);
    if (CRenderManager* renderer = renderer_.Loaded()) {
        // BeginPreview gives the starting kit and view that the renderer is set up with.
        const auto [kit, view] = model_.BeginPreview();
        renderer->BeginKit(kit, view);
        renderer->SetBackground(kKitViewBackground);
    }
    // When the render surface comes back, the background is set again and the model forgets what
    // it sent, so UpdatePreview hands the kit to the renderer again.
    connect(preview_, &CRenderPreview::SurfaceRegained, this, [this] {
        if (CRenderManager* renderer = renderer_.Loaded()) {
            renderer->SetBackground(kKitViewBackground);
        }
        model_.ForgetSent();
        UpdatePreview();
    });
    connect(preview_, &CRenderPreview::Ticked, this, [this](int count) {
        // Swatches are repainted only on every second tick of the preview.
        if (count % 2 == 0) {
            for (CColourSwatch* swatch : swatches_) {
                swatch->update();
            }
        }
    });

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(kitsLayout, 1);
    layout->addWidget(preview_, 1);

    // Widgets and preview are set from the loaded model before the listener is added.
    ShowModel();
    UpdatePreview();
    document_.AddListener(this);
}

CClubKitPage::~CClubKitPage() {
    document_.RemoveListener(this);
}

const CClub* CClubKitPage::Club() const {
    return SRecordAccess<CClub>::Find(document_.World(), club_);
}

void CClubKitPage::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    if (!changes.Touches(club_)) {
        return;
    }
    const CClub* club = Club();
    // A club that is gone disables the page, and the model keeps its last values.
    setEnabled(club != nullptr);
    if (club != nullptr) {
        model_.Load(club->kit);
        ShowModel();
        UpdatePreview();
    }
}

void CClubKitPage::ShowModel() {
    // Raised so that setting sliders, fields, the club kit box and the preview buttons does not
    // call back into the model.
    showing_ = true;
    for (int which = 0; which < 2; ++which) {
        for (int design = 0; design < 3; ++design) {
            const int value = model_.Design(which, design);
            sliders_[static_cast<size_t>(which)][static_cast<size_t>(design)]->setValue(value);
            fields_[static_cast<size_t>(which)][static_cast<size_t>(design)]->setText(
                QString::number(value));
        }
    }
    for (int s = 0; s < kKitSwatchCount; ++s) {
        swatches_[static_cast<size_t>(s)]->SetIndex(model_.SwatchColour(s));
    }
    // findData gives -1 for an id missing from the box, which clears the selection.
    clubKits_->setCurrentIndex(clubKits_->findData(static_cast<int>(model_.ClubKit())));
    const bool offered = model_.ClubPreviewsOffered();
    // The two club preview buttons are hidden whenever the model does not offer them.
    previews_[2]->setVisible(offered);
    previews_[3]->setVisible(offered);
    previews_[static_cast<size_t>(model_.Preview())]->setChecked(true);
    showing_ = false;
}

void CClubKitPage::Changed() {
    if (Club() == nullptr) {
        return;
    }
    // The record takes the page's kit (nothing is pushed when it holds it already); the
    // document's notice then shows it and updates the preview.
    if (!document_.Push(ChangeField<SClubKitField>(ui::kEditKit, club_, model_.Result()))) {
        ShowModel();
        UpdatePreview();
    }
}

void CClubKitPage::UpdatePreview() {
    // Checking the preview button under showing_ keeps its toggled handler from running again.
    showing_ = true;
    previews_[static_cast<size_t>(model_.Preview())]->setChecked(true);
    showing_ = false;
    const auto update = model_.PreviewUpdate();
    // Without an update from the model, the renderer is left untouched.
    if (!update) {
        return;
    }
    // With no renderer loaded, nothing is sent.
    if (CRenderManager* renderer = renderer_.Loaded()) {
        renderer->SetKit(update->first, update->second);
    }
}

void CClubKitPage::OnDesignTyped(int which, int design) {
    QLineEdit* field = fields_[static_cast<size_t>(which)][static_cast<size_t>(design)];
    const QByteArray text = field->text().toUtf8();
    const SDesignInput input =
        ParseDesignInput(std::string_view(text.constData(), static_cast<size_t>(text.size())),
                         DesignMaximum(design));
    // A replacement text from ParseDesignInput is written back into the field.
    if (input.replacement) {
        field->setText(Utf8(*input.replacement));
    }
    // The slider's valueChanged handler carries the value into the model; a value equal to the
    // slider's current one emits no signal and changes nothing.
    sliders_[static_cast<size_t>(which)][static_cast<size_t>(design)]->setValue(input.value);
}

void CClubKitPage::PickColour(int swatch) {
    const std::optional<int> index = CDlgKitColourPicker::Choose(model_.SwatchColour(swatch), this);
    // A cancelled picker leaves the swatch as it is.
    if (!index) {
        return;
    }
    model_.SetSwatchColour(swatch, *index);
    Changed();
}

}  // namespace kadrex
