#pragma once
// The option views of the synchronisation, "Copier données pays" and "Copier propriétés
// club": one check box per option bit, checked when the bit is set; on OK the bits are made
// again from the check boxes.

#include <QDialog>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/synctexts.h"

class QCheckBox;

namespace kadrex {

class DlgCopyOptions : public QDialog {
    Q_OBJECT

public:
    DlgCopyOptions(std::string_view title, std::span<const ui::SSyncOption> options,
                   uint32_t current, QWidget* parent = nullptr);

    // The bits of the boxes checked now.
    uint32_t Options() const;
    // The box of `bit`, or nullptr.
    QCheckBox* Box(uint32_t bit) const;

private:
    std::vector<std::pair<uint32_t, QCheckBox*>> boxes_;
};

}  // namespace kadrex
