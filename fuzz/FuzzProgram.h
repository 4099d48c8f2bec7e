#pragma once
// The estimating program started on the fuzz host in a program folder of this process's own that
// holds a copy of the shipped data (sjwjb, 示例文件夹, 项目文件夹) as the build wrote it.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzHost.h"
#include "FuzzInput.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/PathText.h"

namespace fuzz {

// The copy is made once; a target that changes a shipped file puts the original back itself.
inline const std::filesystem::path& ProgramFolderCopy() {
  static const ScratchFolder folder("hyd_fuzz_program");
  static const bool copied = [] {
    for (const char* name : {"sjwjb", "示例文件夹", "项目文件夹"})
      std::filesystem::copy(std::filesystem::path(HYD_TEST_DATA_DIR) / text::PathOf(name),
                            folder.Path() / text::PathOf(name),
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return true;
  }();
  (void)copied;
  return folder.Path();
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The index of the file whose bytes share the longest start with the input (the first on a tie),
// so that a seed taken from a shipped file replaces that file and its mutations mostly stay there.
inline std::size_t MostResembled(std::string_view input, const std::vector<std::string>& files) {
  std::size_t chosen = 0, best = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string_view file = files[i];
    std::size_t common = 0;
    while (common < input.size() && common < file.size() && input[common] == file[common]) ++common;
    if (common > best) {
      best = common;
      chosen = i;
    }
  }
  return chosen;
}

// Files of the program folder copy that an input may stand for, with their shipped bytes (empty
// for one that is not shipped; its caller may give a start for the input to resemble instead).
struct ShippedFiles {
  explicit ShippedFiles(std::vector<std::filesystem::path> files) : paths(std::move(files)) {
    for (const auto& path : paths) {
      exists.push_back(std::filesystem::exists(path));
      shipped.push_back(exists.back() ? ReadFile(path) : std::string());
    }
  }
  std::vector<std::filesystem::path> paths;
  std::vector<std::string> shipped;
  std::vector<bool> exists;
};

// For its lifetime the input takes the place of the file it most resembles; then the file is put
// back as shipped, or removed when it was not.
class ReplacedFile {
 public:
  ReplacedFile(const ShippedFiles& files, std::string_view input)
      : files_(files), chosen_(MostResembled(input, files.shipped)) {
    WriteFile(files_.paths[chosen_], input);
  }
  ~ReplacedFile() {
    if (files_.exists[chosen_]) WriteFile(files_.paths[chosen_], files_.shipped[chosen_]);
    else std::filesystem::remove(files_.paths[chosen_]);
  }
  ReplacedFile(const ReplacedFile&) = delete;
  ReplacedFile& operator=(const ReplacedFile&) = delete;

 private:
  const ShippedFiles& files_;
  std::size_t chosen_;
};

// The loaded window of this class, if any: the fuzz host hides a modal window at once and leaves
// it loaded.
template <typename T>
T* LoadedForm(hyd::HydBudget& program) {
  for (ui::Form* form : program.App.Forms())
    if (auto* w = dynamic_cast<T*>(form); w && w->IsLoaded()) return w;
  return nullptr;
}

// A fresh program for each input, so that no cache or window of an earlier input is left.
class StartedBudget {
 public:
  StartedBudget() : program_(std::make_unique<hyd::HydBudget>(host, ProgramFolderCopy().string())) {
    // The file-type registration would write outside the folder.
    program_->Services.RegisterFileType = [](std::string_view) {};
    program_->Run({});
    host.AdvanceTime(500);  // the start-up window's tick opens the main window
  }
  hyd::HydBudget& Program() { return *program_; }
  // The project taken as calculated with these resources in use, as the price windows want it.
  void UseResources(std::initializer_list<long> codes) {
    hyd::ModPubVar& pub = program_->ModPubVar;
    for (long c : codes) pub.ResourceTables.ResourceInUse[c] = static_cast<int16_t>(c);
    pub.ProjectState.ProjectCalculated = 1;
  }
  hyd::frmzhuct& Main() { return program_->frmzhuct.Get(); }

  FuzzHost host;

 private:
  std::unique_ptr<hyd::HydBudget> program_;
};

}  // namespace fuzz
