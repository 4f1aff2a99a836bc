#pragma once
// The club editor ("Kadrex 06 - Club"): the pages of one club, each control bound to one field
// of the record. Every change the user makes is an undoable edit of the document, made at
// once (typing into one field merges into one edit); every change of the club, from here or
// elsewhere (undo, another view), shows at once in the controls.
//
// Pages in tab order: "Informations générales", "Logo", "Tenue", "Stade/Terrain", "Données
// historiques". The badge and kit pages are views of their own, inserted with InsertPage.

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "editing/document.h"
#include "world/club.h"
#include "world/ids.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QPushButton;

namespace kadrex {

class DlgClubEditor : public QDialog, private CDocumentListener {
    Q_OBJECT

public:
    // The editor of club `club` of the document's world, showing the names of `language`.
    DlgClubEditor(CDocument& document, ClubRef club, int language, QWidget* parent = nullptr);
    ~DlgClubEditor() override;

    ClubId Club() const { return club_; }
    QTabWidget* Pages() const { return pages_; }
    // Inserts a page at `index` of the tab order (the badge page at 1, the kit page at 2).
    void InsertPage(int index, QWidget* page, const QString& title);
    // Called when the user asks for the squad or the shirt numbers ("Effectif...", "Numéros
    // des maillots..."); the buttons are hidden while unset.
    void SetSquadOpener(std::function<void()> open);
    void SetNumbersOpener(std::function<void()> open);

private:
    const CClub* Record() const;
    // Pushes the edit of field `Field` to `value`, named `text` in the history.
    template <class Field>
    void Change(std::string_view text, typename Field::Value value);
    // Copies the club's fields into the controls.
    void Load();
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

    QWidget* BuildGeneralPage();
    QWidget* BuildStadiumPage();
    QWidget* BuildHistoryPage();
    void FillClubChoices(QComboBox* combo) const;
    void ChangeLanguageText(std::string_view text, QLineEdit* edit, int kind);
    void ChangeMapPosition(bool longitude);

    CDocument& document_;
    ClubId club_;
    int language_;
    QTabWidget* pages_ = nullptr;
    QPushButton* squadButton_ = nullptr;
    QPushButton* numbersButton_ = nullptr;
    std::function<void()> openSquad_;
    std::function<void()> openNumbers_;

    // "Informations générales".
    QLineEdit* name_ = nullptr;
    QLineEdit* shortCode_ = nullptr;
    QLineEdit* abbreviation_ = nullptr;
    QLineEdit* city_ = nullptr;
    QLineEdit* supporters_ = nullptr;
    QLineEdit* nickname_ = nullptr;
    QLineEdit* mascot_ = nullptr;
    QComboBox* partner_ = nullptr;
    std::array<QComboBox*, CClub::kRivalCount> rivals_{};
    QSpinBox* founded_ = nullptr;
    std::array<QScrollBar*, 2> prestige_{};
    std::array<QLabel*, 2> prestigeValues_{};
    QSpinBox* capital_ = nullptr;
    QLabel* capitalMillions_ = nullptr;
    QCheckBox* listed_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* phone_ = nullptr;
    QLineEdit* internet_ = nullptr;
    QLineEdit* fanSites_ = nullptr;
    QLineEdit* newspaper_ = nullptr;
    std::array<QSpinBox*, 3> attendance_{};
    std::array<QLabel*, 2> teamPlayers_{};
    std::array<QLabel*, 2> teamRatings_{};
    QComboBox* penaltyPoints_ = nullptr;
    QCheckBox* noItCup_ = nullptr;

    // "Stade/Terrain".
    QLineEdit* stadiumName_ = nullptr;
    QSpinBox* capacity_ = nullptr;
    QCheckBox* mainStand_ = nullptr;
    QComboBox* stadiumType_ = nullptr;
    QComboBox* stadiumPlace_ = nullptr;
    std::array<QComboBox*, kFacilityCount> facilities_{};
    std::array<QComboBox*, 2> hemispheres_{};
    std::array<QSpinBox*, 2> degrees_{};
    std::array<QSpinBox*, 2> minutes_{};
    std::array<QComboBox*, 2> transferRegions_{};
    QCheckBox* nationalMatches_ = nullptr;
    QLabel* cityPhoto_ = nullptr;

    // "Données historiques".
    std::array<QSpinBox*, 5> statistics_{};
    std::array<QLineEdit*, kTitleCount> titles_{};
    std::array<QLabel*, kTitleCount> titleWarnings_{};
    std::array<std::array<QSpinBox*, 2>, kRecordSlotCount> recordScores_{};
    std::array<QSpinBox*, kRecordSlotCount> recordAttendance_{};
    std::array<QLineEdit*, kRecordSlotCount> recordOpponents_{};
    std::array<QSpinBox*, kRecordSlotCount> recordSeasons_{};
};

}  // namespace kadrex
