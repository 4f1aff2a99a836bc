#pragma once
// The staff page of a club's staff person: experience and qualification, written back only for
// staff persons (a player shown here is left unchanged).

#include "world/views/personpage.h"

class QLabel;

namespace kadrex {

class CLevelBar;

class CStaffPage : public CPersonPage {
    Q_OBJECT

public:
    CStaffPage(CDocument& document, int language, QWidget* parent = nullptr);

protected:
    void Load(const CPlayer& person) override;

private:
    QLabel* name_;
    CLevelBar* experience_;
    QComboBox* qualification_;
};

}  // namespace kadrex
