/*
 * Builds the form that edits one league record and turns the edited widgets back into a record.
 * The constructor fills three columns from a copy of the record, and Data() starts again from that
 * copy, so fields the form has no widget for keep their values. Packed fields are shown as one
 * combo per item and rebuilt item by item on the way back, and two squad loan combos that stand
 * for the same bits are kept equal by a pair of connections. Stored values outside the ranges the
 * widgets offer are shown clamped and so come back corrected.
 */
#include "competitions/views/dlgleaguedata.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "base/uitexts.h"
#include "competitions/leaguesystemtable.h"
#include "shell/views/qtext.h"

namespace kadrex {

namespace {

// "0" … "14" and "-" (15) for a 4-bit item; "0" … "29" and "-" (30) for a 5-bit one.
QComboBox* CountChoice(QWidget* parent, int last, int value, const QString& objectName) {
    // Item i stores i, so an item's index and its stored value are the same; the no-limit item
    // stores last + 1.
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    for (int i = 0; i <= last; ++i) {
        box->addItem(QString::number(i), i);
    }
    box->addItem(Utf8(ui::kNoLimit), last + 1);
    // A value above last + 1 selects the no-limit item: with last = 14, a stored 20 gives index
    // 15, the "-" item.
    box->setCurrentIndex(std::min(value, last + 1));
    return box;
}

QComboBox* YesNo(QWidget* parent, bool value, const QString& objectName) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItem(Utf8(ui::kYes), true);
    box->addItem(Utf8(ui::kNo), false);
    box->setCurrentIndex(value ? 0 : 1);
    return box;
}

// The validator limits typed text to integers from -9999999 to 99999999, and kMaxMoneyDigits caps
// the length of the text.
QLineEdit* MoneyField(QWidget* parent, int32_t value, const QString& objectName) {
    auto* edit = new QLineEdit(QString::number(value), parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(kMaxMoneyDigits);
    edit->setValidator(new QIntValidator(-9999999, 99999999, edit));
    return edit;
}

QSpinBox* Range(QWidget* parent, int minimum, int maximum, int value, const QString& objectName) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(objectName);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

}  // namespace

DlgLeagueData::DlgLeagueData(const SLeagueData& data, uint32_t allowedRules, bool structureLocked,
                             QWidget* parent)
    : QDialog(parent), data_(data) {
    setObjectName(QStringLiteral("DlgLeagueData"));
    setWindowTitle(Utf8(ui::kLeagueDataTitle));

    auto* main = new QFormLayout;
    name_ = new QLineEdit(FromRecord(data.name), this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setMaxLength(int(kMaxLeagueNameLength));
    // A stored size outside the allowed range is shown clamped, and Data() returns the clamped
    // value even when the user leaves the box alone.
    teams_ = Range(this, int(kMinLeagueTeams), int(kMaxLeagueTeams),
                   std::clamp<int>(int(data.maxTeams), kMinLeagueTeams, kMaxLeagueTeams),
                   QStringLiteral("teams"));
    rounds_ = new QComboBox(this);
    rounds_->setObjectName(QStringLiteral("rounds"));
    for (int r = kMinRounds; r <= kMaxRounds; ++r) {
        rounds_->addItem(Utf8(ui::kRoundChoices[size_t(r - kMinRounds)]), r);
    }
    // findData gives -1 when the stored round count is not among the choices; the first choice is
    // then shown, and that is what Data() returns.
    rounds_->setCurrentIndex(std::max(0, rounds_->findData(int(data.rounds))));
    attendance_ = Range(this, 1, kMaxAttendanceFactor, std::max<int>(1, data.attendanceFactor),
                        QStringLiteral("attendance"));
    wage_ =
        Range(this, 1, kMaxWageFactor, std::max<int>(1, data.wageFactor), QStringLiteral("wage"));
    television_ = MoneyField(this, data.televisionBonus, QStringLiteral("television"));
    firstPlace_ = MoneyField(this, data.firstPlaceBonus, QStringLiteral("firstPlace"));
    deduction_ = MoneyField(this, data.placeDeduction, QStringLiteral("deduction"));
    main->addRow(Utf8(ui::kLeagueName), name_);
    main->addRow(Utf8(ui::kLeagueTeams), teams_);
    main->addRow(Utf8(ui::kLeagueRounds), rounds_);
    main->addRow(Utf8(ui::kAttendanceFactor), attendance_);
    main->addRow(Utf8(ui::kWageFactor), wage_);
    main->addRow(Utf8(ui::kTelevisionBonus), television_);
    main->addRow(Utf8(ui::kFirstPlaceBonus), firstPlace_);
    main->addRow(Utf8(ui::kPlaceDeduction), deduction_);

    relegation_ = new QComboBox(this);
    relegation_->setObjectName(QStringLiteral("relegation"));
    for (int rule = 0; rule < kRelegationRules; ++rule) {
        // A rule is listed when its bit is set in allowedRules or when the league uses it now, so
        // the current rule is never dropped: with allowedRules = 0b101 and current rule 1, rules
        // 0, 1 and 2 are listed.
        if ((allowedRules >> rule & 1) != 0 || rule == data.relegationRule) {
            relegation_->addItem(Utf8(ui::kRelegationRules[size_t(rule)]), rule);
        }
    }
    relegation_->setCurrentIndex(std::max(0, relegation_->findData(int(data.relegationRule))));
    reserves_ = YesNo(this, data.reserveTeamsAllowed, QStringLiteral("reserves"));
    ranking_ = new QComboBox(this);
    ranking_->setObjectName(QStringLiteral("ranking"));
    for (size_t i = 0; i < ui::kRankingRules.size(); ++i) {
        ranking_->addItem(Utf8(ui::kRankingRules[i]), int(i));
    }
    // Each item stores its own index, so the stored rule is the index; any larger stored rule is
    // shown as the last item.
    ranking_->setCurrentIndex(std::min<int>(data.rankingRule, ranking_->count() - 1));
    nonEu_ = new QComboBox(this);
    nonEu_->setObjectName(QStringLiteral("nonEu"));
    for (size_t i = 0; i < ui::kNonEuRules.size(); ++i) {
        nonEu_->addItem(Utf8(ui::kNonEuRules[i]), int(i));
    }
    nonEu_->setCurrentIndex(std::min<int>(data.nonEuRule, nonEu_->count() - 1));
    substitutes_ = Range(this, 0, kMaxSubstitutes, std::min<int>(data.substitutes, kMaxSubstitutes),
                         QStringLiteral("substitutes"));
    auto* rules = new QFormLayout;
    rules->addRow(Utf8(ui::kRelegationRule), relegation_);
    rules->addRow(Utf8(ui::kReserveTeamsAllowed), reserves_);
    rules->addRow(Utf8(ui::kRankingRule), ranking_);
    rules->addRow(Utf8(ui::kNonEuRule), nonEu_);
    rules->addRow(Utf8(ui::kSubstitutes), substitutes_);
    // The three minimum-player counts are read from squadRules through MinimumPlayers and written
    // back through WithMinimumPlayers in Data().
    for (int i = 0; i < 3; ++i) {
        minimumPlayers_[size_t(i)] = CountChoice(this, 29, MinimumPlayers(data.squadRules, i),
                                                 QStringLiteral("minimum%1").arg(i));
        rules->addRow(Utf8(ui::kMinimumPlayers[size_t(i)]), minimumPlayers_[size_t(i)]);
    }

    auto* loans = new QFormLayout;
    for (int i = 0; i < 8; ++i) {
        loanLimits_[size_t(i)] =
            CountChoice(this, 14, Nibble(data.loanLimits, i), QStringLiteral("loan%1").arg(i));
        loans->addRow(Utf8(ui::kLoanLimits[size_t(i)]), loanLimits_[size_t(i)]);
    }
    // The fourth squad loan item shows and stores the bits of the second.
    const int squadNibbles[4] = {0, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        squadLoans_[size_t(i)] = CountChoice(this, 14, Nibble(data.squadRules, squadNibbles[i]),
                                             QStringLiteral("squadLoan%1").arg(i));
        loans->addRow(Utf8(ui::kSquadLoans[size_t(i)]), squadLoans_[size_t(i)]);
    }
    for (int i = 0; i < 3; ++i) {
        transferFlags_[size_t(i)] =
            YesNo(this, (data.transferFlags >> i & 1) != 0, QStringLiteral("transfer%1").arg(i));
        loans->addRow(Utf8(ui::kTransferFlags[size_t(i)]), transferFlags_[size_t(i)]);
    }
    // The two items showing one field follow each other.
    connect(squadLoans_[1], &QComboBox::currentIndexChanged, squadLoans_[3],
            &QComboBox::setCurrentIndex);
    // QComboBox emits currentIndexChanged only when the index really changes, so the echo from the
    // other box ends there instead of looping.
    connect(squadLoans_[3], &QComboBox::currentIndexChanged, squadLoans_[1],
            &QComboBox::setCurrentIndex);

    // Locked widgets are only disabled; Data() still reads them, so they give back what they
    // showed, including any clamped value.
    if (structureLocked) {
        for (QWidget* widget :
             std::initializer_list<QWidget*>{relegation_, teams_, rounds_, reserves_, ranking_}) {
            widget->setEnabled(false);
        }
    }

    auto* columns = new QHBoxLayout;
    columns->addLayout(main);
    columns->addLayout(rules);
    columns->addLayout(loans);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Utf8(ui::kBtnOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

SLeagueData DlgLeagueData::Data() const {
    // Starting from the stored copy keeps every field the form has no widget for.
    SLeagueData data = data_;
    data.name = ToRecord(name_->text());
    data.maxTeams = static_cast<uint32_t>(teams_->value());
    data.rounds = static_cast<uint8_t>(rounds_->currentData().toInt());
    data.attendanceFactor = static_cast<uint8_t>(attendance_->value());
    data.wageFactor = static_cast<uint8_t>(wage_->value());
    // A field that does not hold a number stores 0.
    data.televisionBonus = television_->text().toInt();
    data.firstPlaceBonus = firstPlace_->text().toInt();
    data.placeDeduction = deduction_->text().toInt();
    data.relegationRule = static_cast<uint8_t>(relegation_->currentData().toInt());
    data.reserveTeamsAllowed = reserves_->currentData().toBool();
    data.rankingRule = static_cast<uint8_t>(ranking_->currentData().toInt());
    data.nonEuRule = static_cast<uint8_t>(nonEu_->currentData().toInt());
    data.substitutes = static_cast<uint8_t>(substitutes_->value());
    // Each pass replaces only minimum-player field i inside squadRules, leaving the other bits to
    // the later passes and to the nibble loop below.
    for (int i = 0; i < 3; ++i) {
        data.squadRules = WithMinimumPlayers(
            data.squadRules, i,
            static_cast<uint8_t>(minimumPlayers_[size_t(i)]->currentData().toInt()));
    }
    // Nibble i of loanLimits takes the value of combo i; the no-limit choice stores 15.
    for (int i = 0; i < 8; ++i) {
        data.loanLimits =
            WithNibble(data.loanLimits, i,
                       static_cast<uint8_t>(loanLimits_[size_t(i)]->currentData().toInt()));
    }
    // Only nibbles 0 to 2 are written: nibble 1 comes from squadLoans_[1], and squadLoans_[3]
    // reaches the record only because the connections keep it equal to that combo.
    for (int i = 0; i < 3; ++i) {
        data.squadRules =
            WithNibble(data.squadRules, i,
                       static_cast<uint8_t>(squadLoans_[size_t(i)]->currentData().toInt()));
    }
    // The low three bits are cleared and then set from the yes/no combos, while bits 3 to 7 stay:
    // 0xF5 with yes, no, no becomes 0xF0 and then 0xF1.
    data.transferFlags = static_cast<uint8_t>(data.transferFlags & ~0x07);
    for (int i = 0; i < 3; ++i) {
        if (transferFlags_[size_t(i)]->currentData().toBool()) {
            data.transferFlags = static_cast<uint8_t>(data.transferFlags | 1 << i);
        }
    }
    return data;
}

}  // namespace kadrex
