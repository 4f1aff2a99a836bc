/*
 * Edits a copy of a stadium in a modal dialog. The constructor builds a form for the name, the
 * city and the real-stadium flag, and a grid with one row per stand: three spin boxes for places
 * and two check boxes. Stadium() reads every widget back onto the kept copy, so any field the
 * dialog does not show passes through unchanged. Each spin box edit recomputes the total from
 * Stadium(). accept() runs the checks on Stadium() before it closes, and sends any messages either
 * to showErrors or to a warning box.
 */
#include "world/views/dlgstadium.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

#include "base/countryuitexts.h"
#include "base/uitexts.h"
#include "shell/views/qtext.h"
#include "world/countrylists.h"

namespace kadrex {

DlgStadium::DlgStadium(const CStadium& stadium, QWidget* parent)
    : QDialog(parent), stadium_(stadium) {
    setObjectName(QStringLiteral("DlgStadium"));
    setWindowTitle(Utf8(ui::kStadiumWindowTitle));
    auto* head = new QFormLayout;
    name_ = new QLineEdit(FromRecord(stadium.name), this);
    name_->setObjectName(QStringLiteral("name"));
    // The limit comes from the record field's type, so typing stops at the length that field can
    // hold.
    name_->setMaxLength(int(decltype(stadium.name)::kMaxLength));
    city_ = new QLineEdit(FromRecord(stadium.city), this);
    city_->setObjectName(QStringLiteral("city"));
    city_->setMaxLength(int(decltype(stadium.city)::kMaxLength));
    real_ = new QCheckBox(this);
    real_->setObjectName(QStringLiteral("realStadium"));
    real_->setChecked(stadium.realStadium != 0);
    head->addRow(Utf8(ui::kStadiumName), name_);
    head->addRow(Utf8(ui::kStadiumCity), city_);
    head->addRow(Utf8(ui::kRealStadium), real_);

    auto* seats = new QGroupBox(Utf8(ui::kSeatDistribution), this);
    auto* grid = new QGridLayout(seats);
    // These head grid columns 1 to 5; column 0 holds the stand names, and the loop below relies on
    // there being five of them.
    const std::string_view columns[] = {ui::kSeats, ui::kTerraces, ui::kVipSeats,
                                        ui::kSeasonTicketStand, ui::kVisitorsStand};
    for (int c = 0; c < 5; ++c) {
        grid->addWidget(new QLabel(Utf8(columns[c]), seats), 0, c + 1);
    }
    for (int s = 0; s < CStadium::kStands; ++s) {
        const CStand& stand = stadium.stands[size_t(s)];
        grid->addWidget(new QLabel(Utf8(ui::kStands[size_t(s)]), seats), s + 1, 0);
        // The three counts in the order places_ uses and Stadium() reads back: column 0 seats, 1
        // terraces, 2 VIP seats.
        const uint32_t values[3] = {stand.seats, stand.terraces, stand.vipSeats};
        for (int c = 0; c < 3; ++c) {
            auto* box = new QSpinBox(seats);
            box->setObjectName(QStringLiteral("places%1_%2").arg(s).arg(c));
            // A QSpinBox holds an int, so counts above INT_MAX are clamped. For example,
            // 3000000000 shows as 2147483647, and Stadium() would then write 2147483647 back.
            box->setRange(0, INT_MAX);
            box->setValue(static_cast<int>(std::min<uint32_t>(values[c], INT_MAX)));
            // The connection is made after setValue, so filling the boxes never calls UpdateTotal
            // while total_ and the later places_ entries are still null.
            connect(box, &QSpinBox::valueChanged, this, &DlgStadium::UpdateTotal);
            grid->addWidget(box, s + 1, c + 1);
            places_[size_t(s)][size_t(c)] = box;
        }
        auto* season = new QCheckBox(seats);
        season->setObjectName(QStringLiteral("seasonTickets%1").arg(s));
        // Bit s of the mask marks stand s. For example, a mask of 5 (binary 101) checks stands 0
        // and 2. Shift binds tighter than &, so this tests that bit alone.
        season->setChecked((stadium.seasonTicketStands >> s & 1) != 0);
        auto* visitors = new QCheckBox(seats);
        visitors->setObjectName(QStringLiteral("visitors%1").arg(s));
        visitors->setChecked((stadium.visitorsStand >> s & 1) != 0);
        grid->addWidget(season, s + 1, 4, Qt::AlignCenter);
        grid->addWidget(visitors, s + 1, 5, Qt::AlignCenter);
        seasonTickets_[size_t(s)] = season;
        visitors_[size_t(s)] = visitors;
    }
    total_ = new QLabel(seats);
    total_->setObjectName(QStringLiteral("totalCapacity"));
    grid->addWidget(new QLabel(Utf8(ui::kTotalCapacity), seats), CStadium::kStands + 1, 0);
    grid->addWidget(total_, CStadium::kStands + 1, 1);
    // Sets the first total here, because the spin box signals only cover later edits.
    UpdateTotal();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Utf8(ui::kBtnOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    // Connected to the override rather than QDialog::accept, so OK always goes through the stadium
    // checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgStadium::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(seats);
    layout->addWidget(buttons);
}

CStadium DlgStadium::Stadium() const {
    // Starting from the kept copy keeps every field the dialog does not edit.
    CStadium stadium = stadium_;
    stadium.name = ToRecord(name_->text());
    stadium.city = ToRecord(city_->text());
    stadium.realStadium = real_->isChecked() ? 1 : 0;
    // Both masks are rebuilt from the check boxes alone, so bits at or above kStands are dropped.
    stadium.seasonTicketStands = 0;
    stadium.visitorsStand = 0;
    for (int s = 0; s < CStadium::kStands; ++s) {
        CStand& stand = stadium.stands[size_t(s)];
        stand.seats = static_cast<uint32_t>(places_[size_t(s)][0]->value());
        stand.terraces = static_cast<uint32_t>(places_[size_t(s)][1]->value());
        stand.vipSeats = static_cast<uint32_t>(places_[size_t(s)][2]->value());
        if (seasonTickets_[size_t(s)]->isChecked()) {
            // The | yields an int, so it is narrowed back to eight bits. For example, checking
            // stands 1 and 3 gives 0b1010 = 10.
            stadium.seasonTicketStands = static_cast<uint8_t>(stadium.seasonTicketStands | 1 << s);
        }
        if (visitors_[size_t(s)]->isChecked()) {
            stadium.visitorsStand = static_cast<uint8_t>(stadium.visitorsStand | 1 << s);
        }
    }
    return stadium;
}

void DlgStadium::UpdateTotal() {
    // The total comes from TotalCapacity on the whole edited stadium, not from summing the boxes
    // here.
    total_->setText(QString::number(TotalCapacity(Stadium())));
}

void DlgStadium::accept() {
    // An empty text means every check passed.
    const std::string problems = StadiumProblemsText(Stadium());
    if (problems.empty()) {
        QDialog::accept();
        return;
    }
    // Either way the dialog stays open with the user's entries, so OK can be pressed again after
    // correcting them.
    if (showErrors) {
        showErrors(Utf8(problems));
    } else {
        QMessageBox::warning(this, Utf8(ui::kErrorTitle), Utf8(problems));
    }
}

}  // namespace kadrex
