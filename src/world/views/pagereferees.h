#pragma once
// "Arbitre" of the country settings: the country's referees and its stadiums, each list with
// its new, modify and delete buttons and its window for one entry. Deleting several rows is
// one edit; the selection then moves to the nearest remaining row.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "world/referee.h"
#include "world/stadium.h"
#include "world/views/countrypage.h"

class QListWidget;
class QPushButton;

namespace kadrex {

class PageReferees : public CountryPage {
    Q_OBJECT

public:
    PageReferees(const SCountryPageContext& context, QWidget* parent = nullptr);

    void Refresh() override;

    // The windows of one entry: the edited copy, or nothing when cancelled. The referee and
    // stadium windows unless set (tests answer them).
    std::function<std::optional<CReferee>(QWidget* parent, const CReferee&)> editReferee;
    std::function<std::optional<CStadium>(QWidget* parent, const CStadium&)> editStadium;

    QListWidget* Referees() const { return referees_; }
    QListWidget* Stadiums() const { return stadiums_; }

    void NewReferee();
    void ModifyReferee();
    void DeleteReferees();
    void NewStadium();
    void ModifyStadium();
    void DeleteStadiums();

private:
    void FillReferees(int select);
    void FillStadiums(int select);
    void OpenReferee(int number);
    void OpenStadium(uint32_t number);
    // The numbers of the selected rows, and their rows.
    static std::vector<int> SelectedRows(const QListWidget* list);

    QListWidget* referees_ = nullptr;
    QListWidget* stadiums_ = nullptr;
    QPushButton* newReferee_ = nullptr;
    QPushButton* newStadium_ = nullptr;
};

}  // namespace kadrex
