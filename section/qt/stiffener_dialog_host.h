#pragma once
// What a program gives its profile dialogs: the records they edit, the
// procedures they call, how failures are reported, and the ways its dialogs
// differ. The panel program implements it for its ten stiffener dialogs, the
// girder program once for its ten stiffener dialogs and once for its nine
// girder dialogs; the dialogs themselves keep no data.

#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "section/profile_outline.h"
#include "section/profile_tables.h"
#include "section/stiffener_profile.h"

class QWidget;

namespace section {

class StiffenerDialog;

// The differences between the programs' profile dialogs.
struct StiffenerDialogVariant {
  // Window names by ProfileTypeCode.
  std::array<const char*, 10> names{"stiffl", "stifflb", "stifft",  "stifftb",  "stifff",
                                    "stifffb", "stiffhp", "stiffrhs", "stiffusp", "stiffib"};
  // The highest type code that has a dialog.
  int16_t lastType = 9;
  // Caption of the frame with the profile's own data.
  QString profileFrame = "Stiffener";
  // Girder dialogs: the frames "Girder including effective plate" and the
  // section classes below the profile's data, the web-in-class-4 options in
  // the L and T dialogs, and the list and OK beside the figure.
  bool girderFrames = false;
  // Girder dialogs: the flat-bar table dialog's OK recalculates once more.
  bool flatbarTableOkRecalculates = false;
  // Closing the trapezoid stores a re-read a (stiffener) or only tests it
  // (girder: the stored a stays what the box's leave handling left).
  bool trapezClosingStoresA = true;
  // Window captions by ProfileTypeCode.
  std::array<QString, 10> captions;
  // Factor f of the horizontal placement by ProfileTypeCode.
  std::array<double, 10> placement{};
  // Panel: the stiffener's properties, those with its effective plate and the
  // proportion checks. Girder: As and Is of stiffener and plate only.
  bool fullProperties = true;
  // Panel: a click on the figure toggles between stored picture and drawing
  // to scale, and each activation of the built-up flat bar switches the mode.
  bool figureToggle = true;
  bool flatBarActivationSwitchesFigure = true;
  // Panel: a click on the flat-bar table dialog's background toggles it too.
  bool flatBarBackgroundToggles = true;
  // Panel: closing a table dialog makes the stiffener current and recalculates.
  bool tableCloseRecalculates = true;
  // Panel: the built-up L has the flange offset box istaa.
  bool lOffsetBox = true;
  // Girder: closing the trapezoid re-reads a from ista ("##0.0", warns a < 0).
  bool trapezClosingRereadsA = false;
  // Girder: the T dialog's OK re-reads H, B, tw and tf first (warning below
  // 5, 5, 1 and 1), then closes and recalculates.
  bool tOkRereadsBoxes = false;
  // Panel: the bulb-flat dimensions include the equivalent flange width B.
  bool bulbFlatShowsB = true;
};

// The panel program's captions and placement factors.
StiffenerDialogVariant PanelStiffenerDialogVariant();
// The girder program's stiffener dialogs: captions "Stiffener: ...", stored
// pictures only, As and Is, the RHS and the trapezoid placed at 0.8 and 0.9,
// table dialogs closing without a recalculation, the L without its offset box,
// the trapezoid re-reading a and the T's OK re-reading its boxes.
StiffenerDialogVariant GirderStiffenerDialogVariant();
// The girder program's nine girder dialogs girderl ... girderusp: captions
// "Girder: ...", the girder frames, figure toggle, placement 0.1 ... 1.0.
StiffenerDialogVariant GirderProfileDialogVariant();

// Top-left corner of a dialog of size dialog placed against its owner's
// rectangle: vertically centred, horizontally at f of the free width.
QPoint StiffenerDialogPosition(const QRect& owner, const QSize& dialog, double f);

// The dimensions of a stiffener as the dialogs show them.
inline OutlineDims DimensionsOf(const StiffenerProfile& p) { return {p.H, p.B, p.tw, p.tf, p.a, p.c, p.r}; }

class StiffenerDialogHost {
 public:
  virtual ~StiffenerDialogHost() = default;

  // The window that owns the dialogs.
  virtual QWidget* ownerWindow() = 0;
  virtual const StiffenerDialogVariant& variant() const = 0;

  // The records the dialogs read and write.
  virtual int16_t& stiffenerType() = 0;
  // The chosen row of the table of a table type (0 L, 2 T, 4 flat bar, 6 bulb flat).
  virtual int16_t& tableRow(int16_t typeCode) = 0;
  // The typed dimensions of a built-up type (1, 3, 5, 7, 8, 9).
  virtual BuiltUpDims& builtUpDims(int16_t typeCode) = 0;
  // The dimensions of the current profile, which fill the labels and boxes.
  virtual OutlineDims currentDims() const = 0;
  virtual const ProfileTables& tables() const = 0;
  virtual int16_t& figureMode() = 0;
  // The girder's option "web in section class 4" (0 taken into account, 1
  // not); nullptr where the dialogs have no such option.
  virtual int16_t* webClassOption() { return nullptr; }
  // Whether the case holds a choice of that option: not while it holds its
  // batch row's cell that is none (neither option is ticked then); the
  // user's choice in the dialog makes it the case's (WebClassChosen).
  virtual bool webClassChosen() { return true; }
  virtual void WebClassChosen() {}

  // The program's number parser: rewrites text in place and returns the
  // number; a text that is no number raises TypeMismatch (platform::RunError).
  virtual float ParseNumber(std::string& text) = 0;

  // The program's procedures; each may raise platform::RunError.
  virtual void MakeCurrent(int16_t typeCode) = 0;  // SetCurrentPanelStiffener, SetCurrentStiffener
  virtual void Recalculate() = 0;                  // RecalculatePanel, RecalculateGirder
  // The dialog's property procedure.
  virtual void ShowProperties(StiffenerDialog& dialog) = 0;
  // The properties of the current profile's own section, which no input of
  // the case but its dimensions makes (no plate, no stresses): shown also
  // while the case's calculation fails.
  virtual void ShowSectionProperties(StiffenerDialog& dialog) = 0;
  // The figure of the dialog (panel: ShowStiffenerProfileFigure).
  virtual void ShowFigure(StiffenerDialog& dialog) = 0;

  // A failed calculation: the owner window shows it in place of its results
  // (the dialog shows the message box, over itself).
  virtual void ReportFailure(const std::exception& error) = 0;
  // Whether the program's latest calculation failed (a case refused as
  // impossible input too): the dialog then shows no properties.
  virtual bool calculationFailed() const = 0;
};

}  // namespace section
