/*
 * Builds a dialog with one check box per option bit and turns the checked boxes back into a bit
 * mask. Each box is stored together with its bit in the order given, and both Options and Box
 * search that same list.
 */
#include "shell/views/dlgcopyoptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/uitexts.h"
#include "shell/views/qtext.h"

namespace kadrex {

DlgCopyOptions::DlgCopyOptions(std::string_view title, std::span<const ui::SSyncOption> options,
                               uint32_t current, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DlgCopyOptions"));
    setWindowTitle(Utf8(title));
    auto* layout = new QVBoxLayout(this);
    for (const ui::SSyncOption& option : options) {
        auto* box = new QCheckBox(Utf8(option.caption), this);
        // The object name is the bit as four zero-padded hexadecimal digits, so bit 0x20 gives
        // "option0020" and tests can find a box by name.
        box->setObjectName(QStringLiteral("option%1").arg(option.bit, 4, 16, QLatin1Char('0')));
        // A box starts checked when any bit of its option is set in current.
        box->setChecked((current & option.bit) != 0);
        layout->addWidget(box);
        boxes_.emplace_back(option.bit, box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

uint32_t DlgCopyOptions::Options() const {
    uint32_t bits = 0;
    for (const auto& [bit, box] : boxes_) {
        if (box->isChecked()) {
            // Bits of current that have no box are not carried over, so they come back cleared
            // from Options.
            bits |= bit;
        }
    }
    return bits;
}

QCheckBox* DlgCopyOptions::Box(uint32_t bit) const {
    for (const auto& [own, box] : boxes_) {
        // Returns the first box whose bit is exactly equal. If a bit is listed twice, later boxes
        // for it cannot be reached here.
        if (own == bit) {
            return box;
        }
    }
    return nullptr;
}

}  // namespace kadrex
