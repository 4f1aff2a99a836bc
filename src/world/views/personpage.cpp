/*
 * Base behaviour shared by the person-editing pages. It finds the shown record either in the world
 * registry or among one country's additional managers. While Load fills the controls it sets a
 * loading flag, and that flag makes Push and Change refuse, so filling never pushes commands. Its
 * static helpers fill controls with signals blocked and convert between record text and Qt text.
 */
#include "world/views/personpage.h"

#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {

CPersonPage::CPersonPage(CDocument& document, int language, QWidget* parent)
    : QWidget(parent), document_(document), language_(language) {}

// Both ids are stored before Refresh, because Record reads them to pick the registry or the
// country's managers.
void CPersonPage::ShowPerson(PersonId person, int managerCountry) {
    person_ = person;
    managerCountry_ = managerCountry;
    Refresh();
}

void CPersonPage::Refresh() {
    const CPlayer* person = Record();
    // A missing record disables the page but leaves its controls showing the previous values.
    setEnabled(person != nullptr);
    if (person == nullptr) {
        return;
    }
    // The flag stays set for the whole Load, so slots fired by controls being filled cannot push
    // anything.
    loading_ = true;
    Load(*person);
    loading_ = false;
}

const CPlayer* CPersonPage::Record() const {
    // Id 0 means no person, in either source.
    if (person_ == 0) {
        return nullptr;
    }
    if (managerCountry_ == 0) {
        return document_.World().FindPerson(person_);
    }
    // An invalid country index gives no record rather than indexing the country table.
    if (!IsCountryIndex(managerCountry_)) {
        return nullptr;
    }
    const auto& managers = document_.World().Country(managerCountry_).additionalManagers;
    const auto found = managers.find(person_);
    return found != managers.end() ? found->second.get() : nullptr;
}

bool CPersonPage::Push(std::unique_ptr<CCommand> command) {
    // A command refused here is discarded without reaching the document, as is a null command.
    if (loading_ || person_ == 0 || command == nullptr) {
        return false;
    }
    return document_.Push(std::move(command));
}

void CPersonPage::SetLineText(QLineEdit* edit, std::string_view recordText) {
    const QString text = FromRecord(recordText);
    // Setting text only when it differs keeps the cursor, and the blocker keeps the change from
    // looking like user input.
    if (edit->text() != text) {
        const QSignalBlocker block(edit);
        edit->setText(text);
    }
}

void CPersonPage::SetCommentText(QPlainTextEdit* edit, const std::string& comment) {
    QString text = FromRecord(comment);
    // The record keeps CR LF and the edit shows LF: "a\r\nb" is shown as "a\nb", and CommentOf
    // turns it back.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (edit->toPlainText() != text) {
        const QSignalBlocker block(edit);
        edit->setPlainText(text);
    }
}

std::string CPersonPage::CommentOf(const QPlainTextEdit* edit) {
    QString text = edit->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return ToRecord(text);
}

void CPersonPage::FillChoices(QComboBox* combo, const std::vector<SChoice>& choices) {
    // Blocking signals keeps the clear and the additions from firing index-changed slots that
    // would push commands.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const SChoice& choice : choices) {
        combo->addItem(Utf8(choice.label), choice.value);
    }
}

void CPersonPage::SelectValue(QComboBox* combo, int value) {
    const QSignalBlocker block(combo);
    // An unlisted value such as 7 becomes a new last entry shown as "7", so the value stays
    // selected rather than the list showing none.
    int index = combo->findData(value);
    if (index < 0) {
        combo->addItem(QString::number(value), value);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

int CPersonPage::ValueOf(const QComboBox* combo) {
    // -1 stands for no selection, as after clearing the list.
    return combo->currentIndex() >= 0 ? combo->currentData().toInt() : -1;
}

NameLess CPersonPage::Collation() {
    // The collator sits behind a shared_ptr so every copy of the returned function uses the same
    // one. It takes the default locale at the time of the call and ignores case.
    auto collator = std::make_shared<QCollator>(QLocale());
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    return [collator](std::string_view a, std::string_view b) {
        return collator->compare(FromRecord(a), FromRecord(b)) < 0;
    };
}

}  // namespace kadrex
