/*
 * Edits a country's cup settings: cup names and formats, the money per round for each cup, and
 * card limits per rule and league level. Refresh reads the whole page into page_ and a copy into
 * original_, then fills the widgets; widget values go back into page_ when the bonus cup choice is
 * rebuilt, when Page() is called, and, for money, before another cup or money kind is shown. The
 * amount fields show one money row at a time, chosen by shownCup_ and shownIndex_, which
 * StoreAmounts writes and ShowAmounts reads. Commit pushes one edit only after a Refresh and only
 * when the page differs from original_.
 */
#include "competitions/views/pagecups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "competitions/countrycompetitions.h"
#include "editing/countrycommands.h"
#include "editing/document.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Cup names of the country are league-name sized.
constexpr int kMaxCupName = 29;

}  // namespace

PageCups::PageCups(const SCountryPageContext& context, QWidget* parent)
    : CountryPage(context, parent) {
    setObjectName(QStringLiteral("PageCups"));
    // formats is captured by reference in cupRow, which runs only while the constructor runs.
    const CupAllocationTable& formats = Context().World().Scripts().allocations;

    auto cupRow = [this, &formats](QFormLayout* form, QWidget* owner, int cup) {
        auto* name = new QLineEdit(owner);
        name->setObjectName(QStringLiteral("cupName%1").arg(cup));
        name->setMaxLength(kMaxCupName);
        auto* mode = new QComboBox(owner);
        mode->setObjectName(QStringLiteral("cupMode%1").arg(cup));
        for (const SCupChoice& choice : CupModeChoices(formats, cup)) {
            mode->addItem(FromRecord(choice.text), choice.value);
        }
        form->addRow(Utf8(ui::kCupName), name);
        form->addRow(Utf8(ui::kCupMode), mode);
        names_[size_t(cup)] = name;
        modes_[size_t(cup)] = mode;
        // textEdited fires only for typing, not for the setText in Refresh, which rebuilds the
        // bonus choice itself once all cups are filled.
        connect(name, &QLineEdit::textEdited, this, &PageCups::RebuildBonusChoice);
        connect(mode, &QComboBox::currentIndexChanged, this, &PageCups::RebuildBonusChoice);
    };
    auto* national = new QGroupBox(Utf8(ui::kCupGroup), this);
    cupRow(new QFormLayout(national), national, 0);
    auto* leagueCup = new QGroupBox(Utf8(ui::kLeagueCupGroup), this);
    cupRow(new QFormLayout(leagueCup), leagueCup, 1);
    auto* moreLeagueCups = new QGroupBox(Utf8(ui::kLeagueCupGroup), this);
    auto* moreForm = new QFormLayout(moreLeagueCups);
    // Cups 2 to 4 share one form, while cups 0, 1 and 5 each get their own group.
    for (int cup = 2; cup <= 4; ++cup) {
        cupRow(moreForm, moreLeagueCups, cup);
    }
    auto* super = new QGroupBox(Utf8(ui::kSuperCupGroup), this);
    cupRow(new QFormLayout(super), super, 5);

    // Money per round.
    auto* bonusGroup = new QGroupBox(Utf8(ui::kCupBonusGroup), this);
    auto* bonusLayout = new QGridLayout(bonusGroup);
    bonusCup_ = new QComboBox(bonusGroup);
    bonusCup_->setObjectName(QStringLiteral("bonusCup"));
    bonus_ = new QRadioButton(Utf8(ui::kCupBonus), bonusGroup);
    bonus_->setObjectName(QStringLiteral("bonus"));
    bonus_->setChecked(true);
    television_ = new QRadioButton(Utf8(ui::kCupTelevision), bonusGroup);
    television_->setObjectName(QStringLiteral("television"));
    bonusLayout->addWidget(new QLabel(Utf8(ui::kCupChoice), bonusGroup), 0, 0);
    bonusLayout->addWidget(bonusCup_, 0, 1);
    bonusLayout->addWidget(bonus_, 1, 0);
    bonusLayout->addWidget(television_, 1, 1);
    for (int slot = 0; slot < kCupRoundSlots; ++slot) {
        auto* amount = new QLineEdit(bonusGroup);
        amount->setObjectName(QStringLiteral("amount%1").arg(slot));
        amount->setValidator(new QIntValidator(amount));
        bonusLayout->addWidget(new QLabel(Utf8(ui::kCupRounds[size_t(slot)]), bonusGroup), slot + 2,
                               0);
        bonusLayout->addWidget(amount, slot + 2, 1);
        amounts_[size_t(slot)] = amount;
    }
    // The amounts typed so far go to the cup and money kind still held in shownCup_ and
    // shownIndex_ before the new one is shown; without StoreAmounts first they would be lost.
    connect(bonusCup_, &QComboBox::currentIndexChanged, this, [this] {
        StoreAmounts();
        ShowAmounts();
    });
    // toggled fires both when television_ is checked and when it is unchecked, so either radio
    // choice switches the shown row.
    connect(television_, &QRadioButton::toggled, this, [this] {
        StoreAmounts();
        ShowAmounts();
    });

    // Country options.
    auto* options = new QGroupBox(Utf8(ui::kCardsGroup), this);
    auto* optionLayout = new QGridLayout(options);
    homeAdvantage_ = new QCheckBox(Utf8(ui::kHomeAdvantage), options);
    homeAdvantage_->setObjectName(QStringLiteral("homeAdvantage"));
    oneClub_ = new QCheckBox(Utf8(ui::kOneClubPerCompetition), options);
    oneClub_->setObjectName(QStringLiteral("oneClubPerCompetition"));
    optionLayout->addWidget(homeAdvantage_, 0, 0, 1, kLeagueLevels + 1);
    optionLayout->addWidget(oneClub_, 1, 0, 1, kLeagueLevels + 1);
    for (int division = 0; division < kLeagueLevels; ++division) {
        optionLayout->addWidget(new QLabel(Utf8(ui::kDivisions[size_t(division)]), options), 2,
                                division + 1);
    }
    for (int rule = 0; rule < kCardRules; ++rule) {
        optionLayout->addWidget(new QLabel(Utf8(ui::kCardRules[size_t(rule)]), options), rule + 3,
                                0);
        for (int division = 0; division < kLeagueLevels; ++division) {
            auto* box = new QSpinBox(options);
            box->setObjectName(QStringLiteral("card%1_%2").arg(rule).arg(division));
            // 0 to 255 is what the uint8_t written in Page() can hold.
            box->setRange(0, 255);
            optionLayout->addWidget(box, rule + 3, division + 1);
            cards_[size_t(rule)][size_t(division)] = box;
        }
    }

    auto* left = new QVBoxLayout;
    left->addWidget(national);
    left->addWidget(leagueCup);
    left->addWidget(super);
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(moreLeagueCups);
    middle->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(middle);
    top->addWidget(bonusGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(options);
}

int PageCups::MoneyIndex() const {
    return television_->isChecked() ? kCupMoneyTelevision : kCupMoneyBonus;
}

void PageCups::Refresh() {
    page_ = ReadCupPage(Context().World(), Context().country, Context().Language());
    original_ = page_;
    // With no cup shown, the RebuildBonusChoice below does not store the old field texts into the
    // page just read.
    shownCup_ = -1;
    for (int cup = 0; cup < kCountryCups; ++cup) {
        const SCupSetting& setting = page_.cups[size_t(cup)];
        names_[size_t(cup)]->setText(FromRecord(setting.name));
        QComboBox* mode = modes_[size_t(cup)];
        // Blocking the mode combo keeps each setCurrentIndex from rebuilding the bonus choice
        // before all cups are filled.
        const QSignalBlocker blocker(mode);
        int index = mode->findData(int(setting.allocation));
        if (index < 0) {
            // A format the program's list does not offer for this cup: shown by its number.
            mode->addItem(QString::number(setting.allocation), int(setting.allocation));
            index = mode->count() - 1;
        }
        mode->setCurrentIndex(index);
    }
    homeAdvantage_->setChecked(page_.homeAdvantage);
    oneClub_->setChecked(page_.oneClubPerCompetition);
    for (size_t rule = 0; rule < kCardRules; ++rule) {
        for (size_t division = 0; division < kLeagueLevels; ++division) {
            cards_[rule][division]->setValue(page_.cards[rule][division]);
        }
    }
    RebuildBonusChoice();
    // Commit does nothing until this has run once.
    shown_ = true;
}

void PageCups::StoreAmounts() {
    if (shownCup_ < 0) {
        return;
    }
    auto& money = page_.cups[size_t(shownCup_)].money[size_t(shownIndex_)];
    for (int slot = 0; slot < kCupRoundSlots; ++slot) {
        // An amount that is not a number stores 0.
        money[size_t(slot)] = amounts_[size_t(slot)]->text().toInt();
    }
}

void PageCups::ShowAmounts() {
    // The bonus choice stores the cup's index into page_.cups; with no choice the amount fields
    // are disabled and emptied.
    shownCup_ = bonusCup_->currentIndex() >= 0 ? bonusCup_->currentData().toInt() : -1;
    shownIndex_ = MoneyIndex();
    for (int slot = 0; slot < kCupRoundSlots; ++slot) {
        QLineEdit* amount = amounts_[size_t(slot)];
        amount->setEnabled(shownCup_ >= 0);
        amount->setText(
            shownCup_ >= 0
                ? QString::number(
                      page_.cups[size_t(shownCup_)].money[size_t(shownIndex_)][size_t(slot)])
                : QString());
    }
}

void PageCups::RebuildBonusChoice() {
    // The bonus cup choices are built from page_, so typed amounts, names and formats are copied
    // into it first; the choice then returns to the first entry.
    StoreAmounts();
    for (int cup = 0; cup < kCountryCups; ++cup) {
        page_.cups[size_t(cup)].name = ToRecord(names_[size_t(cup)]->text());
        page_.cups[size_t(cup)].allocation =
            static_cast<uint16_t>(modes_[size_t(cup)]->currentData().toInt());
    }
    {
        // Blocked so that clearing and refilling does not run the bonusCup_ handler at each step;
        // ShowAmounts runs once afterwards.
        const QSignalBlocker blocker(bonusCup_);
        bonusCup_->clear();
        for (const SCupChoice& choice : BonusCupChoices(page_)) {
            bonusCup_->addItem(FromRecord(choice.text), choice.value);
        }
        bonusCup_->setCurrentIndex(bonusCup_->count() > 0 ? 0 : -1);
    }
    ShowAmounts();
}

// Not const: it writes the widget values into page_ before returning a copy.
SCupPage PageCups::Page() {
    StoreAmounts();
    for (int cup = 0; cup < kCountryCups; ++cup) {
        page_.cups[size_t(cup)].name = ToRecord(names_[size_t(cup)]->text());
        page_.cups[size_t(cup)].allocation =
            static_cast<uint16_t>(modes_[size_t(cup)]->currentData().toInt());
    }
    page_.homeAdvantage = homeAdvantage_->isChecked();
    page_.oneClubPerCompetition = oneClub_->isChecked();
    for (size_t rule = 0; rule < kCardRules; ++rule) {
        for (size_t division = 0; division < kLeagueLevels; ++division) {
            page_.cards[rule][division] = static_cast<uint8_t>(cards_[rule][division]->value());
        }
    }
    return page_;
}

void PageCups::Commit() {
    if (!shown_) {
        return;
    }
    const SCupPage page = Page();
    // original_ moves to the new page only when Push succeeds, so an edit that is refused is
    // offered again at the next Commit.
    if (page != original_ &&
        Context().document->Push(CupPageCommand(Context().country, page, Context().Language()))) {
        original_ = page;
    }
}

}  // namespace kadrex
