/*
 * Gives dialogs and floating tool windows one common frame and handles their Enter and Esc keys.
 */
#include "properties/DialogFrame.h"

#include "platform/ui/Keys.h"

namespace hyd::properties {

void SetFixedDialogFrame(ui::Form& form, std::string caption, float width, float height) {
  form.SetCaption(std::move(caption));
  form.SetBorderStyle(ui::kBorderFixedDialog);
  form.SetMinButton(false);
  form.SetMaxButton(false);
  form.SetShowInTaskbar(false);
  form.SetStartUpPosition(ui::kStartCenterOwner);
  form.SetKeyPreview(true);
  form.Move(0, 0, width, height);
}

void SetToolWindowFrame(ui::Form& form, std::string caption, float width, float height) {
  SetFixedDialogFrame(form, std::move(caption), width, height);
  // Must follow the shared frame, which has just set the dialog border that this call replaces.
  form.SetBorderStyle(ui::kBorderFixedToolWindow);
}

void ConfirmOrClose(ui::Form& form, int& keyAscii, const std::function<void()>& confirm) {
  // Without a confirm function Enter is not used up: keyAscii keeps its value.
  if (keyAscii == ui::kKeyReturn && confirm) {
    keyAscii = 0;
    confirm();
  } else if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    form.Unload();
  }
}

}  // namespace hyd::properties
