// The player's appearance page on the demo world: the lists show the player's looks, each
// change is an edit of the document, height and weight show their imperial figures, and the
// one render surface moves between the pages that show a preview.
#include "world/views/playerappearancepage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "base/uitexts.h"
#include "support/views/demodocument.h"
#include "support/views/recordedcalls.h"
#include "world/player.h"
#include "world/views/clubkitpage.h"
#include "world/views/renderpreview.h"
#include "world/world.h"

namespace kadrex {
namespace {

class AppearancePage : public test::DemoDocument {
protected:
    CPlayer& Player() { return *World().FindPerson(FirstPlayer()); }
    template <class T>
    static T* Find(QWidget& page, const char* name) {
        T* found = page.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(AppearancePage, ListsShowThePlayersLooksAndChangeThem) {
    ASSERT_NE(FirstPlayer(), 0u);
    Player().appearance = {3, 22, 12, 6, 180, 75};
    CPlayerAppearancePage page(context, Document(), FirstPlayer());
    test::ShowAndWait(page);
    auto* hairColour = Find<QComboBox>(page, "hairColourList");
    auto* faceType = Find<QComboBox>(page, "faceTypeList");
    EXPECT_EQ(hairColour->currentText(), QStringLiteral("Châtains clairs"));
    EXPECT_EQ(faceType->currentText(), QStringLiteral("Méridional 3"));
    EXPECT_EQ(Find<QComboBox>(page, "hairStyleList")->currentText(),
              QStringLiteral("Coupe de cheveux 12"));
    EXPECT_EQ(Find<QComboBox>(page, "beardList")->currentText(), QStringLiteral("Fournie"));
    EXPECT_EQ(Find<QLabel>(page, "heightImperial")->text(), QStringLiteral("5' 10''"));
    EXPECT_EQ(Find<QLabel>(page, "weightImperial")->text(), QStringLiteral("11st 11lbs"));
    // The lists show their entries sorted.
    EXPECT_EQ(faceType->itemText(0), QStringLiteral("Africain 1"));

    hairColour->setCurrentIndex(hairColour->findData(4));
    EXPECT_EQ(Player().appearance[0], 4);
    EXPECT_EQ(Document().UndoText(), ui::kEditAppearance);
    Find<QSpinBox>(page, "heightField")->setValue(183);
    EXPECT_EQ(Player().appearance[CPlayer::kHeight], 183);
    EXPECT_EQ(Find<QLabel>(page, "heightImperial")->text(), QStringLiteral("6' 0''"));
    Find<QSpinBox>(page, "weightField")->setValue(70);
    EXPECT_EQ(Find<QLabel>(page, "weightImperial")->text(), QStringLiteral("11st"));
    Find<QCheckBox>(page, "sleevesBox")->setChecked(true);
    EXPECT_EQ(Player().sleeves & 1, 1);

    // One edit of the player's looks after another merge; undo takes them back at once.
    Document().Undo();
    EXPECT_EQ(Player().appearance[0], 3);
    EXPECT_EQ(Player().appearance[CPlayer::kHeight], 180);
    EXPECT_EQ(hairColour->currentData().toInt(), 3);
}

TEST_F(AppearancePage, TheRenderSurfaceMovesToThePageShownLast) {
    const auto plugin = TestPlugin("recording");
    test::RecordedCalls recorded(plugin);
    UseRenderer(plugin);
    CClubKitPage kitPage(context, Document(), FirstClub());
    test::ShowAndWait(kitPage);
    ASSERT_TRUE(kitPage.Preview()->HoldsSurface());

    {
        CPlayerAppearancePage page(context, Document(), FirstPlayer());
        test::ShowAndWait(page);
        EXPECT_TRUE(page.Preview()->HoldsSurface());
        EXPECT_FALSE(kitPage.Preview()->HoldsSurface());
        EXPECT_EQ(context.Renderer().Users(), 2);
        EXPECT_EQ(recorded.Count("SetPlayer"), 1);
        EXPECT_EQ(recorded.Count("SetBackground FF2020C0"), 1);

        // While the appearance page shows the preview, the kit page's ticks leave it alone.
        kitPage.Preview()->Tick();
        EXPECT_TRUE(page.Preview()->HoldsSurface());
    }
    // The appearance page closed: the kit page's next tick takes the surface back and sends
    // its kit again.
    const int kits = recorded.Count("SetKit");
    EXPECT_FALSE(kitPage.Preview()->HoldsSurface());
    kitPage.Preview()->Tick();
    EXPECT_TRUE(kitPage.Preview()->HoldsSurface());
    EXPECT_EQ(recorded.Count("SetKit"), kits + 1);
    EXPECT_EQ(recorded.Count("SetBackground 00C0C0C0"), 2);
    EXPECT_EQ(context.Renderer().Users(), 1);
}

TEST_F(AppearancePage, ThePreviewShowsThePlayerInHisClubsKit) {
    UseRenderer(BuiltRenderer());
    CPlayerAppearancePage page(context, Document(), FirstPlayer());
    test::ShowAndWait(page);
    page.Preview()->Tick();
    const CFramebuffer& frame = page.Preview()->Frame();
    // The corner is the page's background, the middle is the figure.
    EXPECT_EQ(frame.At(0, 0), 0xFF2020C0u);
    EXPECT_NE(frame.At(frame.Width() / 2, frame.Height() / 2), 0xFF2020C0u);
}

}  // namespace
}  // namespace kadrex
