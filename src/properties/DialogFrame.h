#pragma once
// What the dialogs of project properties, fee rates, fee classes and the password share: the
// fixed frame (no minimise or maximise button, no task-bar entry, centred on the owner, keys seen
// first) and their keys (Enter confirms, Esc closes without writing).
#include <functional>
#include <string>

#include "platform/ui/Form.h"

namespace hyd::properties {

void SetFixedDialogFrame(ui::Form& form, std::string caption, float width, float height);

// The same frame with the small caption bar of a tool window, for the lists that float over the
// worksheet while the user goes on working in it.
void SetToolWindowFrame(ui::Form& form, std::string caption, float width, float height);

// Enter runs `confirm` (when given), Esc unloads the form; either key is used up.
void ConfirmOrClose(ui::Form& form, int& keyAscii, const std::function<void()>& confirm);

}  // namespace hyd::properties
