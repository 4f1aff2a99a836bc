#pragma once
// The player editor's appearance page: face id, shoes, hair style, hair colour, beard type and
// face type, height and weight (with their imperial figures), the sleeves, and the 3D figure
// of the player in his club's home kit. Every change of a look is one command of the player's
// document and is sent to the preview.

#include <QWidget>

#include "assets/appearance.h"
#include "assets/rendermanager.h"
#include "editing/document.h"
#include "world/ids.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace kadrex {

class CAppContext;
class CRenderPreview;
struct CPlayer;

class CPlayerAppearancePage : public QWidget, private CDocumentListener {
    Q_OBJECT
public:
    // Shows person `person` of `document`; with the 3D display on (the context's renderer host
    // enabled) the page holds the renderer while it exists.
    CPlayerAppearancePage(CAppContext& context, CDocument& document, PersonId person,
                          QWidget* parent = nullptr);
    ~CPlayerAppearancePage() override;

    // Shows another person of the document (the player editor moved to him).
    void ShowPerson(PersonId person);

    CRenderPreview* Preview() const { return preview_; }
    // The looks as the page shows them.
    SLooksView Looks() const;

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    const CPlayer* Player() const;
    void ShowPlayer();
    void ShowImperial();
    // A look changed by the user: into the record, then to the preview.
    void Changed();
    void SendPreview();

    CAppContext& context_;
    CDocument& document_;
    PersonId person_;
    CRenderManagerUse renderer_;
    QComboBox* faceId_;
    QComboBox* shoes_;
    QComboBox* hairStyle_;
    QComboBox* hairColour_;
    QComboBox* beard_;
    QComboBox* faceType_;
    QSpinBox* height_;
    QSpinBox* weight_;
    QLabel* heightImperial_;
    QLabel* weightImperial_;
    QCheckBox* sleeves_;
    CRenderPreview* preview_;
    bool showing_ = false;
};

}  // namespace kadrex
