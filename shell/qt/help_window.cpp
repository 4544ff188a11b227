/*
 * Reads a help folder's contents from the links of its index page, searches its pages for words,
 * and shows both beside the page in a non-modal help window. The constructor parses index.html
 * once into topics_. The contents tree, the search results and the page's own links all load pages
 * into one browser, mostly through OpenPage. Search keeps found_ in the same order as the rows of
 * the result list. ShowHelpContents and ShowHelpSearch reuse the window that VisibleSideWindow
 * finds under the name "help", or else create one that deletes itself on close, and then choose
 * its tab.
 */
#include "shell/qt/help_window.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "shell/qt/shell_open.h"
#include "shell/qt/window_place.h"

namespace shell {
namespace {

constexpr auto kContentsPage = "index.html";

QString ReadText(const QString& path) {
  QFile file(path);
  // An unreadable or missing file gives an empty string. A missing index therefore yields no
  // topics, and a missing page matches no search.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The markup is stripped through a QTextDocument, so tags and entities reach neither titles nor
// searches.
QString PlainText(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText();
}

}  // namespace

QString HelpFolder(const QString& programFolder, const QString& productWord) {
  return programFolder + "/" + productWord.toLower() + "-help";
}

std::vector<HelpTopic> ReadHelpContents(const QString& folder) {
  // Only targets without a quote, '#' or ':' that end in .html match, so in-page anchors and URLs
  // with a scheme stay out of the contents. The lazy (.*?) ends each title at the first </a>. For
  // example, <a href="units.html">Units &amp; <b>loads</b></a> gives the title "Units & loads" and
  // the file "units.html".
  static const QRegularExpression link(R"re(<a\s+href="([^"#:]+\.html)"\s*>(.*?)</a>)re",
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
  std::vector<HelpTopic> topics;
  const QString index = ReadText(folder + "/" + kContentsPage);
  for (auto it = link.globalMatch(index); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // simplified folds line breaks and runs of blanks in the link text into single spaces.
    topics.push_back({PlainText(m.captured(2)).simplified(), m.captured(1)});
  }
  return topics;
}

std::vector<HelpTopic> SearchHelp(const QString& folder, const std::vector<HelpTopic>& topics, const QString& query) {
  // Only spaces split the query. "beam  Load" gives two words, and each is matched as a substring
  // in any case, so "load" also finds "Loading".
  const QStringList words = query.split(' ', Qt::SkipEmptyParts);
  std::vector<HelpTopic> found;
  if (words.isEmpty()) return found;
  for (const HelpTopic& topic : topics) {
    // Every search reads and converts each page again; nothing is cached between searches.
    const QString text = PlainText(ReadText(folder + "/" + topic.file));
    bool all = true;
    for (const QString& word : words) all = all && text.contains(word, Qt::CaseInsensitive);
    if (all) found.push_back(topic);
  }
  return found;
}

HelpWindow::HelpWindow(QWidget* owner, HelpSettings settings) : QDialog(owner), settings_(std::move(settings)) {
  setObjectName("help");
  setWindowTitle(settings_.title);
  setWindowFlags(Qt::Window);
  setModal(false);
  resize(900, 640);

  tabs = new QTabWidget;
  contents = new QTreeWidget;
  contents->setObjectName("contents");
  contents->setHeaderHidden(true);
  contents->setRootIsDecorated(false);
  auto* searchTab = new QWidget;
  searchText = new QLineEdit;
  searchText->setObjectName("searchText");
  searchButton = new QPushButton("&Search");
  searchButton->setObjectName("searchButton");
  searchResults = new QListWidget;
  searchResults->setObjectName("searchResults");
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(searchText);
  searchRow->addWidget(searchButton);
  auto* searchLayout = new QVBoxLayout(searchTab);
  searchLayout->addLayout(searchRow);
  searchLayout->addWidget(searchResults);
  tabs->addTab(contents, "&Contents");
  tabs->addTab(searchTab, "S&earch");

  page = new QTextBrowser;
  page->setObjectName("page");
  page->setOpenLinks(false);  // help pages open here, everything else on the desktop
  auto* splitter = new QSplitter;
  splitter->addWidget(tabs);
  splitter->addWidget(page);
  splitter->setSizes({260, 640});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);

  // The contents are read once per window, so pages added to index.html later show only in a newly
  // created window.
  topics_ = ReadHelpContents(settings_.folder);
  for (const HelpTopic& topic : topics_) {
    auto* item = new QTreeWidgetItem(contents, {topic.title});
    // The page's file name rides in the item's UserRole, so opening it needs no lookup in topics_.
    item->setData(0, Qt::UserRole, topic.file);
  }
  // Both activation (Enter or a double-click) and a single click open the item's page.
  connect(contents, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { OpenPage(item->data(0, Qt::UserRole).toString()); });
  connect(contents, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { OpenPage(item->data(0, Qt::UserRole).toString()); });
  connect(searchButton, &QPushButton::clicked, this, &HelpWindow::Search);
  connect(searchText, &QLineEdit::returnPressed, this, &HelpWindow::Search);
  // clear() in Search reports row -1, and the bounds check keeps that row from indexing found_.
  connect(searchResults, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row < static_cast<int>(found_.size())) OpenPage(found_[static_cast<size_t>(row)].file);
  });
  // The browser resolves a page's links against the page: links to files
  // stay in the window, the others go to the desktop.
  connect(page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.isLocalFile() || url.isRelative()) {
      page->setSource(url);
    } else {
      OpenLink(this, url);
    }
  });
}

void HelpWindow::OpenPage(const QString& file) {
  // The search paths are set on each open so that the page's relative links and images resolve in
  // the help folder.
  page->setSearchPaths({settings_.folder});
  page->setSource(QUrl::fromLocalFile(settings_.folder + "/" + file));
}

QString HelpWindow::currentPage() const { return page->source().fileName(); }

void HelpWindow::ShowContents() {
  // Index 0 is the contents tree and index 1 the search tab, in the order addTab was called.
  tabs->setCurrentIndex(0);
  OpenPage(kContentsPage);
}

void HelpWindow::ShowSearch() {
  tabs->setCurrentIndex(1);
  searchText->setFocus();
}

void HelpWindow::Search() {
  // found_ is replaced before the list is cleared, so the row signals from clear and setCurrentRow
  // index the new results. Selecting row 0 opens the first hit at once.
  found_ = SearchHelp(settings_.folder, topics_, searchText->text());
  searchResults->clear();
  for (const HelpTopic& topic : found_) searchResults->addItem(topic.title);
  if (!found_.empty()) searchResults->setCurrentRow(0);
}

namespace {

HelpWindow* OpenHelp(QWidget* owner, const HelpSettings& settings) {
  // A missing index.html stops here before any window exists. The null result makes both callers
  // skip choosing a tab.
  if (!FindProgramFile(owner, settings.folder + "/" + kContentsPage)) return nullptr;
  auto* window = VisibleSideWindow<HelpWindow>(owner, "help");
  if (window == nullptr) {
    window = new HelpWindow(owner, settings);
    // A reused window keeps the settings it was created with; only a new window takes the settings
    // passed now.
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  ShowSideWindow(window);
  return window;
}

}  // namespace

HelpWindow* ShowHelpContents(QWidget* owner, const HelpSettings& settings) {
  HelpWindow* window = OpenHelp(owner, settings);
  if (window != nullptr) window->ShowContents();
  return window;
}

HelpWindow* ShowHelpSearch(QWidget* owner, const HelpSettings& settings) {
  HelpWindow* window = OpenHelp(owner, settings);
  if (window != nullptr) window->ShowSearch();
  return window;
}

}  // namespace shell
