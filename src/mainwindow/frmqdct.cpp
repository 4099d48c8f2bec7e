#include "mainwindow/frmqdct.h"

#include <exception>
#include <algorithm>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ProgramTexts.h"
#include "mainwindow/SettingsFile.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace hyd {

namespace {

constexpr int32_t kDarkBlue = 0x800000;

void SetUpLabel(ui::Label& label, float left, float top, std::string caption) {
  label.SetBackStyle(ui::kBackTransparent);
  label.SetAutoSize(true);
  label.Move(left, top, 0, 0);
  label.SetCaption(std::move(caption));
}

}  // namespace

bool IsPictureFile(const std::string& path) {
  if (!sys::FileExists(path)) return false;
  std::string bytes;
  try {
    // A picture the splash can show is far smaller than this; a fifo is refused, not waited on.
    bytes = text::ReadFileBytes(sys::NativePath(path), 64u << 20);
  } catch (const vb::Error&) {
    return false;
  }
  unsigned char head[8] = {};
  const std::size_t n = std::min(bytes.size(), sizeof head);
  std::copy_n(bytes.begin(), n, head);
  if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return true;  // JPEG
  if (n >= 2 && head[0] == 'B' && head[1] == 'M') return true;                       // BMP
  if (n >= 8 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') return true;
  if (n >= 4 && head[0] == 'G' && head[1] == 'I' && head[2] == 'F' && head[3] == '8') return true;
  return false;
}

frmqdct::frmqdct(HydBudget& program) : Form(program.App, "frmqdct"), program_(program) {
  SetBorderStyle(ui::kBorderNone);
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterScreen);
  SetBackColor(0xE0E0E0);
  Move(0, 0, 4650, 2835);

  Add(SplashImage);
  SplashImage.Move(0, 0, 4650, 2850);  // sized for a 310 × 190 picture
  SplashImage.SetPicture(kBuiltInSplashPicture);
  for (ui::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5}) Add(*label);
  Label1.SetFont({"宋体", 15.75, true, false, false});
  SetUpLabel(Label1, 360, 240, std::string(kProductName));
  SetUpLabel(Label2, 405, 840, "");
  SetUpLabel(Label3, 405, 1080, std::string(kMakerCredit));
  SetUpLabel(Label4, 405, 2160, "邮箱：" + std::string(kContactMail));
  SetUpLabel(Label5, 405, 2400, "主页：" + std::string(kHomePageAddress));
  Label4.SetForeColor(kDarkBlue);
  Label5.SetForeColor(kDarkBlue);

  Add(Timer1);
  Timer1.SetInterval(500);
  Load.Connect([this] { Form_Load(); });
  Timer1.Tick.Connect([this] { Timer1_Timer(); });
}

void frmqdct::Subfjdhqd() { hyd::Subfjdhqd(program_.ModPubVar.TextRecordBuffer); }

void frmqdct::Form_Load() {
  // A failure leaves what was already set, without a message; the timer runs as usual.
  try {
    Label2.SetCaption(VersionText(App()));
    DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    display.SplashPicturePath = ReadSplashPicturePath(App().Path());
    const std::string chosen = text::Trim(display.SplashPicturePath);
    const std::string picture = chosen.empty() ? App().Path() + "\\qdtp.jpg" : chosen;
    if (IsPictureFile(picture)) SplashImage.SetPicture(picture);
  } catch (const std::exception&) {
  }
}

void frmqdct::Timer1_Timer() {
  // Later ticks, which go on arriving while the main window's start-up shows a message, do
  // nothing.
  if (program_.SplashTickCount < 2) ++program_.SplashTickCount;
  if (program_.SplashTickCount != 1) return;
  try {
    program_.frmzhuct->Show();
    Timer1.SetEnabled(false);
    Unload();
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动本软件时出错，请重新安装本软件。", ui::kOkOnly, ui::kInformation, "信息提示");
    try {
      program_.frmzhuct->Show();
    } catch (const std::exception&) {
    }
    Unload();
  }
}

}  // namespace hyd
