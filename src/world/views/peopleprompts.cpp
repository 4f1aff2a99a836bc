/*
 * Qt versions of the list views' prompts: a modal club chooser, a save dialog for list exports,
 * and a print dialog. The save dialog works out the export form from the position of the filter
 * the user picked, and adds an extension when the name has none. Printing builds one HTML table
 * from the title, column headers and rows, then prints it through a QTextDocument. Each prompt
 * answers with an empty optional or false when the user cancels.
 */
#include "world/views/peopleprompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>

#include "base/strings.h"
#include "shell/filefilter.h"
#include "shell/views/qtext.h"
#include "world/views/dlgclubchooser.h"

namespace kadrex {

namespace {

// Escaping the converted text makes characters such as "<" or "&" in a name print as text rather
// than being read as markup.
QString HtmlCell(const std::string& record) {
    return FromRecord(record).toHtmlEscaped();
}

}  // namespace

std::optional<ClubRef> CQtPeoplePrompts::ChooseClub(QWidget* parent, const CWorld& world,
                                                    int language, int country) {
    DlgClubChooser chooser(world, language, country, 0, true, parent);
    // An accepted chooser whose choice is 0 also counts as cancelled, so a club reference of 0 is
    // never returned.
    if (chooser.exec() != QDialog::Accepted || chooser.Chosen() == 0) {
        return std::nullopt;
    }
    return chooser.Chosen();
}

std::optional<SListFileChoice> CQtPeoplePrompts::ChooseListFile(QWidget* parent) {
    const QString filter = Utf8(DialogFileFilter(Str(kListExportFilterString)));
    // Qt separates filters with ";;", so splitting them lets the selected filter be found by its
    // position.
    const QStringList filters = filter.split(QStringLiteral(";;"));
    QString selected;
    // Qt's dialog asks before a file is overwritten.
    QString path = QFileDialog::getSaveFileName(parent, QString(), QString(), filter, &selected);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // An unknown selection (indexOf gives -1) is clamped to 0, the first filter.
    const qsizetype index = std::max<qsizetype>(filters.indexOf(selected), 0);
    SListFileChoice choice;
    // The form is the filter position plus one: the first filter gives form value 1, the second
    // gives 2.
    choice.form = static_cast<EListForm>(static_cast<int>(index) + 1);
    // A suffix is added only when the name has none, so "squad" becomes "squad.txt", or
    // "squad.xml" for the XML form, while "squad.csv" stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += choice.form == EListForm::kXml ? QStringLiteral(".xml") : QStringLiteral(".txt");
    }
    choice.path = std::filesystem::path(path.toStdString());
    return choice;
}

bool CQtPeoplePrompts::PrintList(QWidget* parent, const SListTable& table) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The title is a heading above a bordered table whose first row holds the column headers;
    // every text passes through HtmlCell.
    QString html = QStringLiteral(
                       "<h3>%1</h3><table border=\"1\" cellspacing=\"0\" "
                       "cellpadding=\"3\"><tr>")
                       .arg(HtmlCell(table.title));
    for (const std::string& column : table.columns) {
        html += QStringLiteral("<th>%1</th>").arg(HtmlCell(column));
    }
    html += QStringLiteral("</tr>");
    for (const auto& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const std::string& cell : row) {
            html += QStringLiteral("<td>%1</td>").arg(HtmlCell(cell));
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
    return true;
}

}  // namespace kadrex
