#pragma once
// The club editor's page "Tenue": for the home and the away kit the three design numbers (a
// slider and a number field each) and the sixteen colour swatches, the club kit
// "Equipement orig.", the four preview choices and the turning 3D figure in the kit. Every
// change is one command of the club's document; the preview is sent only what changed.

#include <QWidget>
#include <array>
#include <memory>

#include "assets/kitpagemodel.h"
#include "assets/rendermanager.h"
#include "editing/document.h"
#include "world/ids.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace kadrex {

class CAppContext;
class CColourSwatch;
class CRenderPreview;
struct CClub;

class CClubKitPage : public QWidget, private CDocumentListener {
    Q_OBJECT
public:
    // Shows club `club` of `document`; with the 3D display on (the context's renderer host
    // enabled) the page holds the renderer while it exists.
    CClubKitPage(CAppContext& context, CDocument& document, ClubId club, QWidget* parent = nullptr);
    ~CClubKitPage() override;

    const CKitPageModel& Model() const { return model_; }
    // The preview area (it exists without the 3D display too, and then stays empty).
    CRenderPreview* Preview() const { return preview_; }
    // Opens the colour picker for swatch 0..15 and takes the colour it returns.
    void PickColour(int swatch);

private:
    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;
    const CClub* Club() const;
    void ShowModel();
    // The model changed by the user: into the record, then to the preview.
    void Changed();
    void UpdatePreview();
    void OnDesignTyped(int which, int design);

    CAppContext& context_;
    CDocument& document_;
    ClubId club_;
    CRenderManagerUse renderer_;
    CKitPageModel model_;
    std::array<std::array<QSlider*, 3>, 2> sliders_{};
    std::array<std::array<QLineEdit*, 3>, 2> fields_{};
    std::array<CColourSwatch*, kKitSwatchCount> swatches_{};
    QComboBox* clubKits_ = nullptr;
    std::array<QRadioButton*, 4> previews_{};
    CRenderPreview* preview_ = nullptr;
    bool showing_ = false;
};

}  // namespace kadrex
