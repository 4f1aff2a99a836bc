// The club's "Logo" page on the demo world: the badge and its path, the chooser opened by
// "Parcourir...", and the two colour choices, each change one edit of the document.
#include "world/views/clubbadgepage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "base/strings.h"
#include "base/uitexts.h"
#include "shell/views/qtext.h"
#include "support/views/demodocument.h"
#include "world/club.h"
#include "world/country.h"
#include "world/views/dlgbadgechooser.h"
#include "world/world.h"

namespace kadrex {
namespace {

class BadgePage : public test::DemoDocument {
protected:
    // Looks the club up afresh on each call, so checks see what the page wrote; the found pointer
    // is dereferenced, so the first club must be in country 14's list.
    CClub& Club() { return *World().Country(14).FindClub(FirstClub()); }
    template <class T>
    static T* Find(QWidget& page, const char* name) {
        // A missing child is reported with its name, but the test goes on with a null pointer.
        T* found = page.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks "Parcourir..." and lets `choose` work the chooser.
    static void Browse(CClubBadgePage& page, const std::function<void(CDlgBadgeChooser&)>& choose) {
        // The click opens the chooser modally and returns only once `choose` has closed it by
        // accepting, rejecting or double-clicking.
        test::WithModal<CDlgBadgeChooser>(choose, [&] {
            QTest::mouseClick(Find<QPushButton>(page, "browseButton"), Qt::LeftButton);
        });
    }
};

TEST_F(BadgePage, ShowsTheBadgeAndTakesAnotherFromTheChooser) {
    // The starting path is kept so the two undos at the end can be checked to restore it.
    const std::string before = Club().badgePath.str();
    ASSERT_FALSE(before.empty());
    CClubBadgePage page(context, Document(), FirstClub());
    test::ShowAndWait(page);
    EXPECT_FALSE(Find<QLabel>(page, "badgePicture")->pixmap().isNull());
    EXPECT_EQ(Find<QLabel>(page, "badgeFileName")->text(), FromRecord(before));

    // The chooser opens on the club's badge; another badge of its group is confirmed.
    std::string chosen;
    Browse(page, [&](CDlgBadgeChooser& chooser) {
        auto* groups = Find<QListWidget>(chooser, "badgeGroups");
        auto* badges = Find<QListWidget>(chooser, "badgeList");
        EXPECT_EQ(groups->item(0)->text(), Utf8(Str(887)));
        // Row 0 lists no badges, so a current row of 1 or more shows the chooser opened on the
        // group of the club's badge.
        EXPECT_GE(groups->currentRow(), 1);
        ASSERT_GE(badges->currentRow(), 0);
        EXPECT_EQ(Find<QLabel>(chooser, "badgeStatus")->text(), FromRecord(before));
        EXPECT_FALSE(Find<QLabel>(chooser, "badgePicture")->pixmap().isNull());
        // Takes row 1 when row 0 is current and row 0 otherwise, e.g. current 3 gives 0, so a
        // different badge is picked; the group needs two badges.
        const int other = badges->currentRow() == 0 ? 1 : 0;
        badges->setCurrentRow(other);
        // The status label shows the selected badge's path, turned back into record form to
        // compare with badgePath.
        chosen = ToRecord(Find<QLabel>(chooser, "badgeStatus")->text());
        // A double-click confirms.
        const QPoint at = badges->visualItemRect(badges->item(other)).center();
        // A click selects the item at its centre before the double-click that confirms.
        QTest::mouseClick(badges->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(badges->viewport(), Qt::LeftButton, {}, at);
    });
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(Club().badgePath.str(), chosen);
    EXPECT_EQ(Find<QLabel>(page, "badgeFileName")->text(), FromRecord(chosen));
    EXPECT_EQ(Document().UndoText(), ui::kEditBadge);

    // " Aucun logo": the club has no badge, and the page says so.
    Browse(page, [&](CDlgBadgeChooser& chooser) {
        // Accepting with the first group, which holds no badges, clears the path.
        Find<QListWidget>(chooser, "badgeGroups")->setCurrentRow(0);
        EXPECT_EQ(Find<QListWidget>(chooser, "badgeList")->count(), 0);
        chooser.accept();
    });
    EXPECT_EQ(Club().badgePath.str(), "");
    EXPECT_EQ(Find<QLabel>(page, "badgeFileName")->text(), Utf8(Str(575)));
    EXPECT_TRUE(Find<QLabel>(page, "badgePicture")->pixmap().isNull());

    // Cancelling changes nothing; undo brings the badge back.
    Browse(page, [](CDlgBadgeChooser& chooser) { chooser.reject(); });
    EXPECT_EQ(Club().badgePath.str(), "");
    Document().Undo();
    Document().Undo();
    EXPECT_EQ(Club().badgePath.str(), before);
}

TEST_F(BadgePage, AMissingPictureShowsWhatTheArchiveSaid) {
    // Set straight on the club, outside the document, before the page is built.
    Club().badgePath = "Nowhere\\Badge256\\none.tga";
    CClubBadgePage page(context, Document(), FirstClub());
    test::ShowAndWait(page);
    EXPECT_TRUE(Find<QLabel>(page, "badgePicture")->pixmap().isNull());
    // The label shows the archive's message in place of the path, checked only for the substring
    // BIG.
    EXPECT_TRUE(Find<QLabel>(page, "badgeFileName")->text().contains(QStringLiteral("BIG")))
        << Find<QLabel>(page, "badgeFileName")->text().toStdString();
    EXPECT_TRUE(ui.messages.empty()) << "the archive stays silent";
}

TEST_F(BadgePage, ColourChoicesTakeTheIdOfTheirColour) {
    CClubBadgePage page(context, Document(), FirstClub());
    test::ShowAndWait(page);
    auto* team = Find<QListWidget>(page, "teamColourList");
    auto* merchandise = Find<QListWidget>(page, "merchandiseColourList");
    EXPECT_EQ(team->count(), static_cast<int>(context.supportTables.TeamColours().Count()));
    // The current row is the table index of the club's colour number; that index is dereferenced,
    // so the colour must be in the table.
    EXPECT_EQ(team->currentRow(),
              static_cast<int>(*context.supportTables.TeamColours().IndexOfNumber(
                  Club().colourBytes[CClub::kTeamColour])));

    // Picks row 2, or row 1 when 2 is already current, so the selection really changes.
    const int line = team->currentRow() == 2 ? 1 : 2;
    team->setCurrentRow(line);
    // The club receives the table's number at that row, not the row index.
    EXPECT_EQ(Club().colourBytes[CClub::kTeamColour],
              context.supportTables.TeamColours().Number(static_cast<uint32_t>(line)));
    EXPECT_EQ(Document().UndoText(), ui::kEditClubColours);

    merchandise->setCurrentRow(merchandise->count() - 1);
    EXPECT_EQ(Club().colourBytes[CClub::kMerchandiseColour],
              context.supportTables.MerchandiseColours().Number(
                  static_cast<uint32_t>(merchandise->count() - 1)));
}

}  // namespace
}  // namespace kadrex
