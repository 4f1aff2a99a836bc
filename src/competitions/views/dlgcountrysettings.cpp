/*
 * Shows one country's settings as seven tab pages that share a single context of application,
 * document and country number. Pages are created in the order of ui::kCountryPages. OnPageChanged
 * commits the page being left and refreshes the one brought forward, and accept commits whichever
 * page is open before closing.
 */
#include "competitions/views/dlgcountrysettings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "competitions/views/pagecups.h"
#include "competitions/views/pageleaguesystem.h"
#include "shell/views/qtext.h"
#include "world/views/pageappearance.h"
#include "world/views/pagegeneral.h"
#include "world/views/pagejunior.h"
#include "world/views/pagemanagers.h"
#include "world/views/pagereferees.h"
#include "world/world.h"

namespace kadrex {

DlgCountrySettings::DlgCountrySettings(CAppContext& app, CDocument& document, int country,
                                       QWidget* parent)
    : QDialog(parent), context_{&app, &document, country} {
    setObjectName(QStringLiteral("DlgCountrySettings"));
    const CCountry& record = context_.World().Country(country);
    setWindowTitle(Utf8(ui::kCountrySettingsTitle) + QStringLiteral(" - ") +
                   FromRecord(record.names[size_t(context_.Language())]));
    resize(1100, 700);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("pages"));
    pages_ = {new PageGeneral(context_, tabs_),   new PageLeagueSystem(context_, tabs_),
              new PageCups(context_, tabs_),      new PageJunior(context_, tabs_),
              new PageReferees(context_, tabs_),  new PageManagers(context_, tabs_),
              new PageAppearance(context_, tabs_)};
    for (size_t i = 0; i < pages_.size(); ++i) {
        tabs_->addTab(pages_[i], Utf8(ui::kCountryPages[i]));
    }
    connect(tabs_, &QTabWidget::currentChanged, this, &DlgCountrySettings::OnPageChanged);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Utf8(ui::kBtnOk));
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgCountrySettings::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    // current_ is still -1 here, so this call only refreshes the first page and commits nothing.
    OnPageChanged(tabs_->currentIndex());
}

void DlgCountrySettings::OnPageChanged(int index) {
    // The bounds check covers the -1 of the first call and the -1 that QTabWidget reports when it
    // has no current tab.
    if (current_ >= 0 && current_ < static_cast<int>(pages_.size())) {
        pages_[size_t(current_)]->Commit();
    }
    current_ = index;
    if (index >= 0 && index < static_cast<int>(pages_.size())) {
        pages_[size_t(index)]->Refresh();
    }
}

// Only the open page needs committing here, because every page left earlier was committed by
// OnPageChanged. There is no Cancel button, and a reject skips this commit.
void DlgCountrySettings::accept() {
    if (current_ >= 0 && current_ < static_cast<int>(pages_.size())) {
        pages_[size_t(current_)]->Commit();
    }
    QDialog::accept();
}

}  // namespace kadrex
