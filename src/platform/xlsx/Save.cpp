// Writing the model as an .xlsx package: sheets in their final order, one cell format per
// distinct look, merges with their anchor's value, sizes and the page set-up. The parts go
// straight into the zip as they are made (a long sheet's XML never stands whole in memory).
#include <string>
#include <vector>

#include "platform/text/OutputFile.h"
#include "platform/text/PrivateFolder.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/PackageParts.h"
#include "platform/xlsx/SheetStyles.h"
#include "platform/xlsx/SheetWriter.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/Zip.h"

namespace xlsx {
namespace {

using namespace detail;

constexpr int kFileAlreadyExists = 58;

// The whole package into `file`.
void WritePackage(text::OutputFile& file, const std::vector<const Worksheet*>& sheets, int active) {
  ZipWriter zip(file);
  const int n = static_cast<int>(sheets.size());
  // Everything but the styles is known before the sheets are written; the styles are the looks
  // the sheets used.
  zip.Add("[Content_Types].xml", ContentTypes(n));
  zip.Add("_rels/.rels", PackageRelations());
  zip.Add("docProps/app.xml", AppProperties());
  zip.Add("docProps/core.xml", CoreProperties());
  zip.Add("xl/workbook.xml", WorkbookXml(sheets, active));
  zip.Add("xl/_rels/workbook.xml.rels", WorkbookRelations(n));
  Styles styles;
  for (int i = 0; i < n; ++i) {
    zip.Begin("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml");
    SheetWriter(styles, zip).Write(*sheets[i], i == active);
    zip.End();
  }
  zip.Add("xl/styles.xml", styles.Xml());
  zip.Finish();
}

}  // namespace

namespace testing {
void FailSavesWith(int err) { text::testing::FailOutputFilesWith(err); }
}  // namespace testing

void Workbook::Save(const std::filesystem::path& path) const {
  // The file is written in a folder that only this program can enter, made fresh beside the
  // target (so a planted link is never written through, and the room it takes is taken where the
  // workbook goes), then moved to its name without replacing anything that is there.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // Left by exports that were killed part-way.
  text::RemoveStaleTemporariesIn(folder);
  try {
    const text::PrivateFolder privateFolder(path);
    const std::filesystem::path temp = privateFolder.Path() / "book.xlsx";
    text::OutputFile file(temp);
    std::vector<const Worksheet*> sheets;
    for (const auto& s : sheets_) sheets.push_back(s.get());
    try {
      WritePackage(file, sheets, active_);
    } catch (const ZipTooLarge&) {
      throw vb::Error(vb::kPathFileAccess);
    }
    file.Close();
    text::MoveWithoutReplacing(temp, path);
  } catch (const vb::Error& e) {
    // The file's failures come to a full disk, a name that is taken, or a file that could not be
    // written; any other error is the workbook's own.
    const int n = e.Number();
    if (n == vb::kDiskFull || n == kFileAlreadyExists) throw vb::Error(n);
    if (n == vb::kFileNotFound || n == vb::kPathNotFound || n == vb::kPathFileAccess) throw vb::Error(vb::kPathFileAccess);
    throw;
  }
}

}  // namespace xlsx
