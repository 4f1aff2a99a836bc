/*
 * Builds the abilities page: one spin box per attribute, arranged in group boxes on a grid, plus a
 * compute button. Each spin box change pushes an attribute command through the base class's Push,
 * which refuses while the page is loading. The compute button replaces the attributes through
 * Change with values drawn from the world's random source. Load sets the spin boxes with their
 * signals blocked.
 */
#include "world/views/playerabilitiespage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "base/personuitexts.h"
#include "editing/personedits.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Each spin box accepts 0 to 99.
constexpr int kMaxAttribute = 99;

}  // namespace

CPlayerAbilitiesPage::CPlayerAbilitiesPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent), compute_(new QPushButton(Utf8(ui::kCompute), this)) {
    compute_->setObjectName(QStringLiteral("compute"));
    // Technique and physique in a column each; mental above goalkeeping in the third.
    constexpr std::array<std::array<int, 3>, 4> kPlaces = {
        {{0, 0, 2}, {0, 1, 2}, {0, 2, 1}, {1, 2, 1}}};
    auto* grid = new QGridLayout(this);
    // Group g is placed using the kPlaces entry at its index, read as row, column and row span.
    // {0, 0, 2} puts the first group at row 0, column 0, spanning two rows.
    for (size_t g = 0; g < ui::kAttributeGroups.size(); ++g) {
        const ui::SAttributeGroup& group = ui::kAttributeGroups[g];
        auto* box = new QGroupBox(Utf8(group.title), this);
        auto* form = new QFormLayout(box);
        // Both bounds are inclusive: a group with first 5 and last 9 gets attributes 5 to 9.
        for (int i = group.first; i <= group.last; ++i) {
            auto* spin = new QSpinBox(box);
            spin->setObjectName(QStringLiteral("attribute%1").arg(i));
            spin->setRange(0, kMaxAttribute);
            form->addRow(Utf8(ui::kAttributeNames[static_cast<size_t>(i)]), spin);
            // The spin box is stored by its attribute index, which is the index Load uses for
            // person.attributes.
            attributes_[static_cast<size_t>(i)] = spin;
            // Every step of the spin box is one command; the attribute name is the command's text.
            connect(spin, &QSpinBox::valueChanged, this, [this, i](int value) {
                Push(ChangeAttributeCommand(ui::kAttributeNames[static_cast<size_t>(i)], Person(),
                                            i, value));
            });
        }
        const auto& [row, column, rows] = kPlaces[g];
        grid->addWidget(box, row, column, rows, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(compute_);
    // The button row sits at row 2 across all three columns, below the groups that span rows 0 and
    // 1.
    grid->addLayout(buttons, 2, 0, 1, 3);

    connect(compute_, &QPushButton::clicked, this, [this] {
        // With no record, for example a person id that names nobody, the click does nothing.
        if (const CPlayer* person = Record()) {
            Change<SAttributesAndAbilityField>(
                ui::kEditAttributes, CalculatedAttributes(*person, Document().World().Random()));
        }
    });
}

void CPlayerAbilitiesPage::Load(const CPlayer& person) {
    // The blocker keeps setValue from reaching the valueChanged slot, so loading pushes no command
    // even apart from the loading flag.
    for (size_t i = 0; i < attributes_.size(); ++i) {
        const QSignalBlocker block(attributes_[i]);
        attributes_[i]->setValue(person.attributes[i]);
    }
}

}  // namespace kadrex
