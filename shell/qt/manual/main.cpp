// Makes a PDF manual of help pages at build time:
//   help-manual <output.pdf> <title> --by=<program, version> <page.html>...
// The pages follow one another, each on a new page, after a title page that
// names the program and its version; the program is the PDF's creator.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <cstdio>

namespace {

// The body of a page, without the head and its own title.
QString Body(const QString& html) {
  static const QRegularExpression body(R"re(<body[^>]*>(.*)</body>)re",
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = body.match(html);
  return m.hasMatch() ? m.captured(1) : html;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Every manual names its own program: there is no default to fall back on.
  if (args.size() < 5 || !args[3].startsWith("--by=") || args[3].size() == 5) {
    std::fprintf(stderr, "usage: help-manual <output.pdf> <title> --by=<program, version> <page.html>...\n");
    return 2;
  }
  const QString output = args[1];
  const QString title = args[2];
  const QString by = args[3].mid(5);
  const qsizetype first = 4;

  QString html = "<html><head><style>"
                 "body{font-family:Arial;font-size:10pt} h1{color:#005598;font-size:16pt}"
                 " h2{color:#005598;font-size:12pt} th{text-align:left;background:#dde6f0}"
                 "</style></head><body>";
  html += "<h1 style=\"font-size:24pt\">" + title.toHtmlEscaped() + "</h1><p>" + by.toHtmlEscaped() + "</p>";
  for (qsizetype i = first; i < args.size(); ++i) {
    QFile page(args[i]);
    if (!page.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "help-manual: can't read %s\n", qPrintable(args[i]));
      return 1;
    }
    html += "<div style=\"page-break-before:always\">" + Body(QString::fromUtf8(page.readAll())) + "</div>";
  }
  html += "</body></html>";

  QTextDocument document;
  document.setHtml(html);
  QPdfWriter writer(output);
  writer.setTitle(title);
  writer.setCreator(by.section(',', 0, 0).trimmed());
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  document.print(&writer);
  return QFileInfo(output).size() > 0 ? 0 : 1;
}
