/*
 * Tests how ShowMessage routes a text. While a MessageLog exists, messages go to the innermost one
 * instead of being shown. SetMessageInterceptor installs a callback and returns the one it
 * replaced. With neither in place, a real modal QMessageBox appears. Every test calls EnsureApp
 * first, because a message box needs a QApplication.
 */
#include "platform/qt/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "qt_app.h"

namespace {

using platform::MessageStyle;

TEST(MessageBox, LogRecordsInsteadOfShowing) {
  platform_test::EnsureApp();
  platform::MessageLog outer;
  // The leading and trailing spaces are kept, because the log is later compared to this exact
  // text.
  platform::ShowMessage(nullptr, QStringLiteral(" s1 <= l, Program corrects the value  "), MessageStyle::Exclamation);
  {
    platform::MessageLog inner;
    platform::ShowMessage(nullptr, QStringLiteral("Error in databasefile"), MessageStyle::Plain);
    ASSERT_EQ(inner.entries().size(), 1u);
    EXPECT_EQ(inner.entries()[0].style, MessageStyle::Plain);
  }
  // The inner log is gone: messages reach the outer one again.
  platform::ShowMessage(nullptr, QStringLiteral("second"), MessageStyle::Plain);
  EXPECT_EQ(outer.texts(), QStringList({QStringLiteral(" s1 <= l, Program corrects the value  "), QStringLiteral("second")}));
  EXPECT_EQ(outer.entries()[0].style, MessageStyle::Exclamation);
}

TEST(MessageBox, InterceptorCanBeReplacedAndRemoved) {
  platform_test::EnsureApp();
  int first = 0;
  int second = 0;
  platform::SetMessageInterceptor([&](const QString&, MessageStyle) { ++first; });
  platform::ShowMessage(nullptr, QStringLiteral("a"), MessageStyle::Plain);
  // previous now holds the first counter's callback, so restoring it sends "c" to first. That
  // leaves first at 2 and second at 1.
  auto previous = platform::SetMessageInterceptor([&](const QString&, MessageStyle) { ++second; });
  platform::ShowMessage(nullptr, QStringLiteral("b"), MessageStyle::Plain);
  platform::SetMessageInterceptor(std::move(previous));
  platform::ShowMessage(nullptr, QStringLiteral("c"), MessageStyle::Plain);
  // The returned callback is tested as a bool. Clearing twice proves none is left, and the next
  // test asserts exactly that before it shows real boxes.
  EXPECT_TRUE(platform::SetMessageInterceptor({}));  // hands back the first one ...
  EXPECT_FALSE(platform::SetMessageInterceptor({}));  // ... and none is left
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
}

// Without an interceptor the real box appears: no title, OK only, the style's
// icon. A queued call answers it, so the test never waits on it.
TEST(MessageBox, RealBoxHasNoTitleAndOnlyOk) {
  platform_test::EnsureApp();
  ASSERT_FALSE(platform::SetMessageInterceptor({}));
  for (MessageStyle style : {MessageStyle::Exclamation, MessageStyle::Plain}) {
    QString title = QStringLiteral("unset");
    QString text;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool modal = false;
    // A zero-delay timer fires once the modal box runs its own event loop. It finds the visible
    // QMessageBox among the top-level widgets, records its properties and clicks OK, so that
    // ShowMessage returns.
    QTimer::singleShot(0, [&] {
      QMessageBox* box = nullptr;
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QMessageBox*>(widget) != nullptr) box = qobject_cast<QMessageBox*>(widget);
      }
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      buttons = static_cast<int>(box->buttons().size());
      icon = box->icon();
      modal = box->isModal();
      box->button(QMessageBox::Ok)->click();
    });
    platform::ShowMessage(nullptr, QStringLiteral(" 0.1 <= t "), style);
    EXPECT_EQ(title, QString());
    EXPECT_EQ(text, QStringLiteral(" 0.1 <= t "));
    EXPECT_EQ(buttons, 1);
    // Exclamation maps to the Warning icon, and Plain to no icon.
    EXPECT_EQ(icon, style == MessageStyle::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    EXPECT_TRUE(modal);
  }
}

}  // namespace
