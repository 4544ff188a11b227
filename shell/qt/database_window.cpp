#include "shell/qt/database_window.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/file_commands.h"
#include "shell/qt/unattended_batch.h"
#include "shell/qt/window_place.h"
#include "platform/qt/codepage.h"
#include "platform/qt/held_messages.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "shell/batch_database.h"
#include "shell/batch_run.h"

namespace shell {
namespace {

// Places are given in twips.
QRect Twips(int left, int top, int width, int height) {
  return QRect(platform::TwipsToPixels(left), platform::TwipsToPixels(top), platform::TwipsToPixels(width),
               platform::TwipsToPixels(height));
}

QLabel* PathLabel(QWidget* parent, const QRect& place, const QColor& background) {
  auto* label = new QLabel(" ", parent);
  label->setGeometry(place);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if (background.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
  } else {
    label->setAutoFillBackground(false);  // the window's background colour
  }
  return label;
}

QLabel* Caption(QWidget* parent, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  return label;
}

// What "Save Result to File" says before a batch file was opened in the window.
const char* const kNoDatabaseFile = "No database file is open. Open one with Open Database File first.";

// A caption before a path box takes the width of its text, so that its colon
// shows; where the text is wider than its place, it reaches further left.
void FitBefore(QLabel* caption, const QWidget* box) {
  const int needed = caption->sizeHint().width();
  if (needed <= caption->width()) return;
  const int right = std::min(caption->x() + needed, box->x() - 2);
  caption->setGeometry(std::max(0, right - needed), caption->y(), needed, caption->height());
}

void ReportBatchFailure(QWidget* owner, const QString& text) {
  platform::ShowMessage(owner, text, platform::MessageStyle::Plain);
}

// A read that failed other than for a missing file: the program's message, if
// any, and on its own line where and why.
void ReportReadFailure(QWidget* owner, const QString& message, const std::exception& failure) {
  if (message.isEmpty()) return;
  platform::ShowMessage(owner, message + "\n" + platform::FromMessageBytes(failure.what()), platform::MessageStyle::Plain);
}

}  // namespace

DatabaseWindow::DatabaseWindow(std::unique_ptr<BatchDatabaseAccess> database, const DatabaseWindowTexts& texts,
                               QWidget* owner)
    : QDialog(owner, platform::FixedBorderFlags(Qt::Dialog, platform::MinimiseBox::None)),
      db_(std::move(database)),
      texts_(texts) {
  setObjectName("database");
  setWindowTitle("Database ");
  setFont(QFont("Arial", 9));
  setModal(false);

  menuBar = new QMenuBar(this);
  mnfileopen = menuBar->addAction("&Open Database File");
  mnfileopen->setObjectName("mnfileopen");
  mnufilesave = menuBar->addAction("&Save Result to File");
  mnufilesave->setObjectName("mnufilesave");

  auto* client = new QWidget(this);
  client->setFixedSize(platform::TwipsToPixels(7725), platform::TwipsToPixels(2370));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar);
  layout->addWidget(client);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Label2 = Caption(client, "Input file:", Twips(180, 225, 690, 240));
  databasefile = PathLabel(client, Twips(1080, 225, 6450, 285), texts_.pathBackground);
  Label4 = Caption(client, "Output file:", Twips(225, 630, 825, 240));
  outputfile = PathLabel(client, Twips(1080, 630, 6450, 285), texts_.pathBackground);
  FitBefore(Label2, databasefile);
  FitBefore(Label4, outputfile);
  Label1 = Caption(client, texts_.rowLabel, Twips(180, 1215, 2040, 285));
  cbodatabase = new QComboBox(client);
  cbodatabase->setGeometry(Twips(2250, 1170, 3615, 345));
  cbodatabase->addItem(" ");
  cbodatabase->setEnabled(false);
  Command1 = new QPushButton("Back to Program", client);
  Command1->setGeometry(Twips(5715, 1755, 1755, 375));
  Command1->setAutoDefault(false);

  databasefile->setObjectName("databasefile");
  outputfile->setObjectName("outputfile");
  cbodatabase->setObjectName("cbodatabase");
  Command1->setObjectName("Command1");

  connect(mnfileopen, &QAction::triggered, this, [this] { OpenDatabaseFile(); });
  connect(mnufilesave, &QAction::triggered, this, [this] { SaveResultToFile(); });
  // Only a choice of the user loads a row; setting the list's text does not.
  connect(cbodatabase, &QComboBox::activated, this, [this](int index) { ChooseRow(index); });
  connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}

DatabaseWindow::~DatabaseWindow() = default;

void DatabaseWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placed_ || parentWidget() == nullptr) return;
  placed_ = true;
  move(CentredOnOwner(this, parentWidget()));
}

void DatabaseWindow::OpenDatabaseFile() {
  const BatchOpenDialogRequest request{platform::FromFileSystemPath(db_->LastDir()), texts_.fileName, texts_.defaultSuffix,
                                       texts_.filter};
  QString chosen;
  try {
    chosen = ShowBatchOpenDialog(this, request);
    db_->Read(platform::ToFileSystemPath(chosen));
    db_->SetLastDir(platform::ToFileSystemPath(QFileInfo(chosen).absolutePath()));
    fileOpened_ = true;
    fileRead_ = chosen;
  } catch (const platform::RunError& error) {
    if (error.code() == platform::ErrorCode::DialogCancelled) return;
    // Only a name under which nothing exists is a file not found: a pipe, a
    // device or a file the user may not read is told by its cause, as the
    // start-up batch tells it ("Is a pipe: ...").
    if (error.code() == platform::ErrorCode::FileNotFound && IsNotFound(platform::ToFileSystemPath(chosen))) {
      platform::ShowMessage(this, "can't find file - " + chosen, platform::MessageStyle::Exclamation);
    } else {
      ReportReadFailure(this, texts_.readFailure, error);
    }
    return;
  } catch (const std::exception& error) {
    ReportReadFailure(this, texts_.readFailure, error);
    return;
  }

  cbodatabase->clear();
  const int rows = db_->RowCount();
  for (int i = 0; i < rows; ++i) cbodatabase->addItem(platform::FromCp1252(db_->Entry(i)));
  const int first = FirstDataRow(rows, [this](int row) { return db_->IsDataRow(row); });
  // A file without data rows loads nothing.
  if (first >= 0) LoadRow(static_cast<int16_t>(first));
  const int shown = db_->ShownEntry();
  cbodatabase->setCurrentIndex(shown < cbodatabase->count() ? shown : -1);
  cbodatabase->setEnabled(true);
  databasefile->setText(chosen);
}

void DatabaseWindow::SaveResultToFile() {
  // Save Result to File needs a batch file opened in this window: the rows held
  // otherwise are those of the start-up batch, and running them again would
  // replace the user's case.
  const std::string result = fileOpened_ ? db_->ResultPath() : std::string();
  if (result.empty()) {
    platform::ShowMessage(this, kNoDatabaseFile, platform::MessageStyle::Exclamation);
    return;
  }
  std::string notes;
  try {
    // A failing row ends no run; the window's refresh with the last row after
    // it would only repeat in boxes what the run has noted.
    const NoMessageBoxes oneBoxAfterTheRun;
    notes = db_->SaveResults(result);
  } catch (const std::exception& error) {
    // Only the result file itself can end a run: say which and why.
    ShowCantSaveFile(this, platform::FromFileSystemPath(result), error);
    return;
  }
  outputfile->setText(platform::FromFileSystemPath(result));
  // The run leaves the case on the last data row.
  for (int row = db_->RowCount() - 1; row >= 0; --row) {
    if (db_->IsDataRow(row)) {
      NameCase(row);
      break;
    }
  }
  if (!notes.empty()) platform::ShowMessage(this, platform::FromMessageBytes(notes), platform::MessageStyle::Exclamation);
}

void DatabaseWindow::ChooseRow(int index) {
  if (index < 0) return;
  db_->Chosen(index);
  // Only rows of the file read count; a comment row loads nothing.
  if (index < db_->RowCount() && db_->IsDataRow(index)) LoadRow(static_cast<int16_t>(index));
}

void DatabaseWindow::LoadRow(int16_t row) {
  // The loader calculates the row, and the main window's refresh that shows
  // it calculates again as its options change: one load, each message once.
  const platform::DistinctMessages oneLoad;
  // The engine's messages of the row come when the main window shows it.
  platform::HeldViewMessages held(parentWidget());
  try {
    db_->LoadRow(row);
    NameCase(row);
  } catch (const std::exception& error) {
    NameCase(row);
    // The file was read: the row's calculation failed. Which row, and why, in
    // the words of its result line. The main window's next activation meets
    // the same failure: it is told here, once.
    platform::NoteFailureTold(this, error);
    held.ShowHeld();
    ReportBatchFailure(this, platform::FromCp1252(LineName(static_cast<size_t>(row), db_->Entry(row)) + ": " +
                                                  CalcErrorComment(error)));
  }
}

void DatabaseWindow::NameCase(int row) {
  // A file-system name: the row's identification is the file's text.
  db_->NameCase(BatchRowFileName(platform::ToFileSystemPath(fileRead_), static_cast<size_t>(row),
                                 platform::ToFileSystemPath(platform::FromCp1252(db_->Entry(row)))));
}

DatabaseWindow* ShowDatabaseWindow(QWidget* owner, const std::function<DatabaseWindow*()>& create) {
  DatabaseWindow* window = nullptr;
  if (owner != nullptr) {
    // A closed window is hidden until its deletion comes round; it does not count.
    for (DatabaseWindow* open : owner->findChildren<DatabaseWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (open->isVisible()) window = open;
    }
  }
  if (window == nullptr) {
    window = create();
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace shell
