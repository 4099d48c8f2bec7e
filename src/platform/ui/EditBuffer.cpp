#include "platform/ui/EditBuffer.h"

#include <algorithm>

#include "platform/text/Str.h"
#include "platform/vb/Error.h"

namespace ui {

long EditBuffer::Length() const { return text::Len(text_); }

bool EditBuffer::SetText(std::string_view text) {
  selStart_ = 0;
  selLength_ = 0;
  ForgetUndo();
  if (text == text_) return false;
  text_ = std::string(text);
  return true;
}

void EditBuffer::SetSelStart(long start) {
  if (start < 0) vb::Raise(vb::kInvalidPropertyValue, "Invalid property value");
  selStart_ = std::min(start, Length());
  selLength_ = 0;
}

void EditBuffer::SetSelLength(long length) {
  if (length < 0) vb::Raise(vb::kInvalidPropertyValue, "Invalid property value");
  selLength_ = std::min(length, Length() - selStart_);
}

std::string EditBuffer::SelText() const {
  return selLength_ == 0 ? std::string() : text::Mid(text_, selStart_ + 1, selLength_);
}

bool EditBuffer::ReplaceSelection(std::string_view with) {
  const std::string before = text::Left(text_, selStart_);
  const std::string after = text::Mid(text_, selStart_ + selLength_ + 1);
  std::string next = before + std::string(with) + after;
  selStart_ += text::Len(with);
  selLength_ = 0;
  if (next == text_) return false;
  text_ = std::move(next);
  return true;
}

bool EditBuffer::Backspace() {
  if (selLength_ == 0) {
    if (selStart_ == 0) return false;
    --selStart_;
    selLength_ = 1;
  }
  return ReplaceSelection({});
}

bool EditBuffer::DeleteForward() {
  if (selLength_ == 0) {
    if (selStart_ >= Length()) return false;
    selLength_ = 1;
  }
  return ReplaceSelection({});
}

void EditBuffer::SelectAll() {
  selStart_ = 0;
  selLength_ = Length();
}

void EditBuffer::RememberForUndo(bool typing) {
  if (!(typing && typing_ && undo_)) undo_ = State{text_, selStart_, selLength_};
  typing_ = typing;
}

bool EditBuffer::Undo() {
  typing_ = false;
  if (!undo_) return false;
  State now{text_, selStart_, selLength_};
  std::swap(text_, undo_->text);
  selStart_ = undo_->selStart;
  selLength_ = undo_->selLength;
  undo_ = std::move(now);
  return text_ != undo_->text;
}

void EditBuffer::ForgetUndo() {
  undo_.reset();
  typing_ = false;
}

}  // namespace ui
