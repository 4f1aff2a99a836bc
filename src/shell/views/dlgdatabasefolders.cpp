/*
 * Lets the user pick a database folder under the documents folder, either to open it or as the
 * name to save the current database under; the mode fixed at construction decides which. The
 * constructor builds the widgets and wires their signals, then Fill lists the folders with no row
 * chosen. OnSelection reads the chosen folder's remark into the text field, OnDelete removes a
 * folder and its row, and OnConfirm ends the dialog. UpdateButtons runs after each of these and
 * after every edit of the name, so the buttons always match the current choice. In save-as mode
 * shownRemark_ tells a remark this view put in from one the user typed.
 */
#include "shell/views/dlgdatabasefolders.h"

#include <QApplication>
#include <QCollator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "base/uitexts.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "shell/databaseselection.h"
#include "shell/views/qtext.h"

namespace kadrex {

namespace {

// Copies the UTF-8 bytes with their explicit length, so the string holds every byte, including any
// zero byte, not just those before the first one.
std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The remark file keeps CR LF line ends; the text field works with LF.
QString RemarkForDisplay(const std::string& record) {
    QString text = FromRecord(record);
    // Only CR LF pairs are changed; a lone CR stays in the text as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// First collapses CR LF to LF so that the second step cannot turn an existing pair into CR CR LF.
// For example, "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
std::string RemarkForFile(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToRecord(text);
}

}  // namespace

// The mode decides the window title, the confirm button's text, whether the remark can be edited
// and whether a name field exists at all.
CDlgDatabaseFolders::CDlgDatabaseFolders(EMode mode, CAppContext& context, QWidget* parent)
    : QDialog(parent), mode_(mode), context_(context) {
    const bool open = mode_ == EMode::kOpen;
    setWindowTitle(Utf8(open ? ui::kOpenViewTitle : ui::kSaveAsViewTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(560, 400);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("databaseList"));
    list_->setIconSize(QSize(20, 20));
    list_->setMinimumWidth(220);
    remark_ = new QPlainTextEdit(this);
    remark_->setObjectName(QStringLiteral("remark"));
    // In the open view the remark is only shown; in save-as it is the text that OnConfirm writes
    // with the new folder.
    remark_->setReadOnly(open);
    remark_->setTabChangesFocus(true);

    delete_ = new QPushButton(Utf8(ui::kBtnDeleteDatabase), this);
    delete_->setObjectName(QStringLiteral("deleteDatabase"));
    confirm_ = new QPushButton(Utf8(open ? ui::kBtnOpen : ui::kBtnSave), this);
    confirm_->setObjectName(QStringLiteral("confirm"));
    confirm_->setDefault(true);
    cancel_ = new QPushButton(Utf8(ui::kBtnCancel), this);

    auto* right = new QVBoxLayout;
    // name_ exists only in save-as and stays nullptr when opening, so every use of it below sits
    // behind a mode check.
    if (!open) {
        name_ = new QLineEdit(this);
        name_->setObjectName(QStringLiteral("databaseName"));
        auto* nameLabel = new QLabel(Utf8(ui::kNameLabel), this);
        nameLabel->setBuddy(name_);
        right->addWidget(nameLabel);
        right->addWidget(name_);
        // Each keystroke re-checks the name, so confirm is enabled exactly while the field holds a
        // valid database name.
        connect(name_, &QLineEdit::textChanged, this, &CDlgDatabaseFolders::UpdateButtons);
    }
    auto* remarkLabel = new QLabel(Utf8(ui::kRemarkLabel), this);
    remarkLabel->setBuddy(remark_);
    right->addWidget(remarkLabel);
    right->addWidget(remark_, 1);

    auto* left = new QVBoxLayout;
    auto* listLabel = new QLabel(Utf8(ui::kMenuDatabases), this);
    listLabel->setBuddy(list_);
    left->addWidget(listLabel);
    left->addWidget(list_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delete_);
    buttons->addStretch();
    buttons->addWidget(confirm_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, &CDlgDatabaseFolders::OnSelection);
    // A double-click confirms only when the confirm button itself could be pressed, so it follows
    // the same rules.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (confirm_->isEnabled()) {
            OnConfirm();
        }
    });
    connect(delete_, &QPushButton::clicked, this, &CDlgDatabaseFolders::OnDelete);
    connect(confirm_, &QPushButton::clicked, this, &CDlgDatabaseFolders::OnConfirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    if (open) {
        DeleteExportScratch(context_.documentsFolder);
    }
    // Fill leaves no row chosen, so UpdateButtons then disables delete and, in the open view,
    // confirm.
    Fill();
    UpdateButtons();
}

void CDlgDatabaseFolders::Fill() {
    list_->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    QStringList names;
    for (const std::string& name : ListDatabases(context_.documentsFolder)) {
        names << Utf8(name);
    }
    // Alphabetical as the user reads it, whatever order the file system keeps.
    QCollator collator{QLocale()};
    // Case is ignored, so "alpha" sorts before "Beta" even though 'B' comes before 'a' by code
    // point.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    for (const QString& name : names) {
        list_->addItem(new QListWidgetItem(icon, name));
    }
    // No row is chosen at the start; the user must pick one.
    list_->setCurrentRow(-1);
}

// Empty when no row is current, and callers treat the empty name as "nothing chosen".
std::string CDlgDatabaseFolders::SelectedName() const {
    const QListWidgetItem* item = list_->currentItem();
    return item != nullptr ? ToUtf8(item->text()) : std::string();
}

// The remark is read from the chosen folder inside the databases folder. In save-as the chosen
// name is copied into the name field. The remark is replaced only when the field is empty or still
// shows what the view last put there. For example, choosing A shows "x" and sets shownRemark_ to
// "x"; choosing B then replaces it. If the user had changed the text to "y" first, "y" stays.
void CDlgDatabaseFolders::OnSelection() {
    const std::string name = SelectedName();
    if (!name.empty()) {
        const QString remark =
            RemarkForDisplay(ReadDatabaseRemark(DatabasesFolder(context_.documentsFolder) / name));
        if (mode_ == EMode::kOpen) {
            remark_->setPlainText(remark);
        } else {
            name_->setText(Utf8(name));
            // A remark the user wrote stays; one the view showed gives way to the next.
            if (remark_->toPlainText().isEmpty() || remark_->toPlainText() == shownRemark_) {
                // Recording what was shown lets the next choice, or a delete, tell this remark
                // from one the user typed.
                remark_->setPlainText(remark);
                shownRemark_ = remark;
            }
        }
    } else if (mode_ == EMode::kOpen) {
        // With no row chosen, the open view empties the remark; save-as keeps both the name and
        // the remark.
        remark_->clear();
    }
    UpdateButtons();
}

// The row is removed only when DeleteDatabase reports success; if it fails or is declined, the
// list and the fields stay as they were.
void CDlgDatabaseFolders::OnDelete() {
    const std::string name = SelectedName();
    if (name.empty() || !DeleteDatabase(context_.Ui(), context_.documentsFolder, name)) {
        return;
    }
    // takeItem hands the row back to the caller without destroying it, so it is deleted here.
    delete list_->takeItem(list_->currentRow());
    // Leaves no row chosen, so delete and, in the open view, confirm become disabled again.
    list_->setCurrentRow(-1);
    if (mode_ == EMode::kOpen) {
        remark_->clear();
    } else if (remark_->toPlainText() == shownRemark_) {
        remark_->clear();
        shownRemark_.clear();
    }
    UpdateButtons();
}

// Open: accepts with the chosen name, and does nothing while no row is chosen. Save-as: needs a
// current world, a valid name and a successful CreateFolder. The remark is passed with CR LF line
// ends. Any failure rejects the dialog, so it closes with chosen_ left empty instead of staying
// open.
void CDlgDatabaseFolders::OnConfirm() {
    if (mode_ == EMode::kOpen) {
        chosen_ = SelectedName();
        if (!chosen_.empty()) {
            accept();
        }
        return;
    }
    const std::string name = ToUtf8(name_->text());
    CWorld* world = context_.World();
    if (world != nullptr && IsValidDatabaseName(name) &&
        CreateFolder(context_.Ui(), context_.documentsFolder, *world, name,
                     RemarkForFile(remark_->toPlainText()))) {
        chosen_ = name;
        accept();
    } else {
        reject();
    }
}

// Delete needs a chosen row in both modes. Confirm needs a chosen row when opening. In save-as it
// needs only a valid name in the field, whatever the list shows.
void CDlgDatabaseFolders::UpdateButtons() {
    const bool selected = list_->currentRow() >= 0;
    delete_->setEnabled(selected);
    if (mode_ == EMode::kOpen) {
        confirm_->setEnabled(selected);
    } else {
        confirm_->setEnabled(IsValidDatabaseName(ToUtf8(name_->text())));
    }
}

}  // namespace kadrex
