// The club's "Tenue" page on the demo world: its controls change the club's kit through the
// document, the figure in the preview wears the kit, and the preview is sent only what
// changed.
#include "world/views/clubkitpage.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "assets/kit.h"
#include "base/uitexts.h"
#include "support/views/demodocument.h"
#include "support/views/recordedcalls.h"
#include "world/club.h"
#include "world/country.h"
#include "world/views/colourswatch.h"
#include "world/views/dlgkitcolourpicker.h"
#include "world/views/renderpreview.h"
#include "world/world.h"

namespace kadrex {
namespace {

class KitPage : public test::DemoDocument {
protected:
    const CClub& Club() { return *World().Country(14).FindClub(FirstClub()); }

    template <class T>
    static T* Find(QWidget& page, const QString& name) {
        T* found = page.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Clicks swatch `swatch` and, in the picker, the point (x, y) of its grid, which must close
    // it; without a point "Annuler".
    static void PickColour(CClubKitPage& page, int swatch, std::optional<QPoint> at) {
        test::WithModal<CDlgKitColourPicker>(
            [&](CDlgKitColourPicker& picker) {
                if (at) {
                    QTest::mouseClick(picker.Grid(), Qt::LeftButton, {}, *at);
                } else {
                    QTest::mouseClick(picker.findChild<QWidget*>(QStringLiteral("cancelButton")),
                                      Qt::LeftButton);
                }
            },
            [&] { page.PickColour(swatch); });
    }

    // The colour of the figure's torso in the preview's last frame.
    static uint32_t Torso(const CRenderPreview& preview) {
        const CFramebuffer& frame = preview.Frame();
        const double scale = std::min(frame.Height() / 240.0, frame.Width() / 110.0);
        const int y = static_cast<int>(frame.Height() - 8 * scale - 120 * scale);
        return frame.At(frame.Width() / 2, y) & 0xFFFFFF;
    }
};

TEST_F(KitPage, ControlsChangeTheClubsKitThroughTheDocument) {
    const ClubId id = FirstClub();
    CClubKitPage page(context, Document(), id);
    test::ShowAndWait(page);
    auto* shirt = Find<QSlider>(page, QStringLiteral("design0_0"));
    EXPECT_EQ(shirt->value(), std::clamp<int>(Club().kit.designs[0][0], 1, kShirtDesignMax));

    // A slider: the record, the number field and the history follow.
    const int before = Club().kit.designs[0][0];
    const int other = before == 7 ? 8 : 7;
    shirt->setValue(other);
    EXPECT_EQ(Club().kit.designs[0][0], other);
    EXPECT_EQ(Find<QLineEdit>(page, QStringLiteral("designField0_0"))->text(),
              QString::number(other));
    EXPECT_EQ(Document().UndoText(), ui::kEditKit);

    // A number above the range is the maximum, and the field says so.
    auto* socks = Find<QLineEdit>(page, QStringLiteral("designField1_2"));
    socks->setText(QStringLiteral("9"));
    QTest::keyClick(socks, Qt::Key_Return);
    EXPECT_EQ(socks->text(), QStringLiteral("4"));
    EXPECT_EQ(Club().kit.designs[1][2], 4);

    // A swatch: the picker's cell under the click (index 9 at column 1, row 1).
    PickColour(page, 3, QPoint(31, 27));
    EXPECT_EQ(Club().kit.colours[1][CKit::kShirtColours][0], 9);
    EXPECT_EQ(Find<CColourSwatch>(page, QStringLiteral("swatch3"))->Index(), 9);
    // "Annuler" leaves it, and so does a click in a gap, which keeps the picker open.
    PickColour(page, 3, std::nullopt);
    test::WithModal<CDlgKitColourPicker>(
        [](CDlgKitColourPicker& picker) {
            QTest::mouseClick(picker.Grid(), Qt::LeftButton, {}, QPoint(29, 10));
            EXPECT_TRUE(picker.isVisible());
            picker.reject();
        },
        [&] { page.PickColour(3); });
    EXPECT_EQ(Club().kit.colours[1][CKit::kShirtColours][0], 9);

    // Undo puts the record and the page back.
    while (Document().CanUndo()) {
        Document().Undo();
    }
    EXPECT_EQ(Club().kit.designs[0][0], before);
    EXPECT_EQ(shirt->value(), std::clamp(before, 1, kShirtDesignMax));
}

TEST_F(KitPage, TheClubKitListOffersTheClubKitPreviews) {
    CClubKitPage page(context, Document(), FirstClub());
    test::ShowAndWait(page);
    auto* list = Find<QComboBox>(page, QStringLiteral("clubKitList"));
    auto* clubHome = Find<QRadioButton>(page, QStringLiteral("preview2"));
    list->setCurrentIndex(list->findData(0));
    EXPECT_FALSE(clubHome->isVisible());
    EXPECT_TRUE(Find<QRadioButton>(page, QStringLiteral("preview0"))->isChecked());

    const int kit = list->findData(3);
    ASSERT_GE(kit, 0);
    list->setCurrentIndex(kit);
    EXPECT_EQ(Club().kit.clubKitId, 3u);
    EXPECT_TRUE(clubHome->isVisible());
    EXPECT_TRUE(clubHome->isChecked());
}

TEST_F(KitPage, TheFigureWearsTheKitAndASwatchRecoloursItWithinATick) {
    UseRenderer(BuiltRenderer());
    CClubKitPage page(context, Document(), FirstClub());
    test::ShowAndWait(page);
    ASSERT_TRUE(page.Preview()->HoldsSurface());
    Find<QSlider>(page, QStringLiteral("design0_0"))->setValue(1);  // a plain shirt

    PickColour(page, 0, QPoint(10, 30));  // palette 8, red
    page.Preview()->Tick();
    uint32_t torso = Torso(*page.Preview());
    EXPECT_GT(torso >> 16, 3 * ((torso >> 8) & 0xFF)) << std::hex << torso;

    PickColour(page, 0, QPoint(35, 10));  // palette 1, green
    page.Preview()->Tick();
    torso = Torso(*page.Preview());
    EXPECT_GT((torso >> 8) & 0xFF, 3 * (torso >> 16)) << std::hex << torso;
}

TEST_F(KitPage, NoChangeSendsNothingToThePreview) {
    const auto plugin = TestPlugin("recording");
    test::RecordedCalls recorded(plugin);
    UseRenderer(plugin);
    CClubKitPage page(context, Document(), FirstClub());
    test::ShowAndWait(page);
    EXPECT_EQ(recorded.Count("BeginKit"), 1);
    EXPECT_EQ(recorded.Count("SetBackground 00C0C0C0"), 1);
    const int sent = recorded.Count("SetKit");

    const int colour = Club().kit.colours[0][CKit::kShirtColours][0];
    const QPoint same(4 + (colour % 8) * 26 + 5, 4 + (colour / 8) * 22 + 5);
    PickColour(page, 0, same);
    EXPECT_EQ(recorded.Count("SetKit"), sent);

    // The away kit is not shown: changing it sends nothing either.
    PickColour(page, 4, QPoint(10 + 26 * ((Club().kit.colours[1][0][1] + 1) % 8), 10));
    EXPECT_EQ(recorded.Count("SetKit"), sent);

    Find<QRadioButton>(page, QStringLiteral("preview1"))->setChecked(true);
    EXPECT_EQ(recorded.Count("SetKit"), sent + 1);
    const int ticks = recorded.Count("Tick");
    page.Preview()->Tick();
    EXPECT_EQ(recorded.Count("Tick"), ticks + 1);
}

}  // namespace
}  // namespace kadrex
