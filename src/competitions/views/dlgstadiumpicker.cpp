/*
 * Lets the user pick a stadium by country and then by name, keeping the pick in result_. Countries
 * are sorted by their names in the chosen language, and each refill of the stadium list preselects
 * the reference last picked, so coming back to a country shows the earlier choice. result_ changes
 * only when a list item becomes current, so switching to a country without that stadium keeps the
 * earlier result.
 */
#include "competitions/views/dlgstadiumpicker.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "base/competitiontexts.h"
#include "base/uitexts.h"
#include "competitions/continentalsettings.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

DlgStadiumPicker::DlgStadiumPicker(const CWorld& world, int language, int country,
                                   uint32_t reference, QWidget* parent)
    : QDialog(parent),
      world_(world),
      countries_(new QComboBox(this)),
      stadiums_(new QListWidget(this)) {
    setObjectName(QStringLiteral("DlgStadiumPicker"));
    setWindowTitle(Utf8(ui::kStadiumPickerTitle));
    countries_->setObjectName(QStringLiteral("stadiumCountry"));
    stadiums_->setObjectName(QStringLiteral("stadiumList"));

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, int>> countries;
    for (int n : StadiumPickerCountries(world)) {
        countries.emplace_back(FromRecord(world.Country(n).names[static_cast<size_t>(language)]),
                               n);
    }
    // The collator ignores case, and the stable sort keeps the order StadiumPickerCountries gave
    // for names that compare equal.
    std::stable_sort(countries.begin(), countries.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [name, n] : countries) {
        countries_->addItem(name, n);
    }
    const int given = countries_->findData(country);
    // A country missing from the list falls back to the first entry.
    countries_->setCurrentIndex(given >= 0 ? given : 0);
    FillStadiums(reference);
    // The current result_ is the preselect, so changing country and coming back reselects the
    // stadium picked before.
    connect(countries_, &QComboBox::currentIndexChanged, this, [this] { FillStadiums(result_); });
    connect(stadiums_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // A null current item, as when the list is emptied, is ignored so result_ is not lost.
        if (item != nullptr) {
            result_ = item->data(Qt::UserRole).toUInt();
        }
    });
    connect(stadiums_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* prompt = new QLabel(Utf8(ui::kStadiumPickerPrompt), this);
    auto* form = new QFormLayout;
    form->addRow(Utf8(ui::kPickerCountry), countries_);
    form->addRow(Utf8(ui::kPickerStadium), stadiums_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);
    resize(420, 480);
}

void DlgStadiumPicker::FillStadiums(uint32_t preselect) {
    const int country = countries_->currentData().toInt();
    std::vector<SStadiumChoice> choices = StadiumChoices(world_, country);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(choices.begin(), choices.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(FromRecord(a.name), FromRecord(b.name)) < 0;
    });
    stadiums_->clear();
    for (const SStadiumChoice& choice : choices) {
        auto* item = new QListWidgetItem(FromRecord(choice.name), stadiums_);
        item->setData(Qt::UserRole, choice.reference);
        // Making the matching item current also fires the change handler once it is connected;
        // result_ is set here as well because the first fill runs before that connection is made.
        if (choice.reference == preselect) {
            stadiums_->setCurrentItem(item);
            result_ = preselect;
        }
    }
}

}  // namespace kadrex
