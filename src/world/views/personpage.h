#pragma once
// The base of the pages that edit one person (player pages, manager, favourites and staff
// pages). A page shows the person whose id it is given and writes each change of a control at
// once as a field command pushed on the document, so every change is an undoable edit. Its
// editor calls Refresh when the document says the person changed (an undo, another view), and
// Load fills the controls again without pushing anything.

#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editing/document.h"
#include "editing/fieldchange.h"
#include "shell/mainmenumodel.h"
#include "world/ids.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace kadrex {

class CWorld;
struct CPlayer;
struct SChoice;

class CPersonPage : public QWidget {
    Q_OBJECT

public:
    CPersonPage(CDocument& document, int language, QWidget* parent = nullptr);

    // Shows the person of the registry (a player or a club's staff member), or with
    // `managerCountry` the additional manager of that country, whose id counts only among the
    // country's managers. A page with no person (0, or an id that names none) is disabled.
    void ShowPerson(PersonId person, int managerCountry = 0);
    PersonId Person() const { return person_; }
    int ManagerCountry() const { return managerCountry_; }
    // Fills the controls again from the record.
    void Refresh();

protected:
    // Fills the controls from `person`; nothing pushed meanwhile.
    virtual void Load(const CPlayer& person) = 0;

    CDocument& Document() const { return document_; }
    const CWorld& World() const { return document_.World(); }
    int Language() const { return language_; }
    const CPlayer* Record() const;
    bool Loading() const { return loading_; }

    // Pushes the change of `Field` to `value` (merged with the last change of the field); false
    // when nothing was pushed (loading, no person, or the command refused).
    template <class Field>
    bool Change(std::string_view text, const typename Field::Value& value) {
        if (loading_ || person_ == 0) {
            return false;
        }
        if (managerCountry_ != 0) {
            return document_.Push(ChangeField<Field, SAdditionalManagerAccess>(
                text, SAdditionalManagerKey{managerCountry_, person_}, value));
        }
        return document_.Push(ChangeField<Field>(text, person_, value));
    }
    bool Push(std::unique_ptr<CCommand> command);

    // Control helpers that leave a control alone when it already shows the value, so that
    // reloading while the user types keeps the cursor where it is.
    static void SetLineText(QLineEdit* edit, std::string_view recordText);
    static void SetCommentText(QPlainTextEdit* edit, const std::string& comment);
    // The comment of the edit as the record keeps it: line breaks as CR LF.
    static std::string CommentOf(const QPlainTextEdit* edit);
    // Fills a choice list, and selects the entry of `value` (an entry for an unlisted value
    // is added at the end, shown as its number).
    static void FillChoices(QComboBox* combo, const std::vector<SChoice>& choices);
    static void SelectValue(QComboBox* combo, int value);
    static int ValueOf(const QComboBox* combo);
    // Names ordered as the user's language orders them.
    static NameLess Collation();

private:
    CDocument& document_;
    int language_;
    PersonId person_ = 0;
    int managerCountry_ = 0;
    bool loading_ = false;
};

}  // namespace kadrex
