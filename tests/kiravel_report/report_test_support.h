#pragma once
// A recording canvas with printer-like text metrics: a character is half an
// em wide and a line 1.15 em high, measured in twips of the page and returned
// in the user scale in force, as a printer reports them.

#include "platform/recording_canvas.h"

namespace kiravel::testing {

class PageCanvas : public platform::RecordingCanvas {
 public:
  PageCanvas(double widthTwips, double heightTwips) : widthTwips_(widthTwips), heightTwips_(heightTwips) {}
  double TextWidth(std::string_view text) override {
    return static_cast<double>(text.size()) * 10 * fontSize() * scaleWidth() / widthTwips_;
  }
  double TextHeight(std::string_view /*text*/) override {
    const double h = scaleHeight() < 0 ? -scaleHeight() : scaleHeight();
    return 23 * fontSize() * h / heightTwips_;
  }

 private:
  double widthTwips_, heightTwips_;
};

}  // namespace kiravel::testing
