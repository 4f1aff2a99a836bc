/*
 * A dialog over a CBadgeChooserModel built from the places' catalogue, with lines ordered by a
 * collator. Two lists mirror the model's group lines and badge lines. A user's row change goes
 * into the model, then refreshes what depends on it: the badge list, or the picture and status
 * line. The filling_ flag keeps the row changes that the lists emit while being rebuilt from
 * reaching the model. Confirming stores the selected badge's path, or nothing.
 */
#include "world/views/dlgbadgechooser.h"

#include <QCollator>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "base/uitexts.h"
#include "shell/views/qtext.h"
#include "world/views/dibqimage.h"

namespace kadrex {

namespace {
// Side of the square picture area. Larger pictures are scaled down to fit it; smaller ones are
// shown at their own size.
constexpr int kPictureSide = 256;
}

CDlgBadgeChooser::CDlgBadgeChooser(const SBadgePlaces& places,
                                   std::span<const std::string> matchNames,
                                   std::span<const std::string> displayNames,
                                   std::string_view currentPath, QWidget* parent)
    : QDialog(parent), places_(places) {
    setWindowTitle(Utf8(ui::kBadgeChooserTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Lines sort as the user's language sorts them.
    auto collator = std::make_shared<QCollator>();
    auto less = [collator](std::string_view a, std::string_view b) {
        // Record text is converted to QString before the collator compares it.
        return collator->compare(FromRecord(a), FromRecord(b)) < 0;
    };
    model_ = std::make_unique<CBadgeChooserModel>(BuildBadgeCatalogue(places, matchNames),
                                                  displayNames, currentPath, less);

    auto* groupsLabel = new QLabel(Utf8(ui::kBadgeChooserGroups), this);
    groups_ = new QListWidget(this);
    groups_->setObjectName(QStringLiteral("badgeGroups"));
    groupsLabel->setBuddy(groups_);
    auto* badgesLabel = new QLabel(Utf8(ui::kBadgeChooserBadges), this);
    badges_ = new QListWidget(this);
    badges_->setObjectName(QStringLiteral("badgeList"));
    badgesLabel->setBuddy(badges_);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("badgePicture"));
    picture_->setFixedSize(kPictureSide, kPictureSide);
    picture_->setAlignment(Qt::AlignCenter);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("badgeStatus"));
    // Lets the user select the status line, for example to copy the badge path.
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the Cancel button gets the program's text; OK keeps Qt's own.
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgBadgeChooser::OnAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(groupsLabel, 0, 0);
    layout->addWidget(badgesLabel, 0, 1);
    layout->addWidget(groups_, 1, 0);
    layout->addWidget(badges_, 1, 1);
    layout->addWidget(picture_, 1, 2);
    layout->addWidget(status_, 2, 0, 1, 3);
    layout->addWidget(buttons, 3, 0, 1, 3);

    // Runs before the row signals are connected. It also fills the badge list and shows the first
    // picture.
    FillGroups();
    connect(groups_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows set programmatically during a refill are ignored here, so they never overwrite the
        // model's selection.
        if (!filling_) {
            model_->SelectGroupLine(row);
            FillBadges();
        }
    });
    connect(badges_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_) {
            model_->SelectBadgeLine(row);
            ShowBadge();
        }
    });
    // Double-clicking goes through OnAccept, so the result is recorded before the dialog closes.
    connect(badges_, &QListWidget::itemDoubleClicked, this, [this] { OnAccept(); });
}

CDlgBadgeChooser::~CDlgBadgeChooser() = default;

void CDlgBadgeChooser::FillGroups() {
    // Both clear() and setCurrentRow() emit currentRowChanged. The flag stops those emissions,
    // such as row -1 on clearing, from reaching the model.
    filling_ = true;
    groups_->clear();
    for (const auto& line : model_->GroupLines()) {
        groups_->addItem(FromRecord(line.text));
    }
    groups_->setCurrentRow(model_->SelectedGroupLine());
    filling_ = false;
    // A rebuilt group list always rebuilds the badge list for the group that is now selected.
    FillBadges();
}

void CDlgBadgeChooser::FillBadges() {
    filling_ = true;
    badges_->clear();
    for (const auto& line : model_->BadgeLines()) {
        badges_->addItem(FromRecord(line.text));
    }
    badges_->setCurrentRow(model_->SelectedBadgeLine());
    filling_ = false;
    ShowBadge();
}

void CDlgBadgeChooser::ShowBadge() {
    const SBadgeEntry* entry = model_->Selected();
    status_->setText(FromRecord(model_->StatusLine()));
    // Cleared first, so a badge whose picture fails to load shows nothing rather than the previous
    // picture.
    picture_->clear();
    if (entry == nullptr) {
        return;
    }
    if (const std::optional<QImage> image = LoadBadgePicture(places_, entry->BadgePath())) {
        QPixmap pixmap = QPixmap::fromImage(*image);
        // Pictures are only ever shrunk, never enlarged, and keep their aspect ratio.
        if (pixmap.width() > kPictureSide || pixmap.height() > kPictureSide) {
            pixmap = pixmap.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation);
        }
        picture_->setPixmap(pixmap);
    }
}

void CDlgBadgeChooser::OnAccept() {
    const SBadgeEntry* entry = model_->Selected();
    // With no badge selected, the dialog is still accepted, but Result() is empty.
    result_ = entry != nullptr ? std::optional<std::string>(entry->BadgePath()) : std::nullopt;
    accept();
}

}  // namespace kadrex
