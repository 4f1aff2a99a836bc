#pragma once
// The player editor's character page: playing style, the 23 traits and the note.

#include <array>

#include "base/personuitexts.h"
#include "world/views/personpage.h"

class QCheckBox;

namespace kadrex {

class CPlayerCharacterPage : public CPersonPage {
    Q_OBJECT

public:
    CPlayerCharacterPage(CDocument& document, int language, QWidget* parent = nullptr);

protected:
    void Load(const CPlayer& person) override;

private:
    QComboBox* style_;
    std::array<QCheckBox*, ui::kTraitNames.size()> traits_{};
    QPlainTextEdit* note_;
};

}  // namespace kadrex
