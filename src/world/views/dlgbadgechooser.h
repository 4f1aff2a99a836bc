#pragma once
// The badge chooser "Choisir logo club": the groups of badges ("Pays") on the left, the badges
// of the chosen group beside them, the chosen badge's picture and its path in the status line.
// Double-clicking a badge confirms.

#include <QDialog>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/badgecatalogue.h"

class QLabel;
class QListWidget;

namespace kadrex {

class CDlgBadgeChooser : public QDialog {
    Q_OBJECT
public:
    // The catalogue is built from `places`; `matchNames` and `displayNames` are the countries'
    // names (index 1..206) in language slot 1 and in the current language, Windows-1252.
    CDlgBadgeChooser(const SBadgePlaces& places, std::span<const std::string> matchNames,
                     std::span<const std::string> displayNames, std::string_view currentPath,
                     QWidget* parent = nullptr);
    ~CDlgBadgeChooser() override;

    // After confirming: the chosen badge's path, or nothing when no badge was selected.
    std::optional<std::string> Result() const { return result_; }
    const CBadgeChooserModel& Model() const { return *model_; }

private:
    void FillGroups();
    void FillBadges();
    void ShowBadge();
    void OnAccept();

    SBadgePlaces places_;
    std::unique_ptr<CBadgeChooserModel> model_;
    QListWidget* groups_;
    QListWidget* badges_;
    QLabel* picture_;
    QLabel* status_;
    std::optional<std::string> result_;
    bool filling_ = false;
};

}  // namespace kadrex
