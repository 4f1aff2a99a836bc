/*
 * Builds the staff page: the person's name, experience through a CLevelBar and qualification
 * through a combo. Each edit writes one field through Change and then calls Refresh. Load shows
 * the record's values and enables both editors only when IsStaff is true for the record.
 */
#include "world/views/staffpage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "base/personuitexts.h"
#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/player.h"
#include "world/views/levelbar.h"

namespace kadrex {

CStaffPage::CStaffPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent),
      name_(new QLabel(this)),
      experience_(new CLevelBar(ui::kStaffExperienceNames, 0, this)),
      qualification_(new QComboBox(this)) {
    name_->setObjectName(QStringLiteral("name"));
    experience_->setObjectName(QStringLiteral("experience"));
    qualification_->setObjectName(QStringLiteral("qualification"));
    FillChoices(qualification_, LabelChoices(ui::kQualificationNames));
    auto* form = new QFormLayout(this);
    form->addRow(Utf8(ui::kSurname), name_);
    form->addRow(Utf8(ui::kStaffExperience), experience_);
    form->addRow(Utf8(ui::kQualification), qualification_);

    connect(experience_, &CLevelBar::valueEdited, this, [this](int value) {
        Change<SStaffExperienceField>(ui::kStaffExperience, static_cast<uint8_t>(value));
        Refresh();  // a player keeps his value
    });
    connect(qualification_, &QComboBox::currentIndexChanged, this, [this] {
        Change<SQualificationField>(ui::kQualification,
                                    static_cast<uint8_t>(ValueOf(qualification_)));
        Refresh();
    });
}

void CStaffPage::Load(const CPlayer& person) {
    name_->setText(FromRecord(PersonName(person)));
    experience_->SetValue(person.experience);
    // The qualification choice is read from the record's specialBonus value.
    SelectValue(qualification_, person.specialBonus);
    // For a person who is not staff both editors are disabled, so the page offers no edit of them.
    experience_->setEnabled(person.IsStaff());
    qualification_->setEnabled(person.IsStaff());
}

}  // namespace kadrex
